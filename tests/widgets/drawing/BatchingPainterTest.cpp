/*
 * Feeds the same random overlapping quads to a plain recorder and, through the batching painter,
 * to a second one, then compares what lies at sampled points. Batching may merge calls, but not
 * change which quads cover a point or their order.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/widgets/drawing/RecordingPainter.h"
#include "widgets/drawing/BatchingPainter.h"
#include "widgets/drawing/SpriteMesh.h"

namespace vosk {
namespace {

/// The numbers of the quads that cover a point, in the order in which they are drawn.
std::vector<int> LayersAt(const test::RecordingPainter& painter, Vec2 point) {
    std::vector<int> layers;
    for (const auto& call : painter.calls) {
        // The recorded quads are uncut, so the call's clip is applied here.
        if (call.clip && !Box{call.clip->min, call.clip->max}.Contains(point)) continue;
        for (const Quad& quad : call.quads) {
            if (Box{quad[0].position, quad[2].position}.Contains(point)) layers.push_back(quad[0].color.r);
        }
    }
    return layers;
}

TEST(BatchingPainter, DrawsTheSamePictureInFewerCalls) {
    test::RecordingPainter direct, batched;
    BatchingPainter batches(batched);
    std::mt19937 random(1);
    const std::optional<ClipRect> clips[] = {std::nullopt, ClipRect{{50, 50}, {200, 200}},
                                             ClipRect{{0, 120}, {300, 260}}};
    for (int number = 0; number < 250; ++number) {
        const Vec2 corner{random() % 280, random() % 280};
        // The number, at most 249, fits the 8-bit red channel, from which LayersAt reads it back.
        const Quad quad = MakeQuad({corner, corner + Vec2(static_cast<float>(5 + random() % 40))}, {}, Rgba8(number));
        const auto mode = static_cast<QuadMode>(random() % 3);
        const auto& clip = clips[random() % 3];
        for (Painter* painter : std::initializer_list<Painter*>{&direct, &batches}) {
            painter->SetClip(clip);
            painter->DrawQuads(nullptr, mode, {&quad, 1});
        }
    }
    batches.Flush();

    EXPECT_LT(batched.calls.size(), 60u);
    // Corners are whole numbers, so samples at halves never fall on an edge, and a step of 4 hits
    // even a quad 5 wide.
    for (float y = 0.5f; y < 320; y += 4) {
        for (float x = 0.5f; x < 320; x += 4) ASSERT_EQ(LayersAt(batched, {x, y}), LayersAt(direct, {x, y}));
    }
}

}  // namespace
}  // namespace vosk
