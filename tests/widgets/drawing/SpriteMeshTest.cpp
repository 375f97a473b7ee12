/*
 * Builds meshes from a plain and a bordered frame and checks positions, areas and texture
 * coordinates. Build supplies the box and colour, and Measure reduces the quads to an area and a
 * centroid, so fills are checked without fixing how the mesh is divided. Here y points up, while v
 * falls from 1 at the lower edge.
 */
#include <gtest/gtest.h>

#include "widgets/drawing/SpriteMesh.h"

namespace vosk {
namespace {

const SpriteFrame kPlain{.size = {20, 10}};
const SpriteFrame kSliced{.size = {20, 20}, .border = {5, 5, 5, 5}};
const Box kSquare{{0, 0}, {100, 100}};

std::vector<Quad> Build(const SpriteFrame& frame, const SpriteShape& shape, const Box& box = kSquare) {
    return BuildSpriteMesh(frame, box, shape, Rgba8(255));
}

/// The area and its centre of gravity.
std::pair<float, Vec2> Measure(const std::vector<Quad>& quads) {
    float area = 0;
    Vec2 moment(0);
    for (const Quad& quad : quads) {
        // Triangles 0-1-2 and 0-2-3 make up the quad, and each centroid counts by its area. An
        // empty mesh would end in 0 / 0, so those are tested with empty() instead.
        for (int i : {1, 2}) {
            const Vec2 a = quad[0].position, b = quad[i].position, c = quad[i + 1].position;
            const float part = std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
            area += part;
            moment += part * (a + b + c) / 3.0f;
        }
    }
    return {area, moment / area};
}

TEST(SpriteMesh, FillsCoverTheirShareOnTheirSide) {
    // Turning fills start at the top: 0.75 clockwise lacks the upper left quarter, so x is (50 -
    // 0.25 * 25) / 0.75 = 58.33.
    const struct {
        Fill fill;
        float amount;
        Vec2 center{};
    } cases[] = {
        {Fill::kRight, 0.3f, {15, 50}},
        {Fill::kLeft, 0.3f, {85, 50}},
        {Fill::kUp, 0.02f, {50, 1}},
        {Fill::kDown, 0.5f, {50, 75}},
        {Fill::kClockwise, 0.25f, {75, 75}},
        {Fill::kClockwise, 0.5f, {75, 50}},
        {Fill::kClockwise, 0.75f, {58.33f, 41.67f}},
        {Fill::kCounterclockwise, 0.125f, {33.33f, 83.33f}},
    };
    for (const auto& [fill, amount, center] : cases) {
        for (const SpriteFrame& frame : {kPlain, kSliced}) {
            const auto [area, actual] = Measure(Build(frame, {fill, amount}));
            EXPECT_NEAR(area, amount * 10000, 1) << static_cast<int>(fill);
            EXPECT_NEAR(glm::distance(actual, center), 0, 0.05) << static_cast<int>(fill);
        }
    }
}

TEST(SpriteMesh, AmountsOutOfRangeAreEmptyOrFull) {
    EXPECT_TRUE(Build(kPlain, {Fill::kClockwise, std::nanf("")}).empty());
    EXPECT_TRUE(Build(kPlain, {Fill::kRight, -1}).empty());
    // Clamped to a full turn; wrapping to 0.3 would give 3000.
    EXPECT_FLOAT_EQ(Measure(Build(kPlain, {Fill::kClockwise, 7.3f})).first, 10000);
}

TEST(SpriteMesh, BordersKeepTheirSizeUntilTheBoxIsTooSmall) {
    const Quad corner = Build(kSliced, {}).front();
    EXPECT_EQ(corner[2].position, Vec2(5, 5));
    EXPECT_EQ(corner[2].uv, Vec2(0.25f, 0.75f));
    // Both 5-unit borders must shrink into 4 units, or the area would exceed 4 * 100.
    EXPECT_FLOAT_EQ(Measure(Build(kSliced, {}, {{0, 0}, {4, 100}})).first, 400);
}

TEST(SpriteMesh, FitsAndFlips) {
    // Contain scales 20x10 by 5, leaving 25 below; cover scales it by 10 to 200x100, so u starts
    // at 50 / 200.
    EXPECT_EQ(Build(kPlain, {.fit = Fit::kContain})[0][0].position, Vec2(0, 25));
    EXPECT_EQ(Build(kPlain, {.fit = Fit::kCover})[0][0].uv, Vec2(0.25f, 1));
    EXPECT_EQ(Build(kPlain, {.flipX = true, .flipY = true})[0][0].uv, Vec2(1, 0));
}

}  // namespace
}  // namespace vosk
