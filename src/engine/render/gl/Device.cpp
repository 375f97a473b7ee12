/*
 * Draws a frame in stages. `DrawWorld` chooses the output and draws the views into it, directly or
 * through intermediate pictures. Quads then gather in the quad pass, which is flushed before the
 * target changes or a list is drawn over them, and `FinishFrame` draws the rest and drops what
 * belongs to dead textures and meshes. The chosen output stays in the state for the later calls,
 * so `DrawWorld` has to come first. Between `BeginLayer` and `EndLayer` the quads go into a
 * layer's own picture instead.
 */
#include "engine/render/gl/Device.h"

#include "engine/render/Texture.h"
#include "engine/render/gl/BloomPass.h"
#include "engine/render/gl/MotionBlurPass.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/SurfacePass.h"
#include "platform/Window.h"

namespace vosk::gl {
namespace {

bool Mentions(GLenum fact, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(fact));
    // `glGetString` gives null on failure, which counts as no mention.
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

// Without a colour the picture stays and just depth and stencil are cleared.
void Clear(std::optional<Vec3> color) {
    if (color) glClearColor(color->r, color->g, color->b, 1);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

struct Device::State {
    // First, so that the context is there for all the others.
    std::unique_ptr<Window> ownWindow =
        Window::Current() ? nullptr : std::make_unique<Window>(Window::Mode::kOffscreen);
    bool software = Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe");
    bool floatTargets = Mentions(GL_EXTENSIONS, "GL_EXT_color_buffer_float");

    // Declared before the passes that are built from it, and so destroyed after them.
    Uploads uploads;
    SurfacePass surfaces{uploads};
    QuadPass quads{uploads};
    std::unique_ptr<BloomPass> bloom;
    std::unique_ptr<MotionBlurPass> motionBlur;
    std::unique_ptr<Target> picture;
    std::unique_ptr<Target> scene;
    std::unique_ptr<Target> multisampled;
    Destination output;
    /// The pictures of the layers, each dropped with its texture.
    struct LayerPicture {
        std::weak_ptr<const Texture> layer;
        std::unique_ptr<Target> target;
    };
    // Keyed by address, which a new texture may reuse, hence the weak pointer in the entry.
    std::unordered_map<const Texture*, LayerPicture> layers;
    /// The picture being drawn, if any.
    const Target* layerTarget = nullptr;
    glm::ivec2 layerSize{0};
    GLint largestTexture = 0;

    void DropUnusedLayers() {
        std::erase_if(layers, [&](const auto& entry) {
            if (!entry.second.layer.expired()) return false;
            // The quad pass was given this target's texture name, so it has to forget it before
            // the target goes.
            quads.DropLayerPicture(entry.first);
            return true;
        });
    }

    void DrawViews(const FramePlan& plan, Destination destination) {
        for (const ViewPlan& view : plan.views) {
            if (view.shadows) surfaces.DrawShadowMap(view.list, *view.shadows, plan.quality);
            // Bound after the shadow map, so that the clear and the view land here whatever target
            // the map used.
            destination.Bind();
            const bool sky = view.clear == ClearMode::kSky;
            // A later view may keep the colours beneath it, but the first has none of this
            // frame's, so it clears them even with `kDepth`.
            const bool keepsColor = view.clear == ClearMode::kDepth && &view != &plan.views.front();
            Clear(keepsColor ? std::nullopt : std::optional(sky ? plan.lighting.skyHorizon : view.background));
            surfaces.Draw(view.list, plan.lighting, view.shadows ? &*view.shadows : nullptr, sky, destination.size);
        }
    }

    void DrawViewsIndirectly(const FramePlan& plan) {
        const int height = std::min(output.size.y, plan.quality.maxHeight);
        // Keeps the output's shape: 2560x1440 with a `maxHeight` of 1080 is drawn at 1920x1080.
        const glm::ivec2 size(std::max(output.size.x * height / output.size.y, 1), height);
        const GLenum format = plan.bloom && plan.highDynamicRange && floatTargets ? GL_RGBA16F : GL_RGBA8;
        GLint mostSamples = 0;
        // OpenGL lists sample counts from the largest down, so asking for one gives the maximum;
        // the zero above stands if there are none.
        glGetInternalformativ(GL_RENDERBUFFER, format, GL_SAMPLES, 1, &mostSamples);
        const int samples = std::min(plan.quality.samples, mostSamples);

        // With multisampling this target just receives the resolved colours and needs no depth of
        // its own.
        const Target& resolved = Target::Ensure(scene, {size, format, samples == 0});
        const Target& canvas = samples ? Target::Ensure(multisampled, {size, format, true, samples}) : resolved;
        DrawViews(plan, canvas.AsDestination());
        // Averages the samples into a texture the passes can read. OpenGL ES wants equal sizes for
        // this, so the scaling waits for the last step.
        if (samples) Blit(canvas.AsDestination(), resolved.AsDestination());

        const Target* picture = &resolved;
        if (plan.motionBlur > 0) {
            if (!motionBlur) motionBlur = std::make_unique<MotionBlurPass>();
            picture = &motionBlur->Draw(resolved, size, plan.motionBlur);
        }
        // Without bloom the blit does the scaling to the output; with it, the bloom pass writes
        // there itself.
        if (!plan.bloom) return Blit(picture->AsDestination(), output);
        if (!bloom) bloom = std::make_unique<BloomPass>();
        bloom->Draw(*picture, *plan.bloom, output);
    }
};

Device::Device() : _state(std::make_unique<State>()) { glDisable(GL_DITHER); }

Device::~Device() = default;

bool Device::IsSoftware() const { return _state->software; }

bool Device::OwnsWindow() const { return _state->ownWindow != nullptr; }

// Any one effect, multisampling or an output taller than `maxHeight` takes the indirect way;
// otherwise the views go straight to the output, which spares a copy.
void Device::DrawWorld(const FramePlan& plan, Output output, glm::ivec2 size) {
    State& state = *_state;
    state.output = output == Output::kWindow ? Destination{0, size}
                                             : Target::Ensure(state.picture, {size, GL_RGBA8, true}).AsDestination();
    ResetState();
    if (plan.views.empty()) {
        state.output.Bind();
        Clear(Vec3(0));
    } else if (plan.bloom || plan.motionBlur > 0 || plan.quality.samples > 0 || size.y > plan.quality.maxHeight) {
        state.DrawViewsIndirectly(plan);
    } else {
        state.DrawViews(plan, state.output);
    }
    // The indirect way leaves other framebuffers bound along the way, and the quads that follow
    // belong on the output.
    state.output.Bind();
}

void Device::DrawQuads(const Texture* texture, QuadMode mode, const std::optional<ClipRect>& clip,
                       std::span<const Quad> quads) {
    State& state = *_state;
    if (!state.layerTarget) return state.quads.Add(texture, mode, clip, quads);
    // A layer's picture is kept upside down, so that its first row is its top, as with every other texture.
    const float height = static_cast<float>(state.layerSize.y);
    std::vector<Quad> flipped(quads.begin(), quads.end());
    for (Quad& quad : flipped) {
        // In a layer 100 high, y = 10 becomes 90.
        for (QuadVertex& corner : quad) corner.position.y = height - corner.position.y;
    }
    std::optional<ClipRect> flippedClip = clip;
    // Mirroring swaps the edges: a clip from y = 10 to 30 in a height of 100 becomes 70 to 90, so
    // the new minimum comes from the old maximum.
    if (clip) flippedClip = ClipRect{{clip->min.x, height - clip->max.y}, {clip->max.x, height - clip->min.y}};
    state.quads.Add(texture, mode, flippedClip, flipped);
}

// Layers do not nest. When one is open, or the size is empty or beyond the texture limit, this
// returns false before anything is flushed or bound.
bool Device::BeginLayer(const Texture& layer, glm::ivec2 size) {
    State& state = *_state;
    // Zero means not asked yet; the limit is then kept.
    if (!state.largestTexture) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &state.largestTexture);
    if (state.layerTarget || size.x <= 0 || size.y <= 0 || size.x > state.largestTexture ||
        size.y > state.largestTexture) {
        return false;
    }
    // Quads gathered so far belong to the output and must be drawn while it is still bound.
    state.quads.Flush(state.output.size);
    State::LayerPicture& picture = state.layers[&layer];
    // A texture at an address that a dropped one had is another layer.
    if (picture.layer.expired() || picture.layer.lock().get() != &layer) picture = {layer.weak_from_this(), nullptr};
    const Target& target = Target::Ensure(picture.target, {size, GL_RGBA8});
    // `Ensure` may have replaced the texture the quad pass knew; `EndLayer` hands over the current
    // one once it is drawn.
    state.quads.DropLayerPicture(&layer);
    target.AsDestination().Bind();
    // Transparent, so that untouched parts of the layer hold no colour.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    state.layerTarget = &target;
    state.layerSize = size;
    return true;
}

void Device::EndLayer() {
    State& state = *_state;
    // Lets `FinishFrame` call this whether or not a layer is open.
    if (!state.layerTarget) return;
    state.quads.Flush(state.layerSize, true);
    // The state remembers the target but not its texture, so the entry is found by comparing
    // targets.
    for (const auto& [layer, picture] : state.layers) {
        if (picture.target.get() == state.layerTarget) state.quads.SetLayerPicture(layer, picture.target->TextureId());
    }
    state.layerTarget = nullptr;
    state.output.Bind();
}

// A matching address is not enough: the weak pointer must still lead to this very texture.
bool Device::HasLayer(const Texture& layer) const {
    const auto picture = _state->layers.find(&layer);
    return picture != _state->layers.end() && picture->second.target && !picture->second.layer.expired() &&
           picture->second.layer.lock().get() == &layer;
}

void Device::DrawOver(const DrawList& list, const Lighting& lighting, const std::optional<ClipRect>& clip) {
    if (list.items.empty()) return;
    _state->quads.Flush(_state->output.size);
    // Clears depth but not colour, so the world's depth cannot hide the list. It comes before the
    // scissor, which would limit the clear too.
    Clear(std::nullopt);
    SetScissor(clip);
    _state->surfaces.Draw(list, lighting, nullptr, false, _state->output.size);
    SetScissor({});
}

void Device::FinishFrame() {
    EndLayer();
    _state->quads.Flush(_state->output.size);
    // Dropping waits until the last quads are drawn, as they may still use these copies.
    _state->uploads.DropUnused();
    _state->DropUnusedLayers();
    if (const GLenum error = glGetError())
        throw std::runtime_error(fmt::format("Drawing failed with error {:#x}", error));
}

Image Device::ReadPixels() const {
    Image image(_state->output.size.x, _state->output.size.y);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL gives the bottom row first, so rows swap from the outside in: of five, 0 with 4 and 1
    // with 3, while the middle one stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(image.At(0, y), image.At(0, y) + image.width * 4, image.At(0, image.height - 1 - y));
    }
    return image;
}

}  // namespace vosk::gl
