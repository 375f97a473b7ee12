#include "engine/render/RenderScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowFit.h"
#include "engine/scene/FetchAhead.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

RunState<RenderScene> g_scene;

using Candidate = RenderScene::Candidate;
static_assert(sizeof(Candidate) == 32);

/// A crowd's renderers and their objects lie far apart in memory, and a renderer that is no mesh is reached through its
/// first line. So the loops over them ask for the first lines of such a renderer twice the usual distance ahead, and
/// then, once those have come, for the rest of the one the usual distance ahead, its own lines and the first three of
/// the object that drawing it reads, `objectOf`, which hold what a frame reads of an object: for a skinned mesh its
/// model's object, whose matrix placing reads, and not its own, which placing never reads. A mesh is drawn without
/// its table of methods, so of one only the lines that drawing reads are asked for, from `DrawnLines` on: those that
/// keep its mesh and what its materials make of its items, and for a skinned mesh its last, which holds where placing
/// finds its model's data: read first thing when it is placed, that line would otherwise come in only then, one
/// skinned renderer after another. Always inlined: the compiler takes a function that only asks for memory for one
/// without effects, and drops the call.
template <class List, class RendererOf, class IsMesh, class ObjectOf>
[[gnu::always_inline]] inline void FetchStateAhead(const List& list, size_t at, RendererOf rendererOf, IsMesh isMesh,
                                                   ObjectOf objectOf) {
    constexpr size_t kObjectFrameBytes = 3 * 64;
    constexpr size_t kRendererFrameBytes = std::max(sizeof(Renderer) + 64, sizeof(SkinnedMeshRenderer));
    if (at + 2 * kFetchAhead < list.size() && !isMesh(list[at + 2 * kFetchAhead]))
        FetchAhead(rendererOf(list[at + 2 * kFetchAhead]));
    if (at + kFetchAhead < list.size()) {
        const auto& ahead = list[at + kFetchAhead];
        if (isMesh(ahead)) {
            const auto* const mesh = static_cast<const MeshRenderer*>(rendererOf(ahead));
            FetchLines(mesh->DrawnLines(), MeshRenderer::kDrawnBytes);
        } else {
            FetchLines(rendererOf(ahead), kRendererFrameBytes);
        }
        FetchLines(objectOf(ahead), kObjectFrameBytes);
    }
}

/// What drawing reads besides the candidates: the renderers, and their records for asking ahead, by the candidates'
/// `index`.
struct Drawn {
    std::span<const Candidate> candidates;
    std::span<Renderer* const> renderers;
    std::span<const CullRecord> records;

    const Renderer* RendererOf(uint32_t place) const { return renderers[candidates[place].index]; }
    /// The object whose lines drawing the renderer reads: the source of its bounds, which for a skinned mesh is its
    /// model's object and not its own, or its own object where it has no source.
    const SceneObject* ObjectOf(uint32_t place) const {
        const uint32_t index = candidates[place].index;
        const SceneObject* const source = records[index].boundsSource;
        return source ? source : &renderers[index]->Object();
    }
};

/// For a list of candidates' places: their renderers, whether they are meshes, and the objects that drawing them
/// reads.
auto RendererAt(const Drawn& drawn) {
    return [&drawn](uint32_t place) { return drawn.RendererOf(place); };
}
auto IsMeshAt(const Drawn& drawn) {
    return [&drawn](uint32_t place) { return drawn.candidates[place].isGeometry; };
}
auto DrawnObjectAt(const Drawn& drawn) {
    return [&drawn](uint32_t place) { return drawn.ObjectOf(place); };
}

/// A renderer that culling takes for geometry, which only a mesh is: drawn or bounded through this, it is not asked
/// through its table of methods.
const MeshRenderer& AsMesh(const Renderer& renderer) { return static_cast<const MeshRenderer&>(renderer); }

