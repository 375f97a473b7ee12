/*
 * Tests how glTF files become ModelData, which files are refused, and how loaded parts behave when
 * code changes them. LoadPatched alters a sample with a JSON patch, often one built by Put, and
 * passes it to ModelData::Load; the tests then expect a std::runtime_error or inspect the nodes
 * and clips. Input that may or may not still load goes through ExpectSoundOrRefused, which checks
 * either outcome.
 */
#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"
#include "tests/engine/render/SampleModels.h"

namespace vosk::test {
namespace {

using Json = nlohmann::json;

constexpr const char* kSkinSample = "simple_skin/simple_skin.gltf";
constexpr const char* kBinarySample = "BoxTextured-glTF-Binary/BoxTextured.glb";

// A name is no clip: one passed where a clip is asked for must not quietly become an empty clip of that name.
static_assert(!std::is_convertible_v<std::string, ModelClip> && !std::is_convertible_v<const char*, ModelClip>);
static_assert(std::is_constructible_v<ModelClip, std::string, float, bool>);

/// Loads a sample after a JSON patch.
std::shared_ptr<ModelData> LoadPatched(const char* sample, const std::string& patch) {
    const std::string text = Json::parse(SampleBytes(sample)).patch(Json::parse(patch)).dump();
    // The sample's own folder goes along, so relative buffer paths still resolve after the patch.
    return ModelData::Load(std::vector<uint8_t>(text.begin(), text.end()), "patched", SamplePath(sample).parent_path());
}

// The value is pasted in as raw JSON, so a string needs its own quotes. In a JSON patch, "add" on
// an object member that exists replaces it, so this serves for new and changed members alike; the
// parent must exist.
std::string Put(std::string_view path, std::string_view value) {
    return fmt::format(R"([{{"op": "add", "path": "{}", "value": {}}}])", path, value);
}

TEST(ModelData, BrokenSamplesAreRefusedByName) {
    for (const std::string name :
         {"BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb", "IncorrectVertexArrays/Cube.gltf",
          "IndexOutOfRange/IndexOutOfRange.gltf", "IndexOutOfRange/AllIndicesOutOfRange.gltf",
          "MissingBin/BoxTextured.gltf", "RecursiveNodes/RecursiveNodes.gltf", "TestNoRootNode/NoScene.gltf",
          "wrongTypes/badArray.gltf", "draco/2CylinderEngine.gltf"}) {
        try {
            LoadSample(name);
            ADD_FAILURE() << name << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(name)) << error.what();
        }
    }
}

// An exception of another type passes through and fails the calling test. A failed ASSERT leaves
// only this function, so the caller goes on with its next file or byte.
void ExpectSoundOrRefused(std::span<const uint8_t> file, const std::filesystem::path& folder = {}) {
    try {
        const auto model = ModelData::Load(file, "sample", folder);
        for (const ModelNode& node : model->nodes) {
            if (!node.mesh) continue;
            ASSERT_EQ(node.materials.size(), node.mesh->parts.size());
            for (const uint32_t index : node.mesh->indices) ASSERT_LT(index, node.mesh->vertices.size());
        }
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("sample: "));
    }
}

TEST(ModelData, EverySampleAndEveryDamagedByteIsSoundOrRefused) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SamplePath(""))) {
        // The entry's path is already absolute, and joining an absolute path to the sample folder
        // yields that path itself.
        if (entry.is_regular_file())
            ExpectSoundOrRefused(SampleBytes(entry.path().string()), entry.path().parent_path());
    }
    const std::vector<uint8_t> whole = SampleBytes(kBinarySample);
    // Offset 0 gives an empty file, and the other cuts are also shorter than the whole; none may
    // load.
    for (size_t at = 0; at < whole.size(); at += 7) {
        EXPECT_THROW(ModelData::Load(std::span(whole).first(at), "cut"), std::runtime_error);
        std::vector<uint8_t> damaged = whole;
        // A digit becomes 9, which leaves a JSON number readable but often larger, so the damage
        // can get past the parser to the counts and offsets. Any other byte has its bits flipped:
        // '{', 0x7B, becomes 0x84.
        damaged[at] = std::isdigit(damaged[at]) ? '9' : ~damaged[at];
        ExpectSoundOrRefused(damaged);
    }
}

