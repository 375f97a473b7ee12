#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/Mesh.h"

namespace vosk {

class Camera;
class Renderer;
class Texture;

/// Positions are in pixels from the lower left of the screen; uv (0, 0) is the top left of the texture.
struct QuadVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Rgba8 color{255};
};

/// Four corners in order around the edge, in either direction. A triangle repeats its last corner.
using Quad = std::array<QuadVertex, 4>;

enum class QuadMode {
    /// The texture times the corners' colour. A one-channel texture, such as a page of glyphs, is white with that
    /// alpha.
    kNormal,
    kGrey,
    kAdditive,
    /// For a layer's picture, whose colours are already multiplied by their alpha.
    kPremultiplied,
};

/// In pixels from the lower left of the screen.
struct ClipRect {
    Vec2 min{0};
    Vec2 max{0};

    bool operator==(const ClipRect&) const = default;
};

/// Draws over the finished world, in the order of the calls. Neighbouring quads that share texture, mode and clip
/// rectangle become one batch.
class Painter {
public:
    virtual ~Painter() = default;

    /// In pixels.
    virtual Vec2 ScreenSize() const = 0;

    /// Applies to everything drawn afterwards.
    virtual void SetClip(std::optional<ClipRect> clip) = 0;

    /// With no texture the quads are plain colour. The texture must live until the frame is drawn.
    virtual void DrawQuads(const Texture* texture, QuadMode mode, std::span<const Quad> quads) = 0;

    /// The active, enabled renderers below the overlay roots. No camera draws them: the overlay places them.
    virtual std::span<Renderer* const> OverlayRenderers() const = 0;

    /// Draws models, particles and lines as `camera` sees them, in studio light and with a fresh depth buffer.
    virtual void DrawRenderers(const Camera& camera, std::span<Renderer* const> renderers) = 0;

    /// Sends the quads drawn until `EndLayer` into a picture of `size` pixels that starts clear, instead of the
    /// screen; positions and clips count from its lower left. The picture is kept for `layer`, a texture of no pixels
    /// that stands for it: drawn with `kPremultiplied` it gives what the quads would have given on the screen. It stays
    /// until it is drawn anew or `layer` is dropped. False, and nothing changes, where the painter keeps no pictures,
    /// within another layer, or beyond the size that it can keep.
    virtual bool BeginLayer(const Texture& /*layer*/, glm::ivec2 /*size*/) { return false; }
    virtual void EndLayer() {}
    /// Whether it still keeps a picture for `layer`.
    virtual bool HasLayer(const Texture& /*layer*/) const { return false; }
};

}  // namespace vosk
