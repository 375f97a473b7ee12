/*
 * Plane geometry for widgets: boxes, the margins around them, and the transforms that carry them
 * between spaces. All are plain values, and the methods return new ones instead of changing their
 * own.
 */
#pragma once

#include <algorithm>

#include "engine/Math.h"

namespace vosk {

/// An upright rectangle in canvas units, y up.
struct Box {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // The negation makes a box with NaN in it count as empty. A box without width is empty as
    // well, though Contains still accepts points on it.
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Box& other) const {
        // Boxes that merely share an edge overlap.
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    // For boxes that lie apart the result has min beyond max, which IsEmpty reports.
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    // Empty boxes are not skipped: a default box pulls the origin into the result.
    Box Union(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Box Grown(Vec2 by) const { return {min - by, max + by}; }
    bool operator==(const Box&) const = default;
};

/// Space around the four sides of a box.
struct Edges {
    float top = 0, right = 0, bottom = 0, left = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    // With y up, the bottom edge moves min and the top edge moves max.
    Box Shrink(const Box& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
    Box Grow(const Box& box) const { return {box.min - Vec2(left, bottom), box.max + Vec2(right, top)}; }
    bool operator==(const Edges&) const = default;
};

/// Scale, rotation and translation in the plane.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

    Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The upright bounds of the transformed box.
    Box Apply(const Box& box) const {
        const Vec2 half = box.Size() * 0.5f;
        // Turned by 90 degrees, a box of 4 by 2 has half 2, 1 and reach 1, 2, so its bounds are 2
        // by 4.
        const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
        const Vec2 center = Apply(box.Center());
        return {center - reach, center + reach};
    }
    // The right-hand transform is applied first, then this one.
    Affine operator*(const Affine& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                Apply(inner.origin)};
    }
    /// A collapsed transform gives NaN, which no box contains.
    Affine Inverse() const {
        const float scale = 1 / (xAxis.x * yAxis.y - xAxis.y * yAxis.x);
        const Vec2 x = Vec2(yAxis.y, -xAxis.y) * scale, y = Vec2(-yAxis.x, xAxis.x) * scale;
        // For scale 2 and origin 10, 0 the inverse has scale 0.5 and origin -5, 0, which takes 14,
        // 0 back to 2, 0.
        return {x, y, -(x * origin.x + y * origin.y)};
    }
};

}  // namespace vosk
