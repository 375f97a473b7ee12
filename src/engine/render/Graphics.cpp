/*
 * Holds the renderer's settings and turns the scene into a finished frame. `RunFrame` and
 * `TakePicture` both go through `Draw`, which makes the device on first use, plans the frame, has
 * the device draw the world, lets the overlay paint over it through a `DevicePainter` and then
 * finishes the frame. The settings only take effect when `PlanFrame` reads them, so a change shows
 * in the next plan.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Environment.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Objects.h"
#include "engine/scene/Guard.h"
#include "platform/Files.h"
#include "platform/RunState.h"
#include "platform/Window.h"

namespace vosk {
namespace {

// Indexed by quality level, so the order must follow the constants in `Graphics`: low, medium,
// high, then sleep, which comes last although it is the cheapest.
constexpr Quality kHardwareLevels[] = {
    {720, 0, 1024, false}, {1440, 4, 2048, true}, {4320, 4, 4096, true}, {360, 0, 0, false}};
// In the same order, but lighter: medium here equals low on hardware, 720 pixels high with a 1024
// shadow map.
constexpr Quality kSoftwareLevels[] = {
    {480, 0, 512, false}, {720, 0, 1024, false}, {1080, 4, 2048, true}, {240, 0, 0, false}};

/// For models among the widgets: from the upper left, over the viewer's shoulder.
const Lighting kStudioLighting{.sunDirection = glm::normalize(Vec3(0.45f, -0.5f, 0.75f)),
                               .sunColor = {0.56f, 0.53f, 0.47f},
                               .ambientSky = {0.66f, 0.68f, 0.74f},
                               .ambientGround = {0.46f, 0.43f, 0.42f}};

struct GraphicsState {
    int qualityLevel = Graphics::kMediumQuality;
    bool shadows = true;
    float shadowDistance = 40;
    std::vector<std::function<void()>> beforeDrawing;
    std::function<void(Painter&)> overlay;
    std::unique_ptr<gl::Device> device;
    int drawCalls = 0;
    /// The last frame's plan, whose lists the next frame's fills again in the room they have.
    FramePlan plan;
};

RunState<GraphicsState> g_state;

// Lives for one call of the overlay. The clip is state: it starts unset and holds for every later
// `DrawQuads` and `DrawRenderers` until it is set again.
class DevicePainter : public Painter {
public:
    explicit DevicePainter(gl::Device& device) : _device(device) {
        const RenderScene& scene = RenderScene::Get();
        std::copy_if(scene.renderers.begin(), scene.renderers.end(), std::back_inserter(_renderers),
                     [](const Renderer* renderer) { return renderer->IsInOverlay(); });
    }

    Vec2 ScreenSize() const override { return Screen::Size(); }
    void SetClip(std::optional<ClipRect> clip) override { _clip = clip; }
    std::span<Renderer* const> OverlayRenderers() const override { return _renderers; }

    void DrawQuads(const Texture* texture, QuadMode mode, std::span<const Quad> quads) override {
        _device.DrawQuads(texture, mode, _clip, quads);
    }

    void DrawRenderers(const Camera& camera, std::span<Renderer* const> renderers) override {
        // Lit by the fixed studio light, so that a model among the widgets looks the same whatever
        // the scene's sun and fog are.
        _device.DrawOver(RenderScene::PlanList(camera, renderers), kStudioLighting, _clip);
    }

    bool BeginLayer(const Texture& layer, glm::ivec2 size) override { return _device.BeginLayer(layer, size); }
    void EndLayer() override { _device.EndLayer(); }
    bool HasLayer(const Texture& layer) const override { return _device.HasLayer(layer); }

private:
    gl::Device& _device;
    std::vector<Renderer*> _renderers;
    std::optional<ClipRect> _clip;
};

gl::Device& Draw(gl::Device::Output output) {
    // Must come before `PlanFrame`, which asks the device whether it is software to choose the
    // quality table.
    if (!g_state->device) g_state->device = std::make_unique<gl::Device>();
    gl::Device& device = *g_state->device;
    // The result is dropped on purpose: it clears what was counted before, so that the count taken
    // at the end covers this frame alone.
    gl::TakeDrawCalls();
    device.DrawWorld(Graphics::PlanFrame(), output, {Screen::Width(), Screen::Height()});
    if (g_state->overlay) {
        DevicePainter painter(device);
        Guarded("Overlay", [&] { g_state->overlay(painter); });
    }
    device.FinishFrame();
    g_state->drawCalls = gl::TakeDrawCalls();
    return device;
}

// The last environment in the list wins. With none, `HasFog` is false and `SetFog` does nothing.
Environment* EnvironmentInForce() {
    const std::vector<Environment*>& environments = RenderScene::Get().environments;
    return environments.empty() ? nullptr : environments.back();
}

}  // namespace

int Graphics::QualityLevel() { return g_state->qualityLevel; }
// The clamp keeps `PlanFrame` within its tables of four: -1 becomes 0, and 7 becomes 3, the sleep
// level rather than the high one.
void Graphics::SetQualityLevel(int level) { g_state->qualityLevel = std::clamp(level, kLowQuality, kSleepQuality); }
bool Graphics::HasShadows() { return g_state->shadows; }
void Graphics::SetShadows(bool on) { g_state->shadows = on; }
float Graphics::ShadowDistance() { return g_state->shadowDistance; }
void Graphics::SetShadowDistance(float distance) { g_state->shadowDistance = distance; }
bool Graphics::HasFog() { return EnvironmentInForce() && EnvironmentInForce()->fog; }

void Graphics::SetFog(bool on) {
    if (Environment* environment = EnvironmentInForce()) environment->fog = on;
}

// True before there is a device, since the first `Draw` makes it. A device that owns its window
// turns this false even while a `Window` is open.
bool Graphics::IsDrawing() { return Window::Current() && !(g_state->device && g_state->device->OwnsWindow()); }

void Graphics::AddBeforeDrawing(std::function<void()> action) { g_state->beforeDrawing.push_back(std::move(action)); }

void Graphics::SetOverlay(std::function<void(Painter&)> paint) { g_state->overlay = std::move(paint); }

void Graphics::AddOverlayRoot(SceneObject& root) {
    std::vector<Ref<SceneObject>>& roots = RenderScene::Get().overlayRoots;
    // Drops roots that are gone and an earlier entry of this one, so adding a root twice leaves it
    // once, at the end.
    std::erase_if(roots, [&](const Ref<SceneObject>& other) { return !other || other.Get() == &root; });
    roots.emplace_back(root);
    ++RenderScene::Get().overlayVersion;
}

Image Graphics::TakePicture() { return Draw(gl::Device::Output::kPicture).ReadPixels(); }

void Graphics::TakePicture(const std::filesystem::path& file) {
    // Drawn and encoded in memory first, so a failure there leaves the file untouched.
    const std::vector<uint8_t> png = TakePicture().EncodePng();
    if (!Files::WriteAtomic(file, {reinterpret_cast<const char*>(png.data()), png.size()})) {
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    }
}

int Graphics::DrawCalls() { return g_state->drawCalls; }

const FramePlan& Graphics::PlanFrame() {
    GraphicsState& state = *g_state;
    // Run ahead of `Plan`, so that what the actions change in the scene is in this frame.
    for (const auto& action : state.beforeDrawing) action();
    const Quality* levels = state.device && state.device->IsSoftware() ? kSoftwareLevels : kHardwareLevels;
    // Switching shadows off passes 0 but keeps the stored distance, so 40 is back when they are
    // switched on again.
    RenderScene::Get().Plan(levels[state.qualityLevel], state.shadows ? state.shadowDistance : 0, state.plan);
    return state.plan;
}

void Graphics::RunFrame() {
    // Ahead of the check, so the notices go out in frames that are not drawn too.
    Renderer::SendVisibilityNotices();
    if (!IsDrawing()) return;
    Draw(gl::Device::Output::kWindow);
    Window::Current()->Present();
}

}  // namespace vosk
