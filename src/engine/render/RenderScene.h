#pragma once

#include "engine/render/FramePlan.h"
#include "engine/scene/SceneObject.h"

namespace vosk {

class Camera;
class Environment;
class Light;
class Renderer;

/// The running components that drawing is about, each list in the order they were enabled. Internal to the renderer.
struct RenderScene {
    static RenderScene& Get();

    /// Culls and sorts what the cameras see. A shadow distance of 0 leaves the shadows out.
    FramePlan Plan(const Quality& quality, float shadowDistance) const;
    /// For the overlay, which chooses its renderers itself.
    static DrawList PlanList(const Camera& camera, std::span<Renderer* const> renderers);

    bool IsInOverlay(const SceneObject& object) const;

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Environment*> environments;
    /// In no particular order.
    std::vector<Renderer*> renderers;
    std::vector<Ref<SceneObject>> overlayRoots;
    /// Changes with `overlayRoots`, so that a renderer may keep its answer to `IsInOverlay` until then.
    uint32_t overlayVersion = 1;

    /// How long the lists of a view were in the last frame, by the view's place in the frame.
    struct ListSizes {
        size_t items = 0;
        size_t matrixRows = 0;
        size_t quadVertices = 0;
        size_t unseenCasters = 0;
        /// The order that the list's sort left, from which the next frame's starts.
        std::vector<uint32_t> order;
    };

private:
    mutable std::vector<ListSizes> _lastSizes;
};

}  // namespace vosk