TEST(ModelData, UnsoundReferencesAreRefused) {
    // The unchanged sample must survive parsing and dumping first, or the refusals below might not
    // come from the patched values.
    ASSERT_NO_THROW(LoadPatched(kSkinSample, "[]"));
    // The byteOffset 18446744073709551615 is 2^64 - 1, so adding even 1 to it wraps to 0 in 64
    // bits. 2.5e101 and 1e30 fit no 64-bit integer, and the last case nests arrays 200 deep.
    const std::pair<const char*, std::string> kCases[] = {
        {"/accessors/1/count", "4000000000"},
        {"/accessors/1/byteOffset", "18446744073709551615"},
        {"/accessors/0/bufferView", "77"},
        {"/bufferViews/0/byteLength", "100000"},
        {"/bufferViews/0/buffer", "2.5e101"},
        {"/bufferViews/0/byteOffset", "-8"},
        {"/buffers/0/byteLength", "1e30"},
        {"/meshes/0/primitives/0/indices", "77"},
        {"/meshes/0/primitives/0/material", "3"},
        {"/skins/0/joints", "[1]"},
        {"/skins/0/joints", "[1, 9]"},
        {"/nodes/2/children", "[1]"},
        {"/animations/0/channels/0/sampler", "5"},
        {"/animations/0/samplers/0/output", "3"},
        {"/animations/0/extras", R"({"events": [{"time": 1}]})"},
        {"/extras", std::string(200, '[') + std::string(200, ']')},
    };
    for (const auto& [path, value] : kCases) {
        EXPECT_THROW(LoadPatched(kSkinSample, Put(path, value)), std::runtime_error) << path;
    }
}

TEST(ModelData, ReadsNothingOutsideItsFolder) {
    const char* sample = "BoxTextured-glTF/BoxTextured.gltf";
    const std::string elsewhere = "BoxTextured-glTF-techniqueWebGL/BoxTextured0.bin";
    ASSERT_TRUE(std::filesystem::exists(SamplePath(elsewhere)));
    // The file is known to exist, so a refusal is about its place. One path climbs out with "..",
    // the other is absolute and would replace the folder when joined to it.
    for (const std::string& uri : {"../" + elsewhere, SamplePath(elsewhere).string()}) {
        EXPECT_THROW(LoadPatched(sample, Put("/buffers/0/uri", Json(uri).dump())), std::runtime_error) << uri;
    }
    EXPECT_THROW(ModelData::Load(SampleBytes(sample), "no folder"), std::runtime_error);
}

// The event at time 2 is written before the one at 0.5, so finding Hit first shows sorting by
// time; its number 3 arrives as text. A quarter turn about +z has a quaternion z of sin 45°, about
// 0.707, which mirroring makes negative.
TEST(ModelData, ClipsAreMirroredAndCarryTheirEventsInOrder) {
    const auto model = LoadPatched(kSkinSample, Put("/animations/0/extras", R"({"loop": true, "events": [
        {"time": 2, "method": "Sound", "argument": "step"}, {"time": 0.5, "method": "Hit", "argument": 3}]})"));
    const ModelClip& clip = model->clips.at(0);
    EXPECT_TRUE(clip.loop);
    EXPECT_FLOAT_EQ(clip.length, 5.5f);
    ASSERT_EQ(clip.events.size(), 2u);
    EXPECT_EQ(clip.events[0].method + clip.events[0].argument, "Hit3");
    EXPECT_EQ(clip.events[1].argument, "step");
    // The file's third key is a quarter turn about +z.
    EXPECT_NEAR(clip.tracks.at(0).values.at(2).z, -0.707f, 0.001f);
}

