#pragma once

#include <vector>

#include "engine/render/Painter.h"

namespace vosk::test {

/// Keeps the calls that it gets.
class RecordingPainter final : public Painter {
public:
    struct Call {
        const Texture* texture;
        QuadMode mode;
        std::optional<ClipRect> clip;
        std::vector<Quad> quads;
    };

    Vec2 ScreenSize() const override { return {1280, 720}; }
    void SetClip(std::optional<ClipRect> clip) override { _clip = clip; }
    void DrawQuads(const Texture* texture, QuadMode mode, std::span<const Quad> quads) override {
        calls.push_back({texture, mode, _clip, {quads.begin(), quads.end()}});
    }
    std::span<Renderer* const> OverlayRenderers() const override { return {}; }
    void DrawRenderers(const Camera&, std::span<Renderer* const>) override {}

    std::vector<Call> calls;

private:
    std::optional<ClipRect> _clip;
};

}  // namespace vosk::test
