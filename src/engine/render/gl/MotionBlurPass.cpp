/*
 * Mixes the scene with the previous result, so that older frames fade step by step: at an amount
 * of 0.5 a frame counts for 0.5, then 0.25. Two targets take turns, as one cannot be read while it
 * is drawn to.
 */
#include "engine/render/gl/MotionBlurPass.h"

#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/SurfacePass.h"

namespace vosk::gl {
namespace {

constexpr std::string_view kMixFragment = R"(
uniform sampler2D image, previous;
uniform float amount;
in vec2 point;
out vec4 result;
void main() {
    result = vec4(mix(min(texture(image, point).rgb, 1.0), texture(previous, point).rgb, amount), 1.0);
})";

/// More would keep a frame on the screen for ever.
constexpr float kMostAmount = 0.95f;

}  // namespace

MotionBlurPass::MotionBlurPass() : _mix(kScreenVertex, kMixFragment) {}

const Target& MotionBlurPass::Draw(const Target& scene, glm::ivec2 size, float amount) {
    const int next = 1 - _last;
    const Target* previous = _results[_last].get();
    const Target& result = Target::Ensure(_results[next], {size});
    // The first frame and a change of size have no fitting predecessor, so the trail starts anew.
    const bool continues = _hasLast && previous && previous != &result && previous->AsDestination().size == size;

    _mix.Use();
    _mix.Set("previous", 1);
    _mix.Set("amount", continues ? std::clamp(amount, 0.0f, kMostAmount) : 0.0f);
    glActiveTexture(GL_TEXTURE1);
    // `previous` may be null here, so the scene stands in; at an amount of 0 it adds nothing.
    glBindTexture(GL_TEXTURE_2D, continues ? previous->TextureId() : scene.TextureId());
    glActiveTexture(GL_TEXTURE0);
    result.AsDestination().Bind();
    glBindTexture(GL_TEXTURE_2D, scene.TextureId());
    CoverScreen();

    _last = next;
    _hasLast = true;
    return result;
}

}  // namespace vosk::gl
