/*
 * Turns the bytes of a glTF file into a tinygltf::Model in two passes over the same description.
 * Inspect first reads the JSON with nlohmann and checks its nesting, sizes and indexes; only then
 * does tinygltf load the file. During that load, callbacks confine file access to one folder and
 * keep images encoded within a byte budget. Failures leave as exceptions, from Require or from the
 * JSON library.
 */
#include "engine/render/gltf/Parse.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/gltf/Accessors.h"

namespace vosk::gltf {
namespace {

using Json = nlohmann::json;

// Twelve bytes of file header, whose last word is the total length, and then the length and type
// of the first chunk, four bytes each.
constexpr size_t kBinaryHeaderSize = 20;
constexpr int kMaxJsonDepth = 32;

// Does not check the offset: callers first prove that four bytes are there. The copy allows for
// unaligned data.
uint32_t ReadWord(std::span<const uint8_t> file, size_t offset) {
    uint32_t word;
    std::memcpy(&word, file.data() + offset, sizeof word);
    return word;
}

/// The JSON chunk of a binary file, once the lengths of both chunks are known to fit.
std::span<const uint8_t> JsonChunk(std::span<const uint8_t> file) {
    Require(file.size() >= kBinaryHeaderSize && ReadWord(file, 8) == file.size(), "the file is cut short");
    const size_t end = kBinaryHeaderSize + ReadWord(file, 12);
    // Either the JSON ends the file, or a second chunk header of 8 bytes follows. In a file of
    // 1,000 bytes with 500 of JSON, end is 520 and the second chunk may have up to 472 bytes. The
    // test of end + 8 must precede the read at end.
    Require(end == file.size() || (end + 8 <= file.size() && ReadWord(file, end) <= file.size() - end - 8),
            "a chunk is cut short");
    return file.first(end).subspan(kBinaryHeaderSize);
}

// A missing list counts as empty, so callers can loop without asking; a present one of another
// type is refused.
const Json& ListOf(const Json& object, const char* key) {
    static const Json kEmpty = Json::array();
    const auto found = object.find(key);
    if (found == object.end()) return kEmpty;
    Require(found->is_array(), "a list has the wrong type");
    return *found;
}

/// A whole number from 0 on, also when written as "48.0"; converting a fraction or a huge one would be undefined.
size_t Count(const Json& number, const char* why) {
    if (number.is_number_float()) {
        const double value = number.get<double>();
        Require(value >= 0 && value < 0x1p53 && value == std::floor(value), why);
        return static_cast<size_t>(value);
    }
    // The JSON library stores whole numbers from 0 on as unsigned, so a negative number or a
    // string fails here.
    Require(number.is_number_unsigned(), why);
    return number.get<size_t>();
}

// The fallback covers only a missing key; a present but invalid value still throws.
size_t Count(const Json& object, const char* key, size_t fallback, const char* why) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : Count(*found, why);
}

// A missing key passes, since these indexes are optional.
void RequireIndex(const Json& object, const char* key, size_t count, const char* why) {
    const auto found = object.find(key);
    Require(found == object.end() || Count(*found, why) < count, why);
}

/// Refuses what the parsing library would follow unchecked: deep nesting, and indexes that it uses while loading.
void Inspect(std::span<const uint8_t> text) {
    // The callback runs during parsing, so its exception stops a deeply nested text before the
    // rest is read. Returning true keeps the value.
    const Json root = Json::parse(text.begin(), text.end(), [](int depth, Json::parse_event_t, Json&) {
        Require(depth < kMaxJsonDepth, "the description is nested too deeply");
        return true;
    });
    const Json& buffers = ListOf(root, "buffers");
    const Json& views = ListOf(root, "bufferViews");
    const Json& accessors = ListOf(root, "accessors");
    for (const Json& buffer : buffers)
        Require(Count(buffer.at("byteLength"), "a buffer is empty") > 0, "a buffer is empty");
    for (const Json& view : views) {
        constexpr const char* kOutside = "a buffer view lies outside its buffer";
        // `at` throws the JSON library's own exception for a missing key or an index past the end.
        const size_t size = Count(buffers.at(Count(view.at("buffer"), kOutside)).at("byteLength"), kOutside);
        const size_t offset = Count(view, "byteOffset", 0, kOutside);
        // Testing the offset first keeps the subtraction from wrapping. In a buffer of 100 bytes,
        // a view at 60 may have up to 40; one that starts at 100 is refused even with no length.
        Require(offset < size && Count(view.at("byteLength"), kOutside) <= size - offset, kOutside);
    }
    for (const Json& accessor : accessors) RequireIndex(accessor, "bufferView", views.size(), "no such buffer view");
    for (const Json& image : ListOf(root, "images")) RequireIndex(image, "bufferView", views.size(), "no such view");

    // Asking whether a view is named is enough here, because the loop over the accessors has
    // already checked its index.
    const auto requireData = [&](const Json& index) {
        constexpr const char* kNoData = "a mesh names an accessor with no data";
        Require(accessors.at(Count(index, kNoData)).contains("bufferView"), kNoData);
    };
    for (const Json& mesh : ListOf(root, "meshes")) {
        for (const Json& primitive : ListOf(mesh, "primitives")) {
            if (primitive.contains("indices")) requireData(primitive["indices"]);
            for (const Json& attribute : primitive.at("attributes")) requireData(attribute);
            // Each morph target is an object like `attributes`, from names to accessor indexes.
            for (const Json& target : ListOf(primitive, "targets")) {
                for (const Json& attribute : target) requireData(attribute);
            }
        }
    }
}

/// Empty unless `name` is a plain file directly in the folder.
std::filesystem::path Locate(std::string name, void* context) {
    const auto& folder = *static_cast<const std::filesystem::path*>(context);
    if (name.starts_with("./")) name.erase(0, 2);
    // "./a.bin" was shortened to "a.bin" and passes, while "sub/a.bin" and "../a.bin" are refused.
    // An empty folder refuses every name.
    if (folder.empty() || name.find_first_of("/\\") != std::string::npos) return {};
    std::error_code error;
    // With an error code, a failed query counts as no file instead of throwing.
    return std::filesystem::is_regular_file(folder / name, error) ? folder / name : std::filesystem::path();
}

// Passes on the address of `folder`, not a copy, so the path must outlive the parser that uses
// these callbacks.
tinygltf::FsCallbacks FolderAccess(const std::filesystem::path& folder) {
    tinygltf::FsCallbacks access{};
    access.FileExists = [](const std::string& name, void* context) { return !Locate(name, context).empty(); };
    // Leaves the name as written, with no expansion of a home folder or of variables.
    access.ExpandFilePath = [](const std::string& name, void*) { return name; };
    access.ReadWholeFile = [](std::vector<uint8_t>* out, std::string*, const std::string& name, void* context) {
        // A refused name gives an empty path, which does not open, so the read reports failure.
        std::ifstream stream(Locate(name, context), std::ios::binary);
        out->assign(std::istreambuf_iterator<char>(stream), {});
        return stream.is_open();
    };
    access.user_data = const_cast<std::filesystem::path*>(&folder);
    return access;
}

// Takes the place of the image decoder and stores the encoded bytes, which MeshReader decodes when
// a material needs them. Each image is charged to the budget, and false reports a failure to the
// parser.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const uint8_t* bytes, int size,
                 void* context) {
    // Many images may name the same bytes.
    size_t& budget = *static_cast<size_t*>(context);
    if (size <= 0 || static_cast<size_t>(size) > budget) return false;
    budget -= size;
    image->image.assign(bytes, bytes + size);
    return true;
}

}  // namespace

