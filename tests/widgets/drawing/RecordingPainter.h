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
        /// The layer whose picture it went into, if any.
        const Texture* layer = nullptr;
    };

    Vec2 ScreenSize() const override { return {1280, 720}; }
    void SetClip(std::optional<ClipRect> clip) override { _clip = clip; }
    void DrawQuads(const Texture* texture, QuadMode mode, std::span<const Quad> quads) override {
        calls.push_back({texture, mode, _clip, {quads.begin(), quads.end()}, _layer});
    }
    /// As a renderer would, it takes any layer and keeps its picture, which it does not draw.
    bool BeginLayer(const Texture& layer, glm::ivec2) override {
        if (_layer) return false;
        _layer = &layer;
        return true;
    }
    void EndLayer() override { _layer = nullptr; }
    bool HasLayer(const Texture&) const override { return true; }

    /// Those that went to the screen.
    std::vector<Call> ScreenCalls() const {
        std::vector<Call> screen;
        for (const Call& call : calls) {
            if (!call.layer) screen.push_back(call);
        }
        return screen;
    }
    std::span<Renderer* const> OverlayRenderers() const override { return {}; }
    void DrawRenderers(const Camera&, std::span<Renderer* const>) override {}

    std::vector<Call> calls;

private:
    std::optional<ClipRect> _clip;
    const Texture* _layer = nullptr;
};

}  // namespace vosk::test
