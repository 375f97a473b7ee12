/*
 * Draws a line as a strip of quads turned towards the camera. Points arrive as text or through the
 * setters and stay in their own space; WorldPoint and WidthScale convert them when bounds or
 * vertices are wanted, so both follow the object as it moves.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/FramePlan.h"

namespace vosk {

void LineRenderer::Declare(ClassInfo& type) {
    VOSK_FIELDS(startWidth, endWidth, worldSpace);
    type.Attribute("width", &LineRenderer::SetWidth);
    type.Attribute("points", &LineRenderer::ParsePoints);
    type.State(&LineRenderer::_points);
}

Material LineRenderer::DefaultMaterial() const {
    Material material("Additive");
    material.SetTexture("_MainTex", RequireTexture("beam"));
    return material;
}

void LineRenderer::ParsePoints(std::string_view text) {
    const std::vector<std::string_view> numbers = SplitValues(text, " ,;");
    // Checked before the resize, so a wrong count of numbers leaves the old points alone.
    if (numbers.size() % 3 != 0) throw std::invalid_argument("each point needs three numbers");
    SetPointCount(static_cast<int>(numbers.size() / 3));
    // The loop runs over the points kept, as SetPointCount clamps their number. In "1 2 3; 4 5 6"
    // the number at index 4, a 5, becomes y of point 1.
    for (size_t i = 0; i < _points.size() * 3; ++i) ParseValue(numbers[i], _points[i / 3][i % 3]);
}

void LineRenderer::SetPoint(int index, Vec3 point) {
    if (index >= 0 && index < std::ssize(_points)) _points[index] = point;
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return worldSpace ? _points[index] : Object().ToWorld(_points[index]);
}

// The matrix's first column is the object's x axis, so its length is the scale along x; scales
// along y and z do not change the width.
float LineRenderer::WidthScale() const { return worldSpace ? 1 : glm::length(Vec3(Object().WorldMatrix()[0])); }

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (size_t i = 0; i < _points.size(); ++i)
        bounds.Add(WorldPoint(i), std::max(startWidth, endWidth) * WidthScale() / 2);
    return bounds;
}

void LineRenderer::AddTo(DrawList& list, const Bounds& bounds) const {
    // A single point would make `last` zero and `along` 0/0; no points would wrap `last` round.
    if (_points.size() < 2 || SharedMaterials().empty()) return;
    const size_t first = list.quadVertices.size(), last = _points.size() - 1;
    Vertex left, right;
    for (size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / last;
        // Inner points take the direction between both neighbours, so the ribbon bends evenly; the
        // ends have just one neighbour to use.
        const Vec3 heading = WorldPoint(std::min(i + 1, last)) - WorldPoint(i > 0 ? i - 1 : 0);
        const Vec3 across = glm::cross(heading, list.Forward());
        const float length = glm::length(across);
        // The cross product is zero where the line runs straight along the view or its points
        // coincide, and Up stands in. For widths 0.1 and 0.3 the middle of three points gets 0.2,
        // so 0.1 to each side at scale 1.
        const Vec3 side =
            (length > 0 ? across / length : list.Up()) * glm::mix(startWidth, endWidth, along) * WidthScale() / 2.0f;

        const Vertex nextLeft{.position = WorldPoint(i) + side, .uv = {along, 0}};
        const Vertex nextRight{.position = WorldPoint(i) - side, .uv = {along, 1}};
        if (i > 0) list.quadVertices.insert(list.quadVertices.end(), {left, nextLeft, nextRight, right});
        left = nextLeft;
        right = nextRight;
    }
    list.AddQuads(first, *SharedMaterials().front(), bounds.Center());
}

}  // namespace vosk
