/*
 * Builds triangle meshes from simple solids and reshapes them. Most solids are a profile spun by
 * `Lathe` or faces added by `AddFace`. The const methods return changed copies, so calls can be
 * chained, while `+=`, `AddFace` and `SmoothNormals` work in place. Throughout, triangle a, b, c
 * faces along the cross product of b - a and c - a, so corner order decides which side is the
 * front, and a mirrored shape needs its order reversed.
 */
#include "content/art/kit/Shape.h"

#include "content/art/kit/Noise.h"

namespace vosk::content {
namespace {

// A vector with almost no length, as from a collapsed triangle, gives straight up instead of a
// division by zero.
Vec3 Direction(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vec3(0, 1, 0);
}

// The shape is taken by value, so the caller's own is left as it was.
template <class Change>
Shape Changed(Shape shape, Change change) {
    for (ShapeVertex& vertex : shape.vertices) change(vertex);
    return shape;
}

/// Calls `change` with each vertex and its height in the shape, from 0 to 1.
template <class Change>
Shape ChangedByHeight(const Shape& shape, Change change) {
    const Extent bounds = shape.Bounds();
    // The lower limit keeps a flat shape from dividing by zero; all its vertices then count as
    // height 0.
    const float height = std::max(bounds.Size().y, 1e-6f);
    return Changed(shape, [&](ShapeVertex& vertex) { change(vertex, (vertex.position.y - bounds.low.y) / height); });
}

}  // namespace

Vec3 Channels(Rgb color) { return Vec3(color >> 16 & 255, color >> 8 & 255, color & 255) / 255.0f; }

Rgb Blend(Rgb from, Rgb to, float amount) {
    // Adding 0.5 rounds to the nearest step: halfway from black to white is 128 in each channel.
    const Vec3 mixed = glm::mix(Channels(from), Channels(to), amount) * 255.0f + 0.5f;
    return SaturatingCast<uint8_t>(mixed.r) << 16 | SaturatingCast<uint8_t>(mixed.g) << 8 |
           SaturatingCast<uint8_t>(mixed.b);
}

Shape Shape::At(Vec3 offset) const {
    return Changed(*this, [&](ShapeVertex& vertex) { vertex.position += offset; });
}

Shape Shape::Turn(Vec3 degrees) const { return Turn(FromEuler(degrees)); }

Shape Shape::Turn(Quat rotation) const {
    // A rotation keeps lengths and right angles, so normals can take the same matrix as positions.
    const glm::mat3 matrix = glm::mat3_cast(rotation);
    return Changed(*this, [&](ShapeVertex& vertex) {
        vertex.position = matrix * vertex.position;
        vertex.normal = matrix * vertex.normal;
    });
}

// Normals are divided by the factors, so that they stay square to a stretched surface, and then
// brought back to length 1. No factor may be zero.
Shape Shape::Scale(Vec3 factors) const {
    Shape scaled = Changed(*this, [&](ShapeVertex& vertex) {
        vertex.position *= factors;
        vertex.normal = Direction(vertex.normal / factors);
    });
    // An odd number of negative factors mirrors the shape and turns its triangles inside out,
    // which reversing the indices undoes. Two negative factors amount to a half turn and need
    // nothing.
    if (factors.x * factors.y * factors.z < 0) std::reverse(scaled.indices.begin(), scaled.indices.end());
    return scaled;
}

Shape Shape::Paired() const { return *this + Scale({-1, 1, 1}); }

Shape Shape::Around(int count) const {
    Shape all;
    // A count of 4 turns the copies by 0, 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i) all += Turn(Vec3(0, 360.0f * i / count, 0));
    return all;
}

Shape Shape::Repeat(int count, Vec3 step) const {
    Shape all;
    for (int i = 0; i < count; ++i) all += At(step * static_cast<float>(i));
    return all;
}

// Gives every triangle three vertices of its own, so that no normal is shared across an edge. The
// tone depends on the normal alone, so triangles facing exactly the same way match; a mottle of
// 0.15 keeps it between 0.85 and 1.15.
Shape Shape::Flat(float mottle) const {
    Shape flat;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 origin = vertices[indices[i]].position;
        const Vec3 normal = Direction(
            glm::cross(vertices[indices[i + 1]].position - origin, vertices[indices[i + 2]].position - origin));
        const float tone = 1 + mottle * Speckle(normal);
        for (size_t corner = i; corner < i + 3; ++corner) {
            ShapeVertex vertex = vertices[indices[corner]];
            vertex.normal = normal;
            vertex.color *= Vec4(Vec3(tone), 1);
            flat.indices.push_back(corner);
            flat.vertices.push_back(vertex);
        }
    }
    return flat;
}

