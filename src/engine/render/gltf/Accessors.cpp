/*
 * Turns the typed arrays of a glTF file into vectors of Vec4, Mat4 or uint32_t. Each reader starts
 * with Open, which follows the accessor to its view and buffer, proves that the elements lie
 * inside the bytes and charges their count to a budget shared by the object's reads. Raw and Get
 * then index without a bounds check, so they rely on Open. Bad data ends in a std::runtime_error.
 */
#include "engine/render/gltf/Accessors.h"

namespace vosk::gltf {
namespace {

// Copies the bytes because an element need not be aligned for T. A double holds each value of the
// six component types exactly, including a full uint32_t.
template <class T>
double Load(const uint8_t* element, int component) {
    T value;
    std::memcpy(&value, element + component * sizeof(T), sizeof(T));
    return value;
}

// The divisor for normalized integers; for the remaining types 1 leaves the value as it is.
double LargestOf(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return 127;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return 255;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return 32767;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return 65535;
        default:
            return 1;
    }
}

}  // namespace

// The allowance counts elements, not bytes: 1,000 bytes of buffers give 1,048,576 + 2,000.
Accessors::Accessors(const tinygltf::Model& file) : _file(file) {
    for (const tinygltf::Buffer& buffer : file.buffers) _budget += buffer.data.size() * 2;
}

double Accessors::Array::Raw(size_t element, int component) const {
    const uint8_t* at = data + element * stride;
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return Load<int8_t>(at, component);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return Load<uint8_t>(at, component);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return Load<int16_t>(at, component);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return Load<uint16_t>(at, component);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return Load<uint32_t>(at, component);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return Load<float>(at, component);
        default:
            throw std::runtime_error("unknown component type");
    }
}

float Accessors::Array::Get(size_t element, int component) const {
    const double value = Raw(element, component);
    Require(std::isfinite(value), "a number is not finite");
    // A signed type reaches one step below its negative limit: a byte of -128 gives -1.008, which
    // is raised to -1.
    return static_cast<float>(normalized ? std::max(value / LargestOf(componentType), -1.0) : value);
}

Accessors::Array Accessors::Open(int index) {
    const auto& accessor = Element(_file.accessors, index, "no such accessor");
    Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
    const auto& view = Element(_file.bufferViews, accessor.bufferView, "no such buffer view");
    const auto& bytes = Element(_file.buffers, view.buffer, "no such buffer").data;
    // The offset is compared first, so the unsigned subtraction cannot wrap; the accessor check
    // below is ordered for the same reason.
    Require(view.byteOffset <= bytes.size() && view.byteLength <= bytes.size() - view.byteOffset,
            "a buffer view lies outside its buffer");

    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    Require(components > 0 && componentSize > 0, "unknown accessor type");
    const size_t size = static_cast<size_t>(components) * componentSize;
    const size_t stride = view.byteStride ? view.byteStride : size;
    // The last element needs only its own size, not a whole stride. With a view of 32 bytes,
    // elements of 12 and a stride of 20, (32 - 12) / 20 = 1 allows two elements, at 0 and 20.
    Require(accessor.count > 0 && accessor.byteOffset <= view.byteLength && stride >= size &&
                size <= view.byteLength - accessor.byteOffset &&
                accessor.count - 1 <= (view.byteLength - accessor.byteOffset - size) / stride,
            "an accessor lies outside its buffer view");

    // Charged at each opening, so reading one accessor twice costs twice.
    Require(accessor.count <= _budget, "the model is too large for its data");
    _budget -= accessor.count;
    const uint8_t* data = bytes.data() + view.byteOffset + accessor.byteOffset;
    return {data, accessor.count, stride, components, accessor.componentType, accessor.normalized};
}

std::vector<Vec4> Accessors::ReadVectors(int accessor, int minComponents, Vec4 fill) {
    const Array array = Open(accessor);
    Require(array.components >= minComponents && array.components <= 4, "an accessor has the wrong type");
    std::vector<Vec4> values(array.count, fill);
    for (size_t i = 0; i < array.count; ++i) {
        for (int c = 0; c < array.components; ++c) values[i][c] = array.Get(i, c);
    }
    return values;
}

std::vector<Mat4> Accessors::ReadMatrices(int accessor) {
    const Array array = Open(accessor);
    Require(array.components == 16, "an accessor has the wrong type");
    std::vector<Mat4> values(array.count, Mat4(1));
    for (size_t i = 0; i < array.count; ++i) {
        // The 16 numbers come column by column: number 13 lands in column 3, row 1.
        for (int c = 0; c < 16; ++c) values[i][c / 4][c % 4] = array.Get(i, c);
    }
    return values;
}

std::vector<uint32_t> Accessors::ReadIndices(int accessor) {
    const Array array = Open(accessor);
    Require(array.components == 1 && array.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT, "indices are not integers");
    std::vector<uint32_t> values(array.count);
    // Going through int64_t keeps a negative number defined: -1 becomes 4294967295, which a
    // caller's range check can then refuse.
    for (size_t i = 0; i < array.count; ++i) values[i] = static_cast<uint32_t>(static_cast<int64_t>(array.Raw(i, 0)));
    return values;
}

}  // namespace vosk::gltf