/// Calls `visit(i, touches)` for each of `count` boxes in their order, `boxOf(i)` the box of the i-th, with the
/// frustum's answer for it; the frustum answers for four at a time.
template <class BoxOf, class Visit>
[[gnu::always_inline]] inline void TestEach(const Frustum& frustum, size_t count, BoxOf boxOf, Visit visit) {
    static const Bounds kNone;
    // Whole groups first, with no question of where the boxes end; then the last few, with empty boxes after them.
    size_t first = 0;
    for (const size_t whole = count & ~size_t{3}; first < whole; first += 4) {
        const Bounds* const boxes[4] = {&boxOf(first), &boxOf(first + 1), &boxOf(first + 2), &boxOf(first + 3)};
        const unsigned touched = frustum.TouchesFour(boxes);
        for (size_t k = 0; k < 4; ++k) visit(first + k, (touched >> k & 1) != 0);
    }
    if (first == count) return;
    const Bounds* boxes[4];
    for (size_t k = 0; k < 4; ++k) boxes[k] = first + k < count ? &boxOf(first + k) : &kNone;
    const unsigned touched = frustum.TouchesFour(boxes);
    for (size_t i = first; i < count; ++i) visit(i, (touched >> (i - first) & 1) != 0);
}

DrawList EmptyList(const Camera& camera) {
    return {.view = camera.ViewMatrix(), .projection = camera.ProjectionMatrix()};
}

/// What a list that held `count` elements in the last frame reserves: a little more, since particles come and go
/// and actors walk into view, and growing by a few elements would copy all the others.
size_t WithRoom(size_t count) { return count + count / 4; }

/// Adds the shadows of the renderers that are out of view, `unseen` by their places among the candidates, but not the
/// renderers themselves. Leaves in `unseen` those whose shadows may fall into view.
void AddUnseenCasters(ViewPlan& view, const Drawn& drawn, std::vector<uint32_t>& unseen,
                      RenderScene::ListSizes& sizes) {
    const std::span<const Candidate> candidates = drawn.candidates;
    const Frustum lit(view.shadows->viewProjection);
    // The casters' list is built in the room the last one left.
    std::vector<DrawItem> seen = std::exchange(view.list.items, std::move(sizes.spareCasters));
    view.list.items.clear();
    view.list.items.reserve(WithRoom(sizes.unseenCasters));
    // Those are found from the candidates alone, and then visited, each asked for ahead.
    size_t kept = 0;
    // A place is moved down only after the group of four that holds it has been answered.
    TestEach(
        lit, unseen.size(), [&](size_t i) -> const Bounds& { return candidates[unseen[i]].bounds; },
        [&](size_t i, bool touches) {
            if (touches) unseen[kept++] = unseen[i];
        });
    unseen.resize(kept);
    for (size_t i = 0; i < unseen.size(); ++i) {
        FetchStateAhead(unseen, i, RendererAt(drawn), IsMeshAt(drawn), DrawnObjectAt(drawn));
        const Candidate& candidate = candidates[unseen[i]];
        const Renderer* const caster = drawn.RendererOf(unseen[i]);
        if (!candidate.isGeometry) {
            if (caster->CastsShadows()) caster->AddTo(view.list, candidate.bounds);
        } else if (AsMesh(*caster).castShadows) {
            AsMesh(*caster).AddMeshTo(view.list, candidate.bounds);
        }
    }
    view.shadows->unseenCasters = std::exchange(view.list.items, std::move(seen));
}