// The offset comes from the old position, so separate vertices at one place move alike and the
// surface doesn't tear. Each axis has its own seed. `Flat` then replaces the normals, which no
// longer fit.
Shape Shape::Rough(float amount, uint32_t seed) const {
    return Changed(*this,
                   [&](ShapeVertex& vertex) {
                       const Vec3 at = vertex.position;
                       vertex.position += amount * Vec3(Speckle(at, seed), Speckle(at, ~seed), Speckle(at, seed + 99));
                   })
        .Flat(0.05f);
}

Shape Shape::Shade(Rgb top) const {
    return ChangedByHeight(*this, [&](ShapeVertex& vertex, float height) {
        // The target takes the vertex's own alpha, so only the colour is mixed.
        vertex.color = glm::mix(vertex.color, Vec4(Channels(top), vertex.color.a), height);
    });
}

// Alpha is multiplied, so repeated fades add up. It shows with the Veil finish, whose material is
// the one that blends.
Shape Shape::Fade(float bottom, float top) const {
    return ChangedByHeight(*this, [&](ShapeVertex& vertex, float at) { vertex.color.a *= glm::mix(bottom, top, at); });
}

Shape Shape::With(Finish finish) const {
    return Changed(*this, [&](ShapeVertex& vertex) { vertex.finish = finish; });
}

