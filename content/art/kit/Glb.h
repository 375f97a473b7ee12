#pragma once

#include "content/art/kit/Figure.h"

namespace vosk::content {

struct NamedShape {
    std::string name;
    Shape shape;
    bool castsShadows = true;
};

/// A binary glTF file with one node for each shape.
std::vector<uint8_t> WriteGlb(const std::vector<NamedShape>& shapes);
/// A binary glTF file with the figure's bones, its skinned mesh and its clips.
std::vector<uint8_t> WriteGlb(const Figure& figure);

}  // namespace vosk::content