/// Plans `view` afresh in the room its lists had: all that it held before is gone.
void PlanView(const Camera& camera, const Drawn& drawn, const FramePlan& frame, float shadowDistance,
              RenderScene::ListSizes& sizes, ViewPlan& view) {
    const std::span<const Candidate> candidates = drawn.candidates;
    view.list.view = camera.ViewMatrix();
    view.list.projection = camera.ProjectionMatrix();
    view.list.items.clear();
    view.list.matrixRows.clear();
    view.list.quadVertices.clear();
    view.list.billboards.clear();
    view.list.particleClocks.clear();
    view.list.particleMotions.clear();
    view.list.particleRuns.clear();
    view.list.waitingSkins = nullptr;
    view.list.quadMatrix.reset();
    view.clear = camera.clear;
    view.background = ToVec4(camera.background);
    if (view.shadows) {
        if (view.shadows->unseenCasters.capacity() > sizes.spareCasters.capacity())
            sizes.spareCasters = std::move(view.shadows->unseenCasters);
        view.shadows.reset();
    }
    // A view needs about what it needed in the last frame; growing step by step would copy it several times over.
    view.list.items.reserve(WithRoom(sizes.items));
    view.list.matrixRows.reserve(WithRoom(sizes.matrixRows));
    view.list.quadVertices.reserve(WithRoom(sizes.quadVertices));
    view.list.billboards.reserve(WithRoom(sizes.billboards));
    view.list.particleClocks.reserve(WithRoom(sizes.particles));
    view.list.particleMotions.reserve(WithRoom(sizes.particles));
    view.list.particleRuns.reserve(WithRoom(sizes.particleRuns));
    const Frustum frustum(view.list.projection * view.list.view);
    Bounds seen;
    // Culling reads the candidates alone. The renderers that it keeps, which lie far apart in memory, are visited
    // after it, each asked for ahead, as they would not be among the many that culling passes over.
    std::vector<uint32_t>& shown = sizes.shown;
    std::vector<uint32_t>& unseenCasters = sizes.unseen;
    shown.resize(candidates.size());
    unseenCasters.resize(candidates.size());
    size_t shownCount = 0, unseenCount = 0;
    TestEach(
        frustum, candidates.size(), [&](size_t i) -> const Bounds& { return candidates[i].bounds; },
        [&](size_t i, bool touches) {
            const Candidate& candidate = candidates[i];
            if (!camera.ShowsLayer(candidate.layer)) return;
            if (touches) {
                shown[shownCount++] = static_cast<uint32_t>(i);
                if (candidate.isGeometry) seen.Add(candidate.bounds);
            } else if (candidate.mayCastShadows) {
                unseenCasters[unseenCount++] = static_cast<uint32_t>(i);
            }
        });
    shown.resize(shownCount);
    unseenCasters.resize(unseenCount);
    // Each item is named by its renderer's place and its own among the renderer's items, as soon as it is added, while
    // the candidate is at hand.
    auto& names = sizes.order.names;
    // Grown unset, so that sizing it costs nothing; each name is written as its item comes.
    names.resize(std::max(names.capacity(), view.list.items.capacity()));
    size_t named = 0;
    // Emptied first, as a frame that threw while placing left its skins there.
    sizes.waitingSkins.Clear();
    view.list.waitingSkins = &sizes.waitingSkins;
    for (size_t i = 0; i < shown.size(); ++i) {
        FetchStateAhead(shown, i, RendererAt(drawn), IsMeshAt(drawn), DrawnObjectAt(drawn));
        const Candidate& candidate = candidates[shown[i]];
        const Renderer* const renderer = drawn.RendererOf(shown[i]);
        if (candidate.isGeometry) {
            AsMesh(*renderer).AddMeshTo(view.list, candidate.bounds);
        } else if (!candidate.isRough) {
            renderer->AddTo(view.list, candidate.bounds);
        } else {
            renderer->AddToIfTouching(view.list, frustum);
        }
        const size_t end = view.list.items.size();
        if (end > names.size()) names.resize(2 * end);
        const uint32_t name = candidate.index << 8;
        for (uint32_t own = 0; named < end; ++named, own += own < 255) names[named] = name | own;
    }
    names.resize(named);
    WriteWaitingSkins(view.list);
    view.list.waitingSkins = nullptr;
    view.list.Sort(&sizes.order);
    if (shadowDistance > 0 && frame.quality.shadowMapSize > 0 && frame.lighting.shadowStrength > 0 && !seen.IsEmpty()) {
        // Rounded, or the map would change its size with every step of an actor.
        const float floorHeight = std::floor(seen.min.y / 2) * 2;
        view.shadows = FitShadowMap(view.list, frame.lighting.sunDirection, shadowDistance, floorHeight,
                                    frame.quality.shadowMapSize);
        AddUnseenCasters(view, drawn, unseenCasters, sizes);
    }
    sizes.items = view.list.items.size();
    sizes.matrixRows = view.list.matrixRows.size();
    sizes.quadVertices = view.list.quadVertices.size();
    sizes.billboards = view.list.billboards.size();
    sizes.particles = view.list.particleClocks.size();
    sizes.particleRuns = view.list.particleRuns.size();
    sizes.unseenCasters = view.shadows ? view.shadows->unseenCasters.size() : 0;
}

