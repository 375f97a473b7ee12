#pragma once

#include <memory>

#include "engine/render/FramePlan.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"

namespace vosk::gl {

/// The graphics API behind plain data. It draws with the open window's context, or else opens a hidden one.
class Device {
public:
    enum class Output { kWindow, kPicture };

    /// Throws when there is no OpenGL ES 3.
    Device();
    ~Device();

    /// Whether the processor does the rasterising.
    bool IsSoftware() const;

    /// Whether it had to open a hidden window of its own.
    bool OwnsWindow() const;

    /// Starts a frame.
    void DrawWorld(const FramePlan& plan, Output output, glm::ivec2 size);
    void DrawQuads(const Texture* texture, QuadMode mode, const std::optional<ClipRect>& clip,
                   std::span<const Quad> quads);
    /// Draws a list over the quads so far.
    void DrawOver(const DrawList& list, const Lighting& lighting, const std::optional<ClipRect>& clip);
    void FinishFrame();

    /// See `Painter::BeginLayer`: the quads go into a picture kept for `layer` until `EndLayer`.
    bool BeginLayer(const Texture& layer, glm::ivec2 size);
    void EndLayer();
    bool HasLayer(const Texture& layer) const;

    /// The frame just finished.
    Image ReadPixels() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace vosk::gl