TEST(ModelData, EqualClipsOfTwoFilesShareTheirTracksAndKeepTheirOwnSettings) {
    const auto first = LoadPatched(kSkinSample, "[]");
    const auto second = LoadPatched(kSkinSample, Put("/animations/0/extras", R"({"loop": true})"));
    const ModelClip &clip = first->clips.at(0), &same = second->clips.at(0);
    EXPECT_TRUE(clip.tracks.IsSharedWith(same.tracks));
    EXPECT_FALSE(clip.loop);
    EXPECT_TRUE(same.loop);
    // Tracks that differ in their node or in how they blend keep their own.
    for (const std::string& patch : {Put("/animations/0/channels/0/target/node", "1"),
                                     Put("/animations/0/samplers/0/interpolation", R"("STEP")")}) {
        const auto other = LoadPatched(kSkinSample, patch);
        EXPECT_FALSE(other->clips.at(0).tracks.IsSharedWith(clip.tracks)) << patch;
    }
    // Reading a sharer's tracks, const or not, leaves them shared; a change to its keys is its own.
    ModelData changed = *second;
    ModelClip& readable = changed.clips[0];
    const ClipTrack* shared = &clip.tracks.front();
    for (const ClipTrack& track : readable.tracks) EXPECT_EQ(&track, shared++);
    EXPECT_EQ(&readable.tracks[0], &clip.tracks.at(0));
    EXPECT_EQ(&readable.tracks.at(0), &clip.tracks[0]);
    EXPECT_TRUE(readable.tracks.IsSharedWith(clip.tracks));
    // Edit is the way to writable tracks and gives this clip its own copy first. Without that, the
    // new key would also show in the clips of both loaded models.
    changed.clips[0].tracks.Edit()[0].values[2] = Vec4(1, 0, 0, 0);
    EXPECT_FALSE(changed.clips[0].tracks.IsSharedWith(clip.tracks));
    EXPECT_NEAR(clip.tracks[0].values[2].z, -0.707f, 0.001f);
    EXPECT_TRUE(second->clips[0].tracks.IsSharedWith(clip.tracks));
}

TEST(ModelData, PackedPartsFollowNodesAndJointsThatCodeAdds) {
    ModelData data;
    for (int node = 0; node < 4; ++node)
        data.nodes.push_back({.name = "n", .parent = node - 1, .position = Vec3(node)});
    data.skins.push_back({.joints = {0, 1}});
    EXPECT_EQ(data.ChainLength(), 2u);
    EXPECT_EQ(data.Parents(), (std::vector<int>{-1, 0, 1, 2}));
    ASSERT_EQ(data.RestLocals().size(), 4u);
    EXPECT_EQ(data.RestLocals()[3].position, Vec3(3));

    // The lists change after ChainLength has already answered once, so a result kept from that
    // call would be wrong here. The expected values are the highest joint index plus one: joint 2
    // gives 3, joint 3 gives 4.
    data.skins[0].joints.push_back(2);
    EXPECT_EQ(data.ChainLength(), 3u);
    data.skins.push_back({.joints = {3}});
    EXPECT_EQ(data.ChainLength(), 4u);
    data.nodes.push_back({.name = "tip", .parent = 3, .position = Vec3(9)});
    EXPECT_EQ(data.Parents().back(), 3);
    EXPECT_EQ(data.RestLocals().back().position, Vec3(9));
    // A joint past the nodes counts only as far as the nodes go.
    data.skins.resize(1);
    data.skins[0].joints = {0, 1, 2, 7};
    EXPECT_EQ(data.ChainLength(), 5u);
}

TEST(ModelData, ListsStripsAndFansAllFaceTheSameWay) {
    // Six indices are two triangles, whichever way the file lists them. In a strip every second
    // triangle winds the other way, so expanding it without a swap would turn that one's face
    // away.
    for (const char* number : {"04", "05", "06", "11", "12", "13", "14", "15"}) {
        const auto model =
            LoadSample(fmt::format("glTF-Asset-Generator/Mesh_PrimitiveMode/Mesh_PrimitiveMode_{}.gltf", number));
        const Mesh& mesh = *model->nodes.at(0).mesh;
        EXPECT_EQ(mesh.indices.size(), 6u) << number;
        for (const Vertex& vertex : mesh.vertices) EXPECT_EQ(vertex.normal, Vec3(0, 0, 1)) << number;
    }
}

TEST(Image, SurvivesPngAndRefusesDamageAndHugeSizes) {
    Image image(3, 2);
    image.SetPixel(2, 1, Color::FromRgba(0x10203040));
    std::vector<uint8_t> file = image.EncodePng();
    EXPECT_EQ(Image::Decode(file, "a.png").pixels, image.pixels);

    EXPECT_THROW(Image::Decode(std::span(file).first(45), "a.png"), std::runtime_error);
    // PNG keeps the width in bytes 16 to 19, highest first, so 00 00 00 03 becomes 00 00 7F 03:
    // 32515 columns claimed, with data for 3.
    file[18] = 0x7F;  // the width
    EXPECT_THROW(Image::Decode(file, "a.png"), std::runtime_error);
}

}  // namespace
}  // namespace vosk::test
