/*
 * Rasterises a shape on the CPU into a small picture. The entry function maps each triangle from
 * the xy rectangle to sample coordinates and lights its corners, and the canvas fills it against a
 * depth buffer at twice the final size in both directions. Once the triangles are in, the canvas
 * averages each block of samples into one pixel, which softens the outline.
 */
#include "content/art/kit/Snapshot.h"

namespace vosk::content {
namespace {

constexpr int kSamples = 2;

Vec3 Lit(const ShapeVertex& vertex) {
    if (vertex.finish != Finish::Matte) return vertex.color;
    const float sun = std::max(0.0f, glm::dot(vertex.normal, glm::normalize(Vec3(-0.5f, 0.6f, -0.65f))));
    const float rim = std::max(0.0f, glm::dot(vertex.normal, glm::normalize(Vec3(0.9f, 0.2f, 0.4f))));
    return Vec3(vertex.color) * (Vec3(0.58f, 0.58f, 0.66f) + sun * Vec3(0.6f, 0.56f, 0.46f)) +
           rim * rim * Vec3(0.14f, 0.2f, 0.3f);
}

float Area(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

class Canvas {
public:
    Canvas(int width, int height)
        : _width(width), _height(height), _colors(width * height, Vec4(0)), _depths(width * height, 1e9f) {}

    void Fill(const std::array<Vec3, 3>& corners, const std::array<Vec3, 3>& colors) {
        const auto& [a, b, c] = corners;
        const float area = Area(a, b, c);
        // The corners' y already runs downward here, so a triangle facing the viewer has a
        // positive area. One facing away or seen edge-on is dropped, which also keeps the division
        // below from zero.
        if (area <= 0) return;
        const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
        const int right = std::min(_width - 1, SaturatingCast(high.x));
        const int bottom = std::min(_height - 1, SaturatingCast(high.y));
        for (int y = std::max(0, SaturatingCast(low.y)); y <= bottom; ++y) {
            for (int x = std::max(0, SaturatingCast(low.x)); x <= right; ++x) {
                const Vec2 point(x + 0.5f, y + 0.5f);
                const Vec3 share = Vec3(Area(point, b, c), Area(a, point, c), Area(a, b, point)) / area;
                // The small tolerance lets a sample on an edge shared by two triangles count for
                // both, so that rounding leaves no pinhole.
                if (std::min({share.x, share.y, share.z}) < -1e-4f) continue;
                const float depth = share.x * a.z + share.y * b.z + share.z * c.z;
                if (depth > _depths[y * _width + x]) continue;
                _depths[y * _width + x] = depth;
                _colors[y * _width + x] = {share.x * colors[0] + share.y * colors[1] + share.z * colors[2], 1};
            }
        }
    }

    Image Resolve() const {
        Image image(_width / kSamples, _height / kSamples);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                Vec4 sum(0);
                for (int i = 0; i < kSamples * kSamples; ++i)
                    sum += _colors[(y * kSamples + i / kSamples) * _width + x * kSamples + i % kSamples];
                if (sum.a == 0) continue;
                // Dividing by the covered samples alone keeps the clear ones from darkening an
                // outline: one covered sample of four gives its full colour at an opacity of 0.25.
                // Sunlit colours can pass 1, hence the clamp.
                const Vec3 color = glm::min(Vec3(sum) / sum.a, 1.0f);
                image.SetPixel(x, y, {color.r, color.g, color.b, sum.a / (kSamples * kSamples)});
            }
        }
        return image;
    }

private:
    int _width, _height;
    std::vector<Vec4> _colors;
    std::vector<float> _depths;
};

}  // namespace

Image Snapshot(const Shape& shape, Vec2 low, Vec2 high, int width, int height) {
    Canvas canvas(width * kSamples, height * kSamples);
    const Vec2 scale = Vec2(width * kSamples, height * kSamples) / (high - low);
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        // Fill writes samples as opaque, so a see-through surface would hide what lies behind it.
        if (shape.vertices[shape.indices[i]].finish == Finish::Veil) continue;
        std::array<Vec3, 3> corners{}, colors{};
        for (size_t corner = 0; corner < 3; ++corner) {
            const ShapeVertex& vertex = shape.vertices[shape.indices[i + corner]];
            const Vec3 at = vertex.position;
            // Image rows run downward, so `high.y` lands on row 0.
            corners[corner] = {(at.x - low.x) * scale.x, (high.y - at.y) * scale.y, at.z};
            colors[corner] = Lit(vertex);
        }
        canvas.Fill(corners, colors);
    }
    return canvas.Resolve();
}

}  // namespace vosk::content
