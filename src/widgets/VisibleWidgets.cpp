#include "widgets/VisibleWidgets.h"

#include "platform/RunState.h"
#include "widgets/Canvas.h"

namespace vosk {
namespace {

/// Shadows and glows reach this far beyond a widget's box.
constexpr float kOverhang = 32;

RunState<std::vector<VisibleWidget>> visible, sorted;
RunState<bool> isPassRequested;

/// Beyond this many distinct depths a comparison sort is quicker than counting them.
constexpr size_t kMostCountedDepths = 32;

using DepthKey = std::pair<int, int>;

DepthKey KeyOf(const VisibleWidget& widget) { return {widget.panelDepth, widget.depth}; }

/// Orders the list by panel depth, then depth, keeping tree order among equals, as a stable sort does. A screen has
/// few distinct depths, so they are counted rather than compared.
void SortBackToFront(std::vector<VisibleWidget>& list) {
    const auto isBefore = [](const VisibleWidget& a, const VisibleWidget& b) { return KeyOf(a) < KeyOf(b); };
    if (std::is_sorted(list.begin(), list.end(), isBefore)) return;
    struct Bucket {
        DepthKey key;
        size_t count;
    };
    std::vector<Bucket> buckets;
    std::vector<uint8_t> bucketOf(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const DepthKey key = KeyOf(list[i]);
        auto bucket = std::ranges::find(buckets, key, &Bucket::key);
        if (bucket == buckets.end()) {
            if (buckets.size() == kMostCountedDepths) return std::stable_sort(list.begin(), list.end(), isBefore);
            bucket = buckets.insert(bucket, {key, 0});
        }
        ++bucket->count;
        bucketOf[i] = static_cast<uint8_t>(bucket - buckets.begin());
    }
    // Each bucket's first place in the sorted list, by the order of the keys.
    std::vector<size_t> order(buckets.size()), next(buckets.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::sort(order, [&](size_t a, size_t b) { return buckets[a].key < buckets[b].key; });
    size_t place = 0;
    for (const size_t bucket : order) {
        next[bucket] = place;
        place += buckets[bucket].count;
    }
    std::vector<VisibleWidget>& out = *sorted;
    out.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) out[next[bucketOf[i]]++] = list[i];
    list.swap(out);
}

Affine LocalTransform(const SceneObject& object) {
    const Vec3 scale = object.LocalScale();
    const Quat rotation = object.LocalRotation();
    if (rotation.w == 1) return {{scale.x, 0}, {0, scale.y}, Vec2(object.LocalPosition())};
    return {Vec2(rotation * Vec3(scale.x, 0, 0)), Vec2(rotation * Vec3(0, scale.y, 0)), Vec2(object.LocalPosition())};
}

void VisitObject(const SceneObject& object, VisibleWidget state, std::vector<VisibleWidget>& list);

void VisitWidget(Widget& widget, VisibleWidget state, std::vector<VisibleWidget>& list) {
    widget.ArrangeIfNeeded();
    state.widget = &widget;
    state.alpha *= widget.Alpha() * widget.Fade();
    state.depth += widget.Depth();
    if (const std::optional<int> depth = widget.PanelDepth()) {
        state.panelDepth = *depth;
        state.depth = 0;
    }
    const Box bounds = state.toCanvas.Apply(widget.LocalBox());
    if (bounds.Grown(Vec2(kOverhang)).Overlaps(state.clip)) list.push_back(state);
    if (widget.Object().Children().empty()) return;
    if (widget.Clips()) state.clip = state.clip.Intersection(bounds);
    if (state.clip.IsEmpty()) return;
    const Box reach = state.toCanvas.Inverse().Apply(state.clip.Grown(Vec2(kOverhang)));
    for (const SceneObject* child : widget.ChildrenWithin(reach)) {
        if (child->IsActive()) VisitObject(*child, state, list);
    }
}

void VisitObject(const SceneObject& object, VisibleWidget state, std::vector<VisibleWidget>& list) {
    state.toCanvas = state.toCanvas * LocalTransform(object);
    if (Widget* widget = Widget::Of(object)) return VisitWidget(*widget, state, list);
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) VisitObject(*child, state, list);
    }
}

}  // namespace

const std::vector<VisibleWidget>& CollectVisibleWidgets() {
    std::vector<VisibleWidget>& list = *visible;
    list.clear();
    Canvas::FitToScreen();
    for (Canvas* canvas : Canvas::All()) {
        canvas->UpdateLayout();
        VisitWidget(*canvas, {.clip = Canvas::Bounds(), .alpha = 1}, list);
    }
    SortBackToFront(list);
    *isPassRequested = false;
    return list;
}

void RequestLayoutPass() { *isPassRequested = true; }

void RunLayoutPass() {
    Canvas::FitToScreen();
    if (*isPassRequested) CollectVisibleWidgets();
}

}  // namespace vosk