Shape& Shape::operator+=(const Shape& other) {
    // Taken before the insertion, as the offset from the other shape's indices to their new
    // places.
    const uint32_t first = vertices.size();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

Extent Shape::Bounds() const {
    if (vertices.empty()) return {};
    Extent bounds{vertices[0].position, vertices[0].position};
    for (const ShapeVertex& vertex : vertices) {
        bounds.low = glm::min(bounds.low, vertex.position);
        bounds.high = glm::max(bounds.high, vertex.position);
    }
    return bounds;
}

// Needs three or more corners, lying in one plane and forming a convex outline. They are joined as
// a fan from the first: four give 0 1 2 and 0 2 3. The vertices are new, so edges to neighbouring
// faces stay sharp.
void Shape::AddFace(const std::vector<Vec3>& corners, Rgb color) {
    const uint32_t first = vertices.size();
    const Vec3 normal = Direction(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    for (Vec3 corner : corners) vertices.push_back({corner, normal, Vec4(Channels(color), 1)});
    for (uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

// The cross products are summed at full length, so larger triangles weigh more. Only triangles
// that share an index are blended; vertices that merely coincide keep a crease between them.
void Shape::SmoothNormals() {
    for (ShapeVertex& vertex : vertices) vertex.normal = Vec3(0);
    for (size_t i = 0; i < indices.size(); i += 3) {
        ShapeVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (ShapeVertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (ShapeVertex& vertex : vertices) vertex.normal = Direction(vertex.normal);
}

// Spins points of (radius, height) about the y axis. A profile that runs upwards faces outwards,
// and one that runs downwards faces the axis. A point of radius 0 becomes a single vertex instead
// of a ring.
Shape Lathe(const std::vector<Vec2>& profile, Rgb color, int sides) {
    Shape shape;
    std::vector<uint32_t> rings;
    for (Vec2 point : profile) {
        rings.push_back(shape.vertices.size());
        for (int side = 0; side < (point.x > 0 ? sides : 1); ++side) {
            // The half step turns flat sides, not corners, to the axes: with 4 sides the corners
            // lie at 45, 135, 225 and 315 degrees.
            const Vec2 out = Heading(360.0f * (side + 0.5f) / sides) * point.x;
            shape.vertices.push_back({{out.x, point.y, out.y}, {}, Vec4(Channels(color), 1)});
        }
    }
    const auto at = [&](size_t ring, int side) { return rings[ring] + (profile[ring].x > 0 ? side % sides : 0); };
    for (size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const uint32_t a = at(ring, side), b = at(ring, side + 1);
            const uint32_t c = at(ring + 1, side + 1), d = at(ring + 1, side);
            // Where a ring is a single point two corners coincide, so the empty triangle is left
            // out.
            if (a != b) shape.indices.insert(shape.indices.end(), {a, b, c});
            if (c != d) shape.indices.insert(shape.indices.end(), {a, c, d});
        }
    }
    shape.SmoothNormals();
    return shape;
}

Shape Ball(Vec3 radii, Rgb color, int sides) {
    const float largest = std::max({radii.x, radii.y, radii.z});
    // With 0 the size decides: a largest radius of 0.2 gets 8 sides and so 5 bands, whose inner
    // rings lie 36 degrees apart.
    if (sides == 0) sides = largest > 0.26f ? 12 : largest > 0.11f ? 8 : 6;
    const int bands = sides * 2 / 3;
    std::vector<Vec2> profile{{0, -1}};
    for (int band = 1; band < bands; ++band) profile.push_back(Heading(180 - 180.0f * band / bands));
    profile.push_back({0, 1});
    // Made as a unit ball and then scaled, so that `Scale` also corrects the normals of uneven
    // radii.
    return Lathe(profile, color, sides).Scale(radii);
}

Shape Ball(float radius, Rgb color, int sides) { return Ball(Vec3(radius), color, sides); }

Shape Box(Vec3 size, Rgb color) {
    Shape box;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            Vec3 out(0), u(0), v(0);
            out[axis] = sign * size[axis] / 2;
            // `u` changes sign with `out`, which reverses the corner order on the negative side;
            // without it those faces would look inwards.
            u[(axis + 1) % 3] = sign * size[(axis + 1) % 3] / 2;
            v[(axis + 2) % 3] = size[(axis + 2) % 3] / 2;
            box.AddFace({out - u - v, out + u - v, out + u + v, out - u + v}, color);
        }
    }
    return box;
}

Shape Block(Vec3 size, Rgb color) { return Box(size, color).At({0, size.y / 2, 0}); }

// The base lies at height 0 and is closed, and `radii.y` is the full height.
Shape Dome(Vec3 radii, Rgb color, int sides) {
    return Lathe({{0, 0}, {1, 0}, {0.92f, 0.4f}, {0.6f, 0.8f}, {0, 1}}, color, sides).Scale(radii);
}

Shape Cone(float radius, float height, Rgb color, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, color, sides).Flat();
}

// Bottom, wall and top are spun separately, so they share no vertices and the rims stay sharp.
Shape Drum(float radius, float height, Rgb color, int sides) {
    return Lathe({{0, 0}, {radius, 0}}, color, sides) + Lathe({{radius, 0}, {radius, height}}, color, sides) +
           Lathe({{radius, height}, {0, height}}, color, sides);
}

// Built upright and then turned so that its y axis runs along the line. The two ends must differ.
// Each tip reaches half its radius beyond its end, which helps to fill the corners in `Bend`.
Shape Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, Rgb color, int sides) {
    const float length = glm::distance(from, to);
    const Vec3 along = (to - from) / length;
    // The helper axis changes when the rod runs nearly along z, as the cross product would
    // otherwise be close to zero.
    const Vec3 across = Direction(glm::cross(along, std::abs(along.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
    return Lathe({{0, -fromRadius / 2}, {fromRadius, 0}, {toRadius, length}, {0, length + toRadius / 2}}, color, sides)
        .Turn(glm::quat_cast(glm::mat3(across, along, glm::cross(across, along))))
        .At(from);
}

Shape Bend(const std::vector<Vec3>& points, float fromRadius, float toRadius, Rgb color) {
    // Rods that meet share a radius: over three points from 0.1 to 0.2 the middle one has 0.15.
    // Fewer than two points give an empty shape.
    const auto radius = [&](size_t i) { return glm::mix(fromRadius, toRadius, i / (points.size() - 1.0f)); };
    Shape shape;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        shape += Rod(points[i], points[i + 1], radius(i), radius(i + 1), color, 5);
    return shape;
}

Shape Hoop(float radius, float thickness, Rgb color, int sides) {
    // The section is a closed diamond, running from the inner edge by way of the bottom, outer
    // edge and top, the order that makes it face outwards.
    return Lathe({{radius - thickness, 0},
                  {radius, -thickness},
                  {radius + thickness, 0},
                  {radius, thickness},
                  {radius - thickness, 0}},
                 color, sides);
}

Shape Gem(float radius, float height, Rgb color, int sides) {
    // Shading comes first: mixing in the top colour after `Flat` would wash the mottle out towards
    // the tip.
    return Lathe({{0, -height / 2}, {radius, 0}, {0, height / 2}}, color, sides)
        .Shade(Lighter(color, 0.5f))
        .Flat(0.15f);
}

// The outline may run either way round. Both faces are fans from its middle, so every edge must be
// in plain view from there. `ridge` lifts the middle on both sides.
Shape Plate(std::vector<Vec2> outline, float thickness, Rgb color, float ridge) {
    Vec2 middle(0);
    for (Vec2 point : outline) middle += point / static_cast<float>(outline.size());
    const Vec2 first = outline[0] - middle, second = outline[1] - middle;
    // Compares the first two corners as seen from the middle and reverses a clockwise outline, so
    // that the front faces +z.
    if (first.x * second.y < first.y * second.x) std::reverse(outline.begin(), outline.end());

    Shape shape;
    const float half = thickness / 2;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        shape.AddFace({{middle, half + ridge}, {a, half}, {b, half}}, color);
        shape.AddFace({{middle, -half - ridge}, {b, -half}, {a, -half}}, color);
        // A plate without thickness has no rim, only its two faces.
        if (thickness > 0) shape.AddFace({{a, half}, {a, -half}, {b, -half}, {b, half}}, color);
    }
    return shape;
}

Shape Patch(float radius, Rgb color, int sides) {
    std::vector<Vec3> corners;
    for (int side = 0; side < sides; ++side) {
        // Unlike in `Lathe` there is no half step, so the corners don't line up with those of a
        // solid with as many sides.
        const Vec2 out = Heading(360.0f * side / sides) * radius;
        corners.push_back({out.x, 0, out.y});
    }
    Shape shape;
    shape.AddFace(corners, color);
    return shape;
}

// Each step adds an inner, a peak and an outer vertex, with alpha only at the peak, so the band
// fades to both edges. The arc is centred on +z: 90 degrees run from -45 to 45.
Shape Halo(float inner, float peak, float outer, Rgb color, float arc) {
    constexpr uint32_t kSteps = 24;
    Shape shape;
    for (uint32_t step = 0; step <= kSteps; ++step) {
        const float along = static_cast<float>(step) / kSteps;
        const Vec2 out = Heading(arc * (along - 0.5f));
        // An open arc also fades towards its two ends, from 1 in the middle to about 0.71 a
        // quarter of the way along; a full circle stays even.
        const float strength = arc < 360 ? std::sin(along * kTurn / 2) : 1;
        for (auto [radius, alpha] : {std::pair{inner, 0.0f}, {peak, strength}, {outer, 0.0f}})
            shape.vertices.push_back({Vec3(out.x, 0, out.y) * radius, {0, 1, 0}, Vec4(Channels(color), alpha)});
        if (step == kSteps) break;
        // Two quads join this step to the next, inner to peak and peak to outer. The last step has
        // no next one, hence the break above.
        for (uint32_t a : {step * 3, step * 3 + 1})
            shape.indices.insert(shape.indices.end(), {a, a + 1, a + 4, a, a + 4, a + 3});
    }
    return shape.Veil();
}

}  // namespace vosk::content
