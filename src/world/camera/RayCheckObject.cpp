/*
 * Remembers the look of each active renderer's materials on creation, then fades them to
 * transparent and back on request. SetAlpha picks the target look and starts one routine per
 * material, which blends the colour over real time.
 */
#include "world/camera/RayCheckObject.h"

#include "engine/render/MeshRenderer.h"
#include "world/actor/Surroundings.h"

namespace vosk {
namespace {

constexpr std::string_view Str_2SideCutOff = "Custom/ZorvGames_2SideCutOff";
constexpr int kAlphaQueue = 3001;

double FadeSeconds(std::string_view parameter) { return surroundings::Parameter(parameter).value_or(0) * 0.001; }

}  // namespace

void RayCheckObject::Declare(ClassInfo&) {}

void RayCheckObject::OnCreate() {
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsActive()) continue;
        for (const MaterialPtr& material : renderer->Materials()) {
            _saveShader.push_back({material, material->GetColor(), material->GetShader(), material->RenderQueue()});
        }
    }
}

void RayCheckObject::SetAlpha(float alpha) {
    // Only a change between faded and opaque counts, so callers may repeat the call every frame
    // without restarting the fade.
    if ((alpha < 1) == _isAlpha) return;
    _isAlpha = alpha < 1;
    StopAllRoutines();
    // Each entry is copied on purpose: the changes below must not reach the saved look, which the
    // way back needs.
    for (ShaderInfo end : _saveShader) {
        // The see-through shader is set before fading out, but on the way back the own shader
        // returns only when the routine ends, so the colour blends while still transparent.
        if (_isAlpha) {
            const bool isCutout = end._shader->name.find(Str_2SideCutOff) != std::string_view::npos;
            end._color.a = alpha;
            end._shader = Shader::Find(isCutout ? "TransparentCutout" : "Transparent");
            end._renderQ = kAlphaQueue + isCutout;
            end.material->SetShader(end._shader);
            end.material->SetRenderQueue(end._renderQ);
        }
        StartRoutine(CorFadeInOut(end, FadeSeconds(_isAlpha ? "StructureFade_MsTime_Out" : "StructureFade_MsTime_In")));
    }
}

Routine RayCheckObject::CorFadeInOut(ShaderInfo end, double seconds) {
    const Vec4 from = ToVec4(end.material->GetColor());
    const double start = Time::RealNow();
    // With zero seconds, as when the parameter is missing, the loop is skipped and the final look
    // is set without a division by zero.
    while (Time::RealNow() - start < seconds) {
        const Vec4 mixed = glm::mix(from, ToVec4(end._color), static_cast<float>((Time::RealNow() - start) / seconds));
        end.material->SetColor(Color{mixed.x, mixed.y, mixed.z, mixed.w});
        co_await NextFrame();
    }
    end.material->SetColor(end._color);
    end.material->SetRenderQueue(end._renderQ);
    end.material->SetShader(end._shader);
}

}  // namespace vosk
