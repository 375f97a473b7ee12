/*
 * Turns shapes or a rigged figure into the bytes of a binary glTF file. Both `WriteGlb` functions
 * fill one `Document`, which gathers JSON lists and a single binary buffer; its items refer to
 * each other by list index, so what is pointed at is appended first. `Close` then joins the two
 * halves behind a header. Space is mirrored in x on the way out, which is why positions, normals,
 * bone tracks, bounds and triangle order are all converted. For a figure the skin comes first,
 * because a bone's index must also be its node's index.
 */
#include "content/art/kit/Glb.h"

#include <glm/gtc/type_precision.hpp>
#include <nlohmann/json.hpp>

namespace vosk::content {
namespace {

using Json = nlohmann::json;

// glTF's codes for the component types. The integer ones stand for unsigned values.
enum ComponentType { kByte = 5121, kShort = 5123, kInt = 5125, kFloat = 5126 };
constexpr float kKeysPerSecond = 30;

// glTF is right-handed: x changes sign, and so does the sense of turns about the other axes.
Vec3 Exported(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
Vec4 Exported(Quat turn) { return {turn.x, -turn.y, -turn.z, turn.w}; }
Json Triple(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

// Colour goes from gamma 2.2 to linear in 16 bits, while alpha is only scaled: 0.5 becomes 14263
// as a colour but 32768 as alpha. Clamping comes first, since `Flat` can lift a channel above 1,
// which would overflow the 16 bits.
glm::u16vec4 LinearColor(Vec4 color) {
    color = glm::clamp(color, 0.0f, 1.0f);
    return glm::u16vec4(Vec4(glm::pow(Vec3(color), Vec3(2.2f)), color.a) * 65535.0f + 0.5f);
}

Json MaterialFor(Finish finish) {
    // The metallic factor is written out because glTF takes a missing one as 1, fully metal.
    Json material{{"name", "Matte"}, {"pbrMetallicRoughness", {{"metallicFactor", 0}}}};
    if (finish == Finish::Matte) return material;
    material["name"] = finish == Finish::Glow ? "Glow" : "Veil";
    material["extensions"]["KHR_materials_unlit"] = Json::object();
    // `update` merges these keys into the material, so the name and the unlit extension stay.
    if (finish == Finish::Veil)
        material.update({{"alphaMode", "BLEND"}, {"doubleSided", true}, {"extras", {{"shader", "Blended"}}}});
    return material;
}

class Document {
public:
    /// Appends to one of the file's lists and gives the index.
    size_t Append(const char* list, Json item) {
        // The first push turns a missing list into an array, so lists need no set-up.
        _json[list].push_back(std::move(item));
        return _json[list].size() - 1;
    }

    // Only these nodes are listed in the scene; others are reached as children of a root.
    void AddRoot(Json node) { _roots.push_back(Append("nodes", std::move(node))); }

    // Copies the items' raw bytes, so `T` must have exactly the layout that `component` and `type`
    // describe. `accessor` may bring extra keys, such as limits.
    template <class T>
    size_t AddAccessor(const std::vector<T>& items, ComponentType component, const char* type,
                       Json accessor = Json::object()) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(items.data());
        const size_t length = items.size() * sizeof(T);
        // The view must be made before the bytes are added, since the buffer's present size is its
        // offset.
        accessor["bufferView"] =
            Append("bufferViews", {{"buffer", 0}, {"byteOffset", _buffer.size()}, {"byteLength", length}});
        _buffer.insert(_buffer.end(), bytes, bytes + length);
        // Zeros fill the buffer up to a multiple of 4, so that the next view and the file's chunk
        // stay aligned: 6 bytes would take up 8. The view's length leaves the filling out.
        _buffer.resize((_buffer.size() + 3) / 4 * 4);
        accessor.update({{"componentType", component}, {"type", type}, {"count", items.size()}});
        return Append("accessors", std::move(accessor));
    }

    // A glTF primitive has one material, so the shape is split by finish, and finishes without
    // triangles are left out.
    size_t AddMesh(const Shape& shape, bool skinned) {
        Json primitives;
        for (Finish finish : {Finish::Matte, Finish::Glow, Finish::Veil}) {
            const Shape part = Only(shape, finish);
            if (part.indices.empty()) continue;
            Json primitive = AddPrimitive(part, skinned);
            // A material is made at its first use and shared by the document's later meshes.
            if (!_materials.contains(finish)) _materials[finish] = Append("materials", MaterialFor(finish));
            primitive["material"] = _materials[finish];
            primitives.push_back(std::move(primitive));
        }
        return Append("meshes", {{"primitives", std::move(primitives)}});
    }

    // Call it once and last: it records the buffer's final length and the roots gathered so far.
    std::vector<uint8_t> Close() {
        _json["asset"]["version"] = "2.0";
        _json["extensionsUsed"].push_back("KHR_materials_unlit");
        _json["scene"] = Append("scenes", {{"nodes", _roots}});
        Append("buffers", {{"byteLength", _buffer.size()}});
        std::string text = _json.dump();
        // The JSON chunk must also end on a multiple of 4, and is filled with spaces so that it
        // remains valid JSON.
        text.resize((text.size() + 3) / 4 * 4, ' ');

        std::vector<uint8_t> file;
        const auto put = [&](const auto& bytes) { file.insert(file.end(), bytes.begin(), bytes.end()); };
        const auto putNumber = [&](size_t number) {
            // Lowest byte first: 300 is written as 44, 1, 0, 0.
            for (int shift = 0; shift < 32; shift += 8) file.push_back(number >> shift & 255);
        };
        put(std::string_view("glTF"));
        putNumber(2);
        // 28 is the file header of 12 bytes plus two chunk headers of 8.
        putNumber(28 + text.size() + _buffer.size());
        putNumber(text.size());
        put(std::string_view("JSON"));
        put(text);
        putNumber(_buffer.size());
        // The length is given because the view would otherwise end before the zero byte.
        put(std::string_view("BIN\0", 4));
        put(_buffer);
        return file;
    }

private:
    // `moved` maps old vertex indices to new ones. With finishes Matte, Glow, Matte it holds 0, 1,
    // 1 for Matte, so index 2 becomes 1. Indices are filtered singly, so a triangle's three
    // corners must share a finish.
    static Shape Only(const Shape& shape, Finish finish) {
        Shape part;
        std::vector<uint32_t> moved;
        for (const ShapeVertex& vertex : shape.vertices) {
            moved.push_back(part.vertices.size());
            if (vertex.finish == finish) part.vertices.push_back(vertex);
        }
        for (uint32_t index : shape.indices) {
            if (shape.vertices[index].finish == finish) part.indices.push_back(moved[index]);
        }
        return part;
    }

    Json AddPrimitive(const Shape& shape, bool skinned) {
        std::vector<Vec3> positions, normals;
        std::vector<glm::u16vec4> colors;
        std::vector<glm::u8vec4> joints;
        for (const ShapeVertex& vertex : shape.vertices) {
            positions.push_back(Exported(vertex.position));
            normals.push_back(Exported(vertex.normal));
            colors.push_back(LinearColor(vertex.color));
            // One bone moves each vertex. Its index is stored in a byte, so it must be below 256.
            joints.emplace_back(vertex.bone, 0, 0, 0);
        }
        const Extent bounds = shape.Bounds();
        // Mirroring swaps the ends in x: a range of 1 to 3 becomes -1 to -3. Hence the lesser and
        // the greater are picked anew.
        const Vec3 a = Exported(bounds.low), b = Exported(bounds.high);
        const Json limits{{"min", Triple(glm::min(a, b))}, {"max", Triple(glm::max(a, b))}};
        const Json normalized{{"normalized", true}};

        Json attributes;
        attributes["POSITION"] = AddAccessor(positions, kFloat, "VEC3", limits);
        attributes["NORMAL"] = AddAccessor(normals, kFloat, "VEC3");
        attributes["COLOR_0"] = AddAccessor(colors, kShort, "VEC4", normalized);
        if (skinned) {
            attributes["JOINTS_0"] = AddAccessor(joints, kByte, "VEC4");
            // 255 is normalized to a weight of 1, all of it on the first joint.
            attributes["WEIGHTS_0"] =
                AddAccessor(std::vector(joints.size(), glm::u8vec4(255, 0, 0, 0)), kByte, "VEC4", normalized);
        }
        // Mirroring turns triangles inside out. Reading the whole list backwards flips each one
        // back: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
        const std::vector<uint32_t> reversed(shape.indices.rbegin(), shape.indices.rend());
        return {{"attributes", std::move(attributes)}, {"indices", AddAccessor(reversed, kInt, "SCALAR")}};
    }

    Json _json;
    std::vector<uint8_t> _buffer;
    std::vector<size_t> _roots;
    std::map<Finish, size_t> _materials;
};

// Must run before any other node is appended: children, joints and animation targets all use bone
// indices as node indices.
void AddSkin(Document& document, const Figure& figure) {
    std::vector<Mat4> inverseBinds;
    std::vector<size_t> joints;
    for (size_t i = 0; i < figure.bones.size(); ++i) {
        Json node{{"name", figure.bones[i].name}, {"translation", Triple(Exported(figure.LocalPosition(i)))}};
        // Only later bones are searched, so a parent must stand before its children in the list.
        for (size_t child = i + 1; child < figure.bones.size(); ++child) {
            if (figure.bones[child].parent == static_cast<int>(i)) node["children"].push_back(child);
        }
        if (figure.bones[i].parent < 0) {
            document.AddRoot(std::move(node));
        } else {
            document.Append("nodes", std::move(node));
        }
        // Bones are unrotated at rest, so undoing the bind pose is a plain move: a joint at height
        // 1.5 gets -1.5 in the translation column.
        inverseBinds.emplace_back(1.0f)[3] = Vec4(-Exported(figure.bones[i].position), 1);
        joints.push_back(i);
    }
    const size_t binds = document.AddAccessor(inverseBinds, kFloat, "MAT4");
    document.Append("skins", {{"joints", joints}, {"inverseBindMatrices", binds}});
}

// The flags tell whether any sample leaves the rest pose, so that idle tracks can be dropped.
struct BoneTracks {
    std::vector<Vec3> positions, scales;
    std::vector<Vec4> rotations;
    bool shifts = false, turns = false, swells = false;
};

BoneTracks SampleBone(const Figure& figure, size_t bone, const Motion& motion, const std::vector<float>& times) {
    BoneTracks tracks;
    for (float time : times) {
        // Clips are sampled by moment, from 0 to 1, so the length in seconds must not be zero.
        const Bent bent = motion.Sample(figure.bones[bone].name, time / motion.seconds);
        // A track replaces the node's translation instead of adding to it, so the rest offset is
        // included.
        tracks.positions.push_back(Exported(figure.LocalPosition(bone, bent)));
        tracks.rotations.push_back(Exported(FromEuler(bent.turn)));
        // Scale has no sign to mirror, so it is not passed through `Exported`.
        tracks.scales.push_back(1.0f + bent.swell);
        tracks.shifts |= bent.shift != Vec3(0);
        tracks.turns |= bent.turn != Vec3(0);
        tracks.swells |= bent.swell != Vec3(0);
    }
    return tracks;
}

Json ClipExtras(const Motion& motion) {
    Json extras{{"loop", motion.loops}};
    for (const Motion::Cue& cue : motion.cues) {
        // Moments become seconds: 0.5 in a clip of 2 seconds is written as 1.
        extras["events"].push_back(
            {{"time", cue.moment * motion.seconds}, {"method", cue.method}, {"argument", cue.argument}});
    }
    return extras;
}

void AddAnimation(Document& document, const Figure& figure, const Motion& motion) {
    // A clip of 1 second gets 30 steps and so 31 keys; one of 2 seconds is held to 36 steps, or 18
    // a second.
    const int steps = std::clamp(SaturatingCast(motion.seconds * kKeysPerSecond), 2, 36);
    std::vector<float> times;
    for (int step = 0; step <= steps; ++step) times.push_back(motion.seconds * (static_cast<float>(step) / steps));
    // All tracks of the clip share this list of times, whose limits glTF requires.
    const size_t input = document.AddAccessor(times, kFloat, "SCALAR",
                                              {{"min", Json::array({0})}, {"max", Json::array({times.back()})}});

    Json animation{{"name", motion.name}, {"extras", ClipExtras(motion)}};
    for (size_t bone = 0; bone < figure.bones.size(); ++bone) {
        const auto addTrack = [&](const char* path, const auto& values, const char* type) {
            // The channel takes the number of samplers as its index, so it must be added before
            // its own sampler.
            animation["channels"].push_back(
                {{"sampler", animation["samplers"].size()}, {"target", {{"node", bone}, {"path", path}}}});
            animation["samplers"].push_back({{"input", input}, {"output", document.AddAccessor(values, kFloat, type)}});
        };
        const BoneTracks tracks = SampleBone(figure, bone, motion, times);
        // The root always has a track, since a clip takes its length from its tracks.
        if (tracks.shifts || bone == 0) addTrack("translation", tracks.positions, "VEC3");
        if (tracks.turns) addTrack("rotation", tracks.rotations, "VEC4");
        if (tracks.swells) addTrack("scale", tracks.scales, "VEC3");
    }
    document.Append("animations", std::move(animation));
}

}  // namespace

std::vector<uint8_t> WriteGlb(const std::vector<NamedShape>& shapes) {
    Document document;
    for (const auto& [name, shape, castsShadows] : shapes) {
        // A mesh needs at least one primitive, so an empty shape gets no node.
        if (shape.indices.empty()) continue;
        const size_t mesh = document.AddMesh(shape, false);
        document.AddRoot({{"name", name}, {"mesh", mesh}, {"extras", {{"castShadows", castsShadows}}}});
    }
    return document.Close();
}

std::vector<uint8_t> WriteGlb(const Figure& figure) {
    Document document;
    AddSkin(document, figure);
    const size_t mesh = document.AddMesh(figure.shape, true);
    // Skin 0 is the one that `AddSkin` has just appended.
    document.AddRoot({{"name", "mesh"}, {"mesh", mesh}, {"skin", 0}});
    for (const Motion& motion : figure.motions) AddAnimation(document, figure, motion);
    return document.Close();
}

}  // namespace vosk::content
