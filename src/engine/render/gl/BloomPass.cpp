/*
 * Draws a halo in three stages: the first program fills a small picture from the scene, the second
 * blurs it back and forth between two targets, and the last reads scene and halo together.
 */
#include "engine/render/gl/BloomPass.h"

#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/SurfacePass.h"

namespace vosk::gl {
namespace {

/// Fixed, so that the halo has the same reach at every resolution.
constexpr int kGlowHeight = 160;

void Filter(const Target& from, Destination to) {
    to.Bind();
    glBindTexture(GL_TEXTURE_2D, from.TextureId());
    CoverScreen();
}

}  // namespace

BloomPass::BloomPass()
    : _bright(kScreenVertex, kBrightFragment),
      _blur(kScreenVertex, kBlurFragment),
      _compose(kScreenVertex, kComposeFragment) {}

void BloomPass::Draw(const Target& scene, const Bloom& bloom, Destination destination) {
    // The width follows the destination's shape: 1920x1080 gives 160 * 1920 / 1080 = 284 texels,
    // and the clamp holds extreme shapes to 1..640.
    const glm::ivec2 size(std::clamp(kGlowHeight * destination.size.x / destination.size.y, 1, 4 * kGlowHeight),
                          kGlowHeight);
    const Vec2 texel = 1.0f / Vec2(size);
    const Target& glow = Target::Ensure(_glow, {size});
    const Target& scratch = Target::Ensure(_scratch, {size});

    _bright.Use();
    _bright.Set("spacing", texel * 0.25f);
    _bright.Set("threshold", bloom.threshold);
    Filter(scene, glow.AsDestination());

    _blur.Use();
    // Sideways into scratch, then upright back, so each round ends in `glow`; the second samples
    // twice as far apart.
    for (const float reach : {1.0f, 2.0f}) {
        _blur.Set("spacing", Vec2(texel.x * reach, 0));
        Filter(glow, scratch.AsDestination());
        _blur.Set("spacing", Vec2(0, texel.y * reach));
        Filter(scratch, glow.AsDestination());
    }

    _compose.Use();
    _compose.Set("glow", 1);
    _compose.Set("intensity", bloom.intensity);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glow.TextureId());
    // `Filter` binds the scene to the active unit, which must be 0 again.
    glActiveTexture(GL_TEXTURE0);
    Filter(scene, destination);
}

}  // namespace vosk::gl