tinygltf::Model Parse(std::span<const uint8_t> file, const std::filesystem::path& folder) {
    // Four bytes are needed for the comparison below, and the upper limit lets the size fit the
    // cast to unsigned.
    Require(file.size() >= 4 && file.size() <= std::numeric_limits<int>::max(), "not a glTF file");
    const bool binary = std::memcmp(file.data(), "glTF", 4) == 0;
    // Must precede the parser, which relies on these checks.
    Inspect(binary ? JsonChunk(file) : file);

    // Images in separate files are not part of the file's size, hence the extra 67,108,864 bytes.
    // The parser holds a pointer to this variable.
    size_t imageBudget = file.size() + (64 << 20);
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(FolderAccess(folder));
    parser.SetImageLoader(KeepEncoded, &imageBudget);

    tinygltf::Model model;
    std::string error, warning;
    const auto size = static_cast<unsigned>(file.size());
    const bool loaded = binary ? parser.LoadBinaryFromMemory(&model, &error, &warning, file.data(), size)
                               : parser.LoadASCIIFromString(&model, &error, &warning,
                                                            reinterpret_cast<const char*>(file.data()), size, "");
    // Only the first line of the parser's message is kept; without a line break that is all of it.
    if (!loaded) throw std::runtime_error(error.empty() ? "not a glTF file" : error.substr(0, error.find('\n')));
    // Only required extensions are refused; those merely used by the file may be ignored.
    for (const std::string& extension : model.extensionsRequired) {
        if (extension != "KHR_materials_unlit") throw std::runtime_error("needs the extension " + extension);
    }
    return model;
}

}  // namespace vosk::gltf
