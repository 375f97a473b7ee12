#include "widgets/VisibleWidgets.h"

#include <chrono>

#include "platform/RunState.h"
#include "widgets/CachedLayer.h"
#include "widgets/Canvas.h"

namespace vosk {
namespace {

/// Shadows and glows reach this far beyond a widget's box.
constexpr float kOverhang = 32;

RunState<std::vector<VisibleWidget>> visible, sorted;
RunState<bool> isPassRequested;
RunState<double> collectionSeconds;

/// What the list was collected from, besides the widgets, whose changes clear `isListCurrent`.
struct Collected {
    bool isListCurrent = false;
    std::vector<Canvas*> canvases;
    Box bounds;
    /// Marks of one period between passes; see `MarkStale`.
    uint32_t epoch = 1;
    bool isCollecting = false;
    /// The widgets that changed while the pass ran, which the next pass must visit again.
    std::vector<Ref<Widget>> changedDuringPass;
    /// What the canvases hold, as each is a piece of it.
    CollectedWidgets top;
};
RunState<Collected> collected;

/// Marks the widget's collection and those of the widgets above it as out of date. A widget marked in this epoch has
/// had its ancestors marked too, so the walk stops there; one marked in an earlier epoch may have been left out of the
/// pass in between while its ancestors were collected anew, so the walk goes on through it.
void MarkStale(Widget& changed) {
    Collected& state = *collected;
    state.isListCurrent = false;
    // One being made has not been collected yet, and may not have its object.
    if (!changed.IsCreated()) return;
    if (state.isCollecting) state.changedDuringPass.emplace_back(changed);
    for (Widget* widget = &changed; widget; widget = widget->ParentWidget()) {
        Widget::CollectionState& collection = widget->Collection();
        if (collection.staleEpoch == state.epoch) return;
        collection.staleEpoch = state.epoch;
        if (collection.kept) collection.kept->isCurrent = false;
    }
}

Widget* NearestWidget(SceneObject* object) {
    for (; object; object = object->Parent()) {
        if (Widget* widget = Widget::Of(*object)) return widget;
    }
    return nullptr;
}

bool IsSameState(const VisibleWidget& a, const VisibleWidget& b) {
    return a.toCanvas.xAxis == b.toCanvas.xAxis && a.toCanvas.yAxis == b.toCanvas.yAxis &&
           a.toCanvas.origin == b.toCanvas.origin && a.clip == b.clip && a.alpha == b.alpha &&
           a.panelDepth == b.panelDepth && a.depth == b.depth;
}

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

void VisitObject(const SceneObject& object, VisibleWidget state, CollectedWidgets& into);
void VisitContent(Widget& widget, VisibleWidget state, CollectedWidgets& into);

/// A widget with children keeps what it found below it, and gives it again, unless it has changed or it shows
/// somewhere else. The list it keeps holds its own entries and those of its leaves; the widgets below it that keep
/// theirs are pieces of it.
void VisitWidget(Widget& widget, VisibleWidget state, CollectedWidgets& into) {
    state.widget = &widget;
    if (widget.Object().Children().empty()) return VisitContent(widget, state, into);
    Widget::CollectionState& collection = widget.Collection();
    if (!collection.kept) collection.kept = std::make_unique<CollectedWidgets>();
    CollectedWidgets& kept = *collection.kept;
    if (!kept.isCurrent || !IsSameState(kept.state, state)) {
        kept.state = state;
        kept.list.clear();
        kept.pieces.clear();
        VisitContent(widget, state, kept);
        kept.isCurrent = true;
        collection.staleEpoch = 0;
    }
    into.pieces.push_back({into.list.size(), &widget});
}

void VisitContent(Widget& widget, VisibleWidget state, CollectedWidgets& into) {
    std::vector<VisibleWidget>& list = into.list;
    widget.ArrangeIfNeeded();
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
        if (child->IsActive()) VisitObject(*child, state, into);
    }
}

void VisitObject(const SceneObject& object, VisibleWidget state, CollectedWidgets& into) {
    state.toCanvas = state.toCanvas * LocalTransform(object);
    if (Widget* widget = Widget::Of(object)) return VisitWidget(*widget, state, into);
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) VisitObject(*child, state, into);
    }
}

