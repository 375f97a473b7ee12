#pragma once

#include <tiny_gltf.h>

#include <vector>

#include "engine/Math.h"

namespace vosk::gltf {

/// Throws `why` unless `condition` holds.
inline void Require(bool condition, const char* why) {
    if (!condition) throw std::runtime_error(why);
}

template <class T>
const T& Element(const std::vector<T>& list, int index, const char* why) {
    Require(index >= 0 && static_cast<size_t>(index) < list.size(), why);
    return list[index];
}

/// Reads a file's typed arrays, checking every range and refusing numbers that are not finite.
class Accessors {
public:
    /// Many meshes may name the same array, so the total read is limited in proportion to the data.
    explicit Accessors(const tinygltf::Model& file);

    /// Components that the array lacks are taken from `fill`.
    std::vector<Vec4> ReadVectors(int accessor, int minComponents, Vec4 fill = Vec4(0));
    std::vector<Mat4> ReadMatrices(int accessor);
    std::vector<uint32_t> ReadIndices(int accessor);

private:
    struct Array {
        const uint8_t* data;
        size_t count;
        size_t stride;
        int components;
        int componentType;
        bool normalized;

        double Raw(size_t element, int component) const;
        float Get(size_t element, int component) const;
    };

    Array Open(int accessor);

    const tinygltf::Model& _file;
    size_t _budget = 1 << 20;
};

}  // namespace vosk::gltf
