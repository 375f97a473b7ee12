#include "widgets/VisibleWidgets.h"

#include "platform/RunState.h"
#include "widgets/Canvas.h"

namespace vosk {
namespace {

/// Shadows and glows reach this far beyond a widget's box.
constexpr float kOverhang = 32;

RunState<std::vector<VisibleWidget>> visible;
RunState<bool> isPassRequested;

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
    std::stable_sort(list.begin(), list.end(), [](const VisibleWidget& a, const VisibleWidget& b) {
        return std::pair(a.panelDepth, a.depth) < std::pair(b.panelDepth, b.depth);
    });
    *isPassRequested = false;
    return list;
}

void RequestLayoutPass() { *isPassRequested = true; }

void RunLayoutPass() {
    Canvas::FitToScreen();
    if (*isPassRequested) CollectVisibleWidgets();
}

}  // namespace vosk