void PlanPostProcessing(const Camera& camera, FramePlan& frame) {
    const auto* blur = camera.postProcessing ? camera.Object().Get<CameraMotionBlur>() : nullptr;
    if (blur && blur->IsRunning() && CameraMotionBlur::Instance)
        frame.motionBlur = CameraMotionBlur::Instance->blurAmount;
    const auto* volume = camera.postProcessing ? camera.Object().GetInChildren<PostProcessVolume>() : nullptr;
    const bool blooms = volume && volume->IsRunning() && volume->profile.hasBloom;
    if (!blooms) return;
    frame.bloom = volume->profile.bloom;
    frame.highDynamicRange = camera.allowHDR;
}

}  // namespace

RenderScene& RenderScene::Get() { return *g_scene; }

bool RenderScene::IsInOverlay(const SceneObject& object) const {
    if (overlayRoots.empty()) return false;
    // One climb for all roots: the chain of parents is what costs, not the few roots.
    for (const SceneObject* ancestor = &object; ancestor; ancestor = ancestor->Parent()) {
        for (const Ref<SceneObject>& root : overlayRoots) {
            if (root.Get() == ancestor) return true;
        }
    }
    return false;
}

namespace {

/// The cameras that draw, in the order they draw, from the last that clears the colours on, into `order`.
void DrawingCameras(const std::vector<Camera*>& cameras, std::vector<const Camera*>& order) {
    order.clear();
    std::copy_if(cameras.begin(), cameras.end(), std::back_inserter(order),
                 [](const Camera* camera) { return camera->draws && !std::isnan(camera->depth); });
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // A camera that clears the colours wipes out all before it.
    const auto last = std::find_if(order.rbegin(), order.rend(),
                                   [](const Camera* camera) { return camera->clear != ClearMode::kDepth; });
    if (last != order.rend()) order.erase(order.begin(), std::prev(last.base()));
}

/// A renderer on a layer that none of the cameras shows is neither drawn nor casts a shadow into their views, so its
/// bounds, which for particles means placing every one, are not worked out.
uint32_t ShownLayers(std::span<const Camera* const> cameras) {
    uint32_t shownLayers = 0;
    for (const Camera* camera : cameras) shownLayers |= camera->cullingMask;
    return shownLayers;
}

/// Plans the frame into `frame`, whose views' lists are filled afresh in the room they had.
void PlanViews(std::span<const Camera* const> order, const Drawn& drawn, const Quality& quality, float shadowDistance,
               std::vector<RenderScene::ListSizes>& lastSizes, FramePlan& frame) {
    frame.quality = quality;
    frame.lighting = CurrentLighting();
    frame.bloom.reset();
    frame.highDynamicRange = false;
    frame.motionBlur = 0;
    if (lastSizes.size() < order.size()) lastSizes.resize(order.size());
    frame.views.resize(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const Camera* camera = order[i];
        PlanView(*camera, drawn, frame, shadowDistance, lastSizes[i], frame.views[i]);
        PlanPostProcessing(*camera, frame);
    }
}

/// The renderer's world bounds, asked of a mesh without reading its first line.
Bounds WorldBoundsOf(const CullRecord& record) {
    return record.isGeometry ? AsMesh(*record.renderer).MeshWorldBounds() : record.renderer->WorldBounds();
}

/// The record's bounds, worked out again when its source has moved or when it has none.
const Bounds& CurrentBounds(CullRecord& record) {
    if (!record.boundsSource) {
        record.bounds = WorldBoundsOf(record);
    } else if (const uint32_t version = record.boundsSource->TransformVersion();
               !record.boundsKnown || record.boundsVersion != version) {
        record.bounds = WorldBoundsOf(record);
        record.boundsVersion = version;
        record.boundsKnown = true;
    }
    return record.bounds;
}

}  // namespace

FramePlan RenderScene::Plan(const Quality& quality, float shadowDistance) const {
    FramePlan frame;
    Plan(quality, shadowDistance, frame);
    return frame;
}

