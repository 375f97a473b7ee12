#pragma once

#include <deque>
#include <vector>

#include "engine/render/Painter.h"
#include "widgets/Geometry.h"

namespace vosk {

/// Gives the picture that drawing in call order would give, in fewer batches: quads join an earlier batch of their
/// texture whenever nothing drawn since then lies under them. Quads that are clipped away are dropped.
class BatchingPainter final : public Painter {
public:
    explicit BatchingPainter(Painter& target) : _target(target), _screen{Vec2(0), target.ScreenSize()} {}

    /// The screen's, also while a layer is drawn.
    Vec2 ScreenSize() const override { return _outside ? _outside->max : _screen.max; }
    void SetClip(std::optional<ClipRect> clip) override { _clip = clip; }
    void DrawQuads(const Texture* texture, QuadMode mode, std::span<const Quad> quads) override;
    std::span<Renderer* const> OverlayRenderers() const override { return _target.OverlayRenderers(); }
    void DrawRenderers(const Camera& camera, std::span<Renderer* const> renderers) override;
    /// What was batched before goes first; within the layer, quads are batched and dropped against its picture.
    bool BeginLayer(const Texture& layer, glm::ivec2 size) override;
    void EndLayer() override;
    bool HasLayer(const Texture& layer) const override { return _target.HasLayer(layer); }

    /// Hands everything collected to the target.
    void Flush();

private:
    struct Batch {
        const Texture* texture;
        QuadMode mode;
        std::optional<ClipRect> clip;
        Box bounds;
        /// One for each call that joined.
        std::vector<Box> parts;
        std::vector<Quad> quads;

        bool Covers(const Box& box) const;
    };

    Batch& BatchFor(const Texture* texture, QuadMode mode, const Box& bounds, const Box& shown);

    Painter& _target;
    Box _screen;
    /// The screen's, while a layer is drawn.
    std::optional<Box> _outside;
    std::optional<ClipRect> _clip;
    /// A deque, since a batch would be copied whole when a vector grew: its points' copies may throw.
    std::deque<Batch> _batches;
};

}  // namespace vosk
