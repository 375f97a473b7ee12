/*
 * Turns a picture frame into the quads that show it in a box. BuildSpriteMesh first fits the
 * picture, then slices both axes into three parts and makes a quad of each of the nine cells that
 * has an area. A partly filled sprite sends each cell through AddFilled, which cuts it with lines
 * laid through the whole fitted box, so that the cut runs on unbroken from cell to cell.
 */
#include "widgets/drawing/SpriteMesh.h"

#include <numbers>

namespace vosk {
namespace {

using Polygon = std::vector<QuadVertex>;

/// Where the slices of one axis meet, in the box and in the texture, from left or bottom.
struct Cuts {
    std::array<float, 4> at, uv;
};

Cuts Slice(const SpriteFrame& frame, const Box& box, int axis, bool flip) {
    float low = axis == 0 ? frame.border.left : frame.border.bottom;
    float high = axis == 0 ? frame.border.right : frame.border.top;
    // Texture y runs down while box y runs up, so the vertical axis starts from uvMax.y.
    float from = axis == 0 ? frame.uvMin.x : frame.uvMax.y, to = axis == 0 ? frame.uvMax.x : frame.uvMin.y;
    if (flip) {
        std::swap(low, high);
        std::swap(from, to);
    }
    const float length = box.Size()[axis], min = box.min[axis], max = box.max[axis];
    const float uvPerUnit = (to - from) / (frame.size[axis] + 2 * frame.outset);
    // Borders give way in a box too small for them; without borders the whole picture scales.
    const float scale = low + high > 0 ? std::min(1.0f, length / (low + high)) : length / frame.size[axis];
    const float outset = frame.outset * scale;
    // The outer slices get no length here, so the cells made from them are skipped and one quad
    // remains.
    if (low + high == 0) return {{min - outset, min - outset, max + outset, max + outset}, {from, from, to, to}};
    return {{min - outset, min + low * scale, max - high * scale, max + outset},
            {from, from + (frame.outset + low) * uvPerUnit, to - (frame.outset + high) * uvPerUnit, to}};
}

/// What is left of a convex polygon on the side of a line that `normal` points to.
Polygon Keep(const Polygon& polygon, Vec2 point, Vec2 normal) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const QuadVertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float heightA = glm::dot(a.position - point, normal), heightB = glm::dot(b.position - point, normal);
        if (heightA >= 0) kept.push_back(a);
        // The strict comparison adds no second point where a corner lies exactly on the line.
        // Heights of 3 and -1 put the new point at t = 0.75.
        if (heightA * heightB < 0) {
            const float t = heightA / (heightA - heightB);
            kept.push_back({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), a.color});
        }
    }
    return kept;
}

void AddFan(const Polygon& polygon, std::vector<Quad>& quads) {
    // Each quad covers two triangles of the fan. When a single triangle is left over, its last
    // corner is repeated: five points give 0 1 2 3 and 0 3 4 4. Fewer than three points give
    // nothing.
    for (size_t i = 1; i + 1 < polygon.size(); i += 2) {
        quads.push_back({polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, polygon.size() - 1)]});
    }
}

void AddFilled(const Quad& quad, const Box& box, const SpriteShape& shape, std::vector<Quad>& quads) {
    const Polygon whole(quad.begin(), quad.end());
    const Vec2 filled = box.Size() * shape.amount;
    switch (shape.fill) {
        case Fill::kRight:
            return AddFan(Keep(whole, box.min + filled, {-1, 0}), quads);
        case Fill::kLeft:
            return AddFan(Keep(whole, box.max - filled, {1, 0}), quads);
        case Fill::kUp:
            return AddFan(Keep(whole, box.min + filled, {0, -1}), quads);
        case Fill::kDown:
            return AddFan(Keep(whole, box.max - filled, {0, 1}), quads);
        default:
            break;
    }
    // A sweep is convex only up to half a turn, so the two halves are cut apart.
    const float side = shape.fill == Fill::kClockwise ? 1 : -1;
    const float angle = shape.amount * 2 * std::numbers::pi_v<float>;
    // Points from the centre to the side that the hand has already swept. At a quarter turn
    // clockwise it is (0, 1), which keeps the upper part of the right half; at three quarters it
    // is (0, -1), which keeps the lower part of the left half.
    const Vec2 behindHand(-side * std::cos(angle), std::sin(angle));
    const bool pastHalf = shape.amount > 0.5f;
    if (pastHalf) AddFan(Keep(whole, box.Center(), {side, 0}), quads);
    AddFan(Keep(Keep(whole, box.Center(), {pastHalf ? -side : side, 0}), box.Center(), behindHand), quads);
}

void ApplyFit(Fit fit, SpriteFrame& frame, Box& box) {
    // A picture of 200 by 100 in a box of 100 by 100 has the scales 0.5 and 1. To contain it, the
    // box becomes 100 by 50 about the same centre; to cover, a quarter of the texture's width is
    // cropped at either side.
    const Vec2 scale = box.Size() / frame.size;
    if (fit == Fit::kContain) {
        box = Box{box.Center(), box.Center()}.Grown(frame.size * std::min(scale.x, scale.y) / 2.0f);
    } else if (fit == Fit::kCover) {
        const Vec2 cropped = (frame.uvMax - frame.uvMin) * (1.0f - scale / std::max(scale.x, scale.y)) / 2.0f;
        frame.uvMin += cropped;
        frame.uvMax -= cropped;
    }
}

}  // namespace

Quad MakeQuad(const Box& box, const Box& uv, Rgba8 color) {
    // The corners go round the box in order, which Keep and AddFan rely on when they take the quad
    // as a polygon.
    return {{{box.min, uv.min, color},
             {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, color},
             {box.max, uv.max, color},
             {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, color}}};
}

std::vector<Quad> BuildSpriteMesh(const SpriteFrame& frame, const Box& box, const SpriteShape& shape, Rgba8 color) {
    std::vector<Quad> quads;
    BuildSpriteMesh(frame, box, shape, color, quads);
    return quads;
}

void BuildSpriteMesh(const SpriteFrame& frame, const Box& box, const SpriteShape& shape, Rgba8 color,
                     std::vector<Quad>& quads) {
    quads.clear();
    // The negated comparisons let an amount that is not a number count as partial and then draw
    // nothing.
    const bool isPartial = shape.fill != Fill::kNone && !(shape.amount >= 1);
    // An empty frame must stop here, since the fitting and slicing below divide by its size.
    if (box.IsEmpty() || Box{Vec2(0), frame.size}.IsEmpty() || (isPartial && !(shape.amount > 0))) return;

    SpriteFrame fitted = frame;
    Box area = box;
    ApplyFit(shape.fit, fitted, area);
    const Cuts x = Slice(fitted, area, 0, shape.flipX), y = Slice(fitted, area, 1, shape.flipY);

    quads.reserve(frame.border == Edges{} ? 1 : 9);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Box cell{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            if (cell.IsEmpty()) continue;
            const Quad quad = MakeQuad(cell, {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}}, color);
            if (isPartial) {
                AddFilled(quad, area, shape, quads);
            } else {
                quads.push_back(quad);
            }
        }
    }
}

}  // namespace vosk