void RenderScene::Plan(const Quality& quality, float shadowDistance, FramePlan& frame) const {
    std::vector<const Camera*>& order = _order;
    DrawingCameras(cameras, order);
    const uint32_t shownLayers = ShownLayers(order);
    // Room for a candidate of every record, kept from frame to frame: each candidate is written whole, in place, and
    // the list is only as long as those written.
    const size_t count = cullRecords.size();
    if (_candidates.size() < count) _candidates.resize(count);
    Candidate* const candidates = _candidates.data();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // The source of a record's bounds is an object that lies far from the records and from the next source; its
        // version lies in the third of the lines that a frame reads of it. Particles are asked for their rough bounds
        // every frame, through the first lines of their renderers.
        if (i + kFetchAhead < count) {
            const CullRecord& ahead = cullRecords[i + kFetchAhead];
            if (const SceneObject* source = ahead.boundsSource) FetchLines(source, 3 * 64);
            if (ahead.hasRoughBounds) FetchAhead(ahead.renderer);
        }
        CullRecord& record = cullRecords[i];
        if (record.overlayCheck != overlayVersion) {
            record.isInOverlay = record.renderer->IsInOverlay(overlayVersion);
            record.overlayCheck = overlayVersion;
        }
        if (record.isInOverlay) continue;
        if (!(shownLayers >> record.layer & 1)) continue;
        // Each field is stored straight into its place: a candidate made aside and copied in would be read back before
        // all its parts had been stored, which costs more than all the rest of the step.
        Candidate& candidate = candidates[kept++];
        candidate.layer = record.layer;
        candidate.index = static_cast<uint32_t>(i);
        // Particles out of view are told apart by their rough bounds, without placing each one.
        if (record.hasRoughBounds) {
            if (const std::optional<Bounds> rough = record.renderer->RoughWorldBounds()) {
                candidate.bounds = *rough;
                candidate.isGeometry = false;
                candidate.mayCastShadows = false;
                candidate.isRough = true;
                continue;
            }
        }
        candidate.bounds = CurrentBounds(record);
        candidate.isGeometry = record.isGeometry;
        candidate.mayCastShadows = record.isGeometry;
        candidate.isRough = false;
    }
    PlanViews(order, {.candidates = {candidates, kept}, .renderers = renderers, .records = cullRecords}, quality,
              shadowDistance, _lastSizes, frame);
}

FramePlan RenderScene::PlanByAsking(const Quality& quality, float shadowDistance) const {
    std::vector<const Camera*> order;
    DrawingCameras(cameras, order);
    const uint32_t shownLayers = ShownLayers(order);
    std::vector<Candidate> candidates;
    for (size_t i = 0, count = renderers.size(); i < count; ++i) {
        FetchStateAhead(
            renderers, i, [](const Renderer* renderer) { return renderer; }, [](const Renderer*) { return false; },
            [](const Renderer* renderer) { return &renderer->Object(); });
        const Renderer* renderer = renderers[i];
        if (renderer->IsInOverlay(overlayVersion)) continue;
        const int layer = renderer->Object().Layer();
        if (!(shownLayers >> layer & 1)) continue;
        if (candidates.empty()) candidates.reserve(renderers.size());
        // As culling takes them: the rough box of one that is drawn by it, where it has one.
        std::optional<Bounds> rough;
        if (renderer->HasRoughBounds() && renderer->IsDrawnByRoughBounds()) rough = renderer->RoughWorldBounds();
        candidates.push_back({rough ? *rough : renderer->WorldBounds(), static_cast<uint32_t>(i),
                              static_cast<uint8_t>(layer), renderer->IsGeometry(), renderer->CastsShadows(), false});
    }
    FramePlan frame;
    PlanViews(order, {.candidates = candidates, .renderers = renderers, .records = cullRecords}, quality,
              shadowDistance, _lastSizes, frame);
    return frame;
}

DrawList RenderScene::PlanList(const Camera& camera, std::span<Renderer* const> renderers) {
    DrawList list = EmptyList(camera);
    for (const Renderer* renderer : renderers) {
        if (renderer->IsRunning()) renderer->AddTo(list, renderer->WorldBounds());
    }
    list.Sort();
    return list;
}

}  // namespace vosk
