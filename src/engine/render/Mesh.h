#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bounds.h"

namespace vosk {

/// Red, green, blue and alpha as they appear on the screen.
using Rgba8 = glm::vec<4, uint8_t>;

inline Rgba8 ToRgba8(Color color) {
    // Saturating without branches: NaN and what is below 0 give 0, what is above 255 gives 255, the rest is cut.
    const auto byte = [](float value) {
        const float scaled = value * 255 + 0.5f;
        return static_cast<uint8_t>(static_cast<int>(std::min(scaled > 0 ? scaled : 0.0f, 255.0f)));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    /// (0, 0) is the top left of a texture.
    Vec2 uv{0};
    Rgba8 color{255};
    glm::vec<4, uint8_t> joints{0};
    /// Shares of 255.
    glm::vec<4, uint8_t> weights{255, 0, 0, 0};
};

/// Triangles whose front is clockwise. Once shared, a mesh never changes.
struct Mesh : std::enable_shared_from_this<Mesh> {
    /// A run of indices drawn with one material.
    struct Part {
        uint32_t first = 0;
        uint32_t count = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Part> parts;
    Bounds bounds;

    /// Computes the bounds, and makes one part of everything when there is none.
    static std::shared_ptr<const Mesh> Share(Mesh mesh);
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Ready-made meshes, one unit across and centred on the origin. A quad faces -z and a plane faces up.
enum class Shape { kQuad, kPlane, kCube };
MeshPtr ShapeMesh(Shape shape);

}  // namespace vosk