/// As `VisitContent` and `VisitObject` do, with nothing kept.
void ListBelow(const SceneObject& object, VisibleWidget state, std::vector<VisibleWidget>& list) {
    state.toCanvas = state.toCanvas * LocalTransform(object);
    Widget* widget = Widget::Of(object);
    if (widget) {
        state.widget = widget;
        widget->ArrangeIfNeeded();
        state.alpha *= widget->Alpha() * widget->Fade();
        state.depth += widget->Depth();
        if (const std::optional<int> depth = widget->PanelDepth()) {
            state.panelDepth = *depth;
            state.depth = 0;
        }
        const Box bounds = state.toCanvas.Apply(widget->LocalBox());
        if (bounds.Grown(Vec2(kOverhang)).Overlaps(state.clip)) list.push_back(state);
        if (object.Children().empty()) return;
        if (widget->Clips()) state.clip = state.clip.Intersection(bounds);
        if (state.clip.IsEmpty()) return;
    }
    const std::span<SceneObject* const> children =
        widget ? widget->ChildrenWithin(state.toCanvas.Inverse().Apply(state.clip.Grown(Vec2(kOverhang))))
               : object.Children();
    for (const SceneObject* child : children) {
        if (child->IsActive()) ListBelow(*child, state, list);
    }
}

/// Puts the pieces together in tree order.
void Assemble(const CollectedWidgets& collected, std::vector<VisibleWidget>& list) {
    size_t taken = 0;
    for (const CollectedWidgets::Piece& piece : collected.pieces) {
        list.insert(list.end(), collected.list.begin() + taken, collected.list.begin() + piece.before);
        taken = piece.before;
        Assemble(*piece.widget->Collection().kept, list);
    }
    list.insert(list.end(), collected.list.begin() + taken, collected.list.end());
}

}  // namespace

const std::vector<VisibleWidget>& CollectVisibleWidgets() {
    std::vector<VisibleWidget>& list = *visible;
    Canvas::FitToScreen();
    for (Canvas* canvas : Canvas::All()) canvas->UpdateLayout();
    *isPassRequested = false;
    Collected& from = *collected;
    if (from.isListCurrent && from.canvases == Canvas::All() && from.bounds == Canvas::Bounds()) return list;

    const auto begun = std::chrono::steady_clock::now();
    from.isListCurrent = true;
    from.canvases = Canvas::All();
    from.bounds = Canvas::Bounds();
    ++from.epoch;
    from.isCollecting = true;
    from.top.list.clear();
    from.top.pieces.clear();
    for (Canvas* canvas : Canvas::All()) VisitWidget(*canvas, {.clip = Canvas::Bounds(), .alpha = 1}, from.top);
    from.isCollecting = false;
    list.clear();
    Assemble(from.top, list);
    SortBackToFront(list);

    // What changed while the widgets were visited, as they laid out, is visited again next time.
    if (!from.changedDuringPass.empty()) {
        ++from.epoch;
        for (const Ref<Widget>& changed : std::exchange(from.changedDuringPass, {})) {
            if (changed) MarkStale(*changed);
        }
    }
    *collectionSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    return list;
}

double CollectionSeconds() { return *collectionSeconds; }

void CollectBelow(const VisibleWidget& shown, const Box& clip, std::vector<VisibleWidget>& list) {
    VisibleWidget state = shown;
    state.clip = clip;
    Widget& widget = *shown.widget;
    if (widget.Clips()) state.clip = state.clip.Intersection(state.toCanvas.Apply(widget.LocalBox()));
    if (state.clip.IsEmpty()) return;
    const Box reach = state.toCanvas.Inverse().Apply(state.clip.Grown(Vec2(kOverhang)));
    for (const SceneObject* child : widget.ChildrenWithin(reach)) {
        if (child->IsActive()) ListBelow(*child, state, list);
    }
}

void NoteWidgetChange(Widget& changed) {
    NoteDrawingChange(changed);
    MarkStale(changed);
}

void NoteObjectChange(SceneObject& changed, SceneObject::Change change) {
    // A move shows in the state that the widget above gives it; the widget itself may stay as it is.
    SceneObject* from = change == SceneObject::Change::kMoved ? changed.Parent() : &changed;
    if (Widget* widget = NearestWidget(from)) {
        NoteDrawingChange(*widget);
        MarkStale(*widget);
    } else {
        collected->isListCurrent = false;
    }
}

void NoteWidgetGone() { collected->isListCurrent = false; }

void RequestLayoutPass() { *isPassRequested = true; }

bool IsLayoutPassRequested() { return *isPassRequested; }

void RunLayoutPass() {
    Canvas::FitToScreen();
    if (*isPassRequested) CollectVisibleWidgets();
}

}  // namespace vosk
