#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace vosk::content {

/// 0xRRGGBB.
using Rgb = uint32_t;

Vec3 Channels(Rgb color);
Rgb Blend(Rgb from, Rgb to, float amount);
inline Rgb Darker(Rgb color, float amount = 0.25f) { return Blend(color, 0x100818, amount); }
inline Rgb Lighter(Rgb color, float amount = 0.25f) { return Blend(color, 0xfffff0, amount); }

enum class Finish : uint8_t {
    Matte,  ///< Lit and opaque.
    Glow,   ///< Opaque and as bright in the dark as in the sun.
    Veil,   ///< Unlit and see-through, from both sides.
};

struct ShapeVertex {
    Vec3 position{};
    Vec3 normal{};
    Vec4 color{};
    uint8_t bone = 0;
    Finish finish = Finish::Matte;
};

struct Extent {
    Vec3 low{}, high{};

    Vec3 Centre() const { return (low + high) * 0.5f; }
    Vec3 Size() const { return high - low; }
};

/// Coloured triangles. Every modifier returns a changed copy, so that a piece of a model is one expression:
/// `Cone(0.1f, 0.4f, kBone).Turn({30, 0, 0}).At({0.2f, 1.6f, 0}).Paired()`.
struct Shape {
    std::vector<ShapeVertex> vertices;
    /// cross(b - a, c - a) points out of the triangle's front.
    std::vector<uint32_t> indices;

    Shape At(Vec3 offset) const;
    Shape Turn(Vec3 degrees) const;
    Shape Turn(Quat rotation) const;
    /// A negative factor mirrors.
    Shape Scale(Vec3 factors) const;
    Shape Scale(float factor) const { return Scale(Vec3(factor)); }
    /// With its mirror image across x = 0.
    Shape Paired() const;
    /// `count` copies spread evenly about the y axis.
    Shape Around(int count) const;
    /// `count` copies, each `step` on from the last.
    Shape Repeat(int count, Vec3 step) const;
    /// Faceted, each face up to `mottle` lighter or darker.
    Shape Flat(float mottle = 0) const;
    /// Faceted, with the corners pushed about by up to `amount`.
    Shape Rough(float amount, uint32_t seed = 0) const;
    /// Shades from its own colour at the bottom to `top`.
    Shape Shade(Rgb top) const;
    /// Opacity from `bottom` to `top`.
    Shape Fade(float bottom, float top) const;
    Shape Glow() const { return With(Finish::Glow); }
    Shape Veil() const { return With(Finish::Veil); }

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape left, const Shape& right) { return std::move(left += right); }

    Extent Bounds() const;
    /// Adds a flat convex face.
    void AddFace(const std::vector<Vec3>& corners, Rgb color);
    void SmoothNormals();

private:
    Shape With(Finish finish) const;
};

/// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis.
Shape Lathe(const std::vector<Vec2>& profile, Rgb color, int sides = 8);
/// Centred on the origin. With no `sides` the detail follows the size.
Shape Ball(Vec3 radii, Rgb color, int sides = 0);
Shape Ball(float radius, Rgb color, int sides = 0);
/// Centred on the origin.
Shape Box(Vec3 size, Rgb color);
// These four stand on the origin.
Shape Block(Vec3 size, Rgb color);
Shape Dome(Vec3 radii, Rgb color, int sides = 10);
Shape Cone(float radius, float height, Rgb color, int sides = 6);
Shape Drum(float radius, float height, Rgb color, int sides = 8);
/// A tapering rod with blunt ends.
Shape Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, Rgb color, int sides = 6);
/// Rods through the points, tapering along the whole length.
Shape Bend(const std::vector<Vec3>& points, float fromRadius, float toRadius, Rgb color);
/// A ring lying about the y axis.
Shape Hoop(float radius, float thickness, Rgb color, int sides = 10);
/// A two-pointed crystal, centred on the origin.
Shape Gem(float radius, float height, Rgb color, int sides = 5);
/// An outline in the xy plane, wholly visible from its middle, given thickness; `ridge` raises the middle of both
/// faces.
Shape Plate(std::vector<Vec2> outline, float thickness, Rgb color, float ridge = 0);
/// A flat polygon facing up.
Shape Patch(float radius, Rgb color, int sides = 6);
/// A flat, see-through ring, densest at `peak` and fading out towards both rims; `arc` degrees of it, centred on +z.
Shape Halo(float inner, float peak, float outer, Rgb color, float arc = 360);

}  // namespace vosk::content
