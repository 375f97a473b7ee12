#pragma once

#include "engine/render/FramePlan.h"
#include "engine/scene/SceneObject.h"

namespace vosk {

class Camera;
class Environment;
class Light;
class Renderer;

/// What culling reads of a running renderer, kept in one dense list beside the others so that culling walks that list
/// alone and visits a renderer only when it is drawn. The renderer keeps its record up to date.
struct CullRecord {
    /// The renderer's world bounds, while `boundsSource` keeps the transform version `boundsVersion`.
    Bounds bounds;
    const Renderer* renderer = nullptr;
    /// The object whose transform alone moves the bounds, itself or an ancestor of the renderer's object; null when
    /// the renderer is asked for its bounds every frame.
    const SceneObject* boundsSource = nullptr;
    uint32_t boundsVersion = 0;
    /// The overlay's version for which `isInOverlay` holds; 0 for none.
    uint32_t overlayCheck = 0;
    uint8_t layer = 0;
    bool boundsKnown = false;
    bool isInOverlay = false;
    bool isGeometry = false;
    /// Whether culling first asks for the renderer's rough bounds; never for geometry, whose bounds go into shadows.
    bool hasRoughBounds = false;
};

/// The running components that drawing is about, each list in the order they were enabled. Internal to the renderer.
struct RenderScene {
    static RenderScene& Get();

    /// Culls and sorts what the cameras see. A shadow distance of 0 leaves the shadows out.
    FramePlan Plan(const Quality& quality, float shadowDistance) const;
    /// The same into `frame`, whose lists are emptied and filled again in the room they have: a plan handed back
    /// from frame to frame is planned without asking for memory.
    void Plan(const Quality& quality, float shadowDistance, FramePlan& frame) const;
    /// For the overlay, which chooses its renderers itself.
    static DrawList PlanList(const Camera& camera, std::span<Renderer* const> renderers);
    /// The same frame, culled by asking each renderer rather than reading the records, for its true bounds, or for its
    /// rough box where it is drawn by that; the reference for `Plan`.
    FramePlan PlanByAsking(const Quality& quality, float shadowDistance) const;

    bool IsInOverlay(const SceneObject& object) const;

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Environment*> environments;
    /// In no particular order.
    std::vector<Renderer*> renderers;
    /// One for each of `renderers`, in the same order. Planning a frame brings their bounds up to date.
    mutable std::vector<CullRecord> cullRecords;
    std::vector<Ref<SceneObject>> overlayRoots;
    /// Changes with `overlayRoots`, so that a renderer may keep its answer to `IsInOverlay` until then.
    uint32_t overlayVersion = 1;

    /// How long the lists of a view were in the last frame, by the view's place in the frame.
    struct ListSizes {
        size_t items = 0;
        size_t matrixRows = 0;
        size_t quadVertices = 0;
        size_t billboards = 0;
        size_t particles = 0;
        size_t particleRuns = 0;
        size_t unseenCasters = 0;
        /// What the list's sort left, from which the next frame's starts.
        DrawOrderMemory order;
        /// Room reused from frame to frame: the places among those culled of the renderers in view and of those out
        /// of it that may throw a shadow into it.
        std::vector<uint32_t> shown;
        std::vector<uint32_t> unseen;
        /// The skins of the view's list while its renderers are placed.
        WaitingSkins waitingSkins;
        /// The room of a list of shadows' casters that a plan left, for the next to build its own in.
        std::vector<DrawItem> spareCasters;
    };

    /// What culling reads of a renderer, gathered in one pass, so that a renderer out of view is not visited again.
    /// Only what culling itself reads, in 32 bytes: the renderer, and the object that drawing it reads, are found by
    /// its place among all renderers when it is drawn, so that the walk over all of them reads two to a cache line.
    struct Candidate {
        Bounds bounds;
        /// The renderer's place among all, which names it in `renderers` and `cullRecords`, and its items from frame to
        /// frame for sorting.
        uint32_t index = 0;
        uint8_t layer;
        bool isGeometry;
        /// Whether it may throw a shadow into a view that does not show it; the renderer is asked only when the shadow
        /// falls there.
        bool mayCastShadows;
        /// Whether `bounds` only hold the renderer's bounds: a view that they touch asks for the true ones. Such a
        /// renderer is no geometry and casts no shadow.
        bool isRough = false;
    };

private:
    mutable std::vector<ListSizes> _lastSizes;
    /// Room for the candidates of a frame, reused from frame to frame.
    mutable std::vector<Candidate> _candidates;
    /// The cameras of the frame being planned, in their order, reused from frame to frame.
    mutable std::vector<const Camera*> _order;
};

}  // namespace vosk
