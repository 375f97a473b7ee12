#include "tests/support/Ui.h"

#include <algorithm>

#include "engine/text/Utf.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Window.h"
#include "widgets/Canvas.h"
#include "widgets/HitBox.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Skin.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "widgets/VisibleWidgets.h"

namespace vosk::test {
namespace {

constexpr float kTolerance = 1;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

void ForEachActive(const std::vector<SceneObject*>& objects, const std::function<void(SceneObject&)>& visit) {
    for (SceneObject* object : objects) {
        if (!object->IsActiveInHierarchy()) continue;
        visit(*object);
        ForEachActive(object->Children(), visit);
    }
}

SceneObject* FindAmong(const std::vector<SceneObject*>& objects, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash), name = step.substr(0, step.find('#'));
    const std::optional<int> wanted = name == step ? std::nullopt : ParseInt(step.substr(name.size() + 1));
    SceneObject* found = nullptr;
    int index = 0;
    ForEachActive(objects, [&](SceneObject& object) {
        if (found || object.Name() != name || (wanted && index++ != *wanted)) return;
        found = slash == path.npos ? &object : FindAmong(object.Children(), path.substr(slash + 1));
    });
    return found;
}

bool IsControl(const SceneObject& object) {
    const HitBox* hitBox = object.Get<HitBox>();
    const auto listens = [](Component* it) {
        return it->IsEnabled() && dynamic_cast<PointerListener*>(it) && !dynamic_cast<Skin*>(it);
    };
    return hitBox && hitBox->IsEnabled() &&
           std::any_of(object.Components().begin(), object.Components().end(), listens);
}

/// The object itself if it takes touches, else the first control below it, else the nearest hit box above it.
SceneObject& TouchedFor(SceneObject& object) {
    if (object.Get<HitBox>()) return object;
    SceneObject* inner = nullptr;
    ForEachActive(object.Children(), [&](SceneObject& child) { inner = inner || !IsControl(child) ? inner : &child; });
    const HitBox* outer = object.GetInParents<HitBox>();
    if (!inner && !outer) Fail("{} takes no touches", object.Path());
    return inner ? *inner : outer->Object();
}

/// A point of the area where a touch goes to the object, as near to the middle as may be.
std::optional<Vec2> Reach(const SceneObject& object, const Box& area) {
    for (const float y : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
            const Vec2 point = area.min + area.Size() * Vec2(x, y);
            const SceneObject* hit = Pointer::Pick(point);
            if (hit == &object || (hit && object.Get<ScrollView>() && hit->IsWithin(object))) return point;
        }
    }
    return std::nullopt;
}

Box TouchArea(Widget& widget) {
    const Affine toCanvas = widget.ToCanvas();
    const HitBox* hitBox = widget.Object().Get<HitBox>();
    return toCanvas.Apply(hitBox ? hitBox->LocalBox() : widget.LocalBox());
}

std::string CoverOf(const Box& area) {
    const SceneObject* cover = Pointer::Pick(area.Center());
    return cover ? cover->Path() : "nothing";
}

void Describe(SceneObject& object, int depth, std::string& out) {
    if (!object.IsActiveInHierarchy()) return;
    out += std::string(depth * 2, ' ') + object.Name();
    if (Widget* widget = Widget::Of(object)) {
        const Box box = widget->CanvasBox();
        const Vec2 center = Canvas::ToScreen(box.Center()), size = box.Size() * Canvas::PixelsPerUnit();
        out += fmt::format(" @{:.0f},{:.0f} {:.0f}x{:.0f}", center.x, center.y, size.x, size.y);
    }
    if (const auto* label = object.Get<Label>()) out += " \"" + Replace(label->PlainText(), "\n", "\\n") + '"';
    if (const auto* sprite = object.Get<Sprite>()) out += " <" + sprite->SpriteName() + '>';
    if (const auto* toggle = object.Get<Toggle>()) out += toggle->Value() ? " on" : " off";
    out += IsControl(object) ? " *\n" : "\n";
    for (SceneObject* child : object.Children()) Describe(*child, depth + 1, out);
}

bool Holds(const Box& outer, const Box& inner) {
    return outer.Grown(Vec2(kTolerance)).Contains(inner.min) && outer.Grown(Vec2(kTolerance)).Contains(inner.max);
}

bool IsClipped(const Widget& widget) {
    const Widget* parent = widget.ParentWidget();
    return parent && (parent->Clips() || IsClipped(*parent));
}

bool SpillsOut(Widget& widget) {
    const Widget* parent = widget.ParentWidget();
    if (!parent || parent->Clips() || parent->GetArrangement().flow == Flow::kStack) return false;
    if (widget.GetPlacement().anchor || widget.Object().Parent() != &parent->Object()) return false;
    const Vec2 position(widget.Object().LocalPosition());
    const Box box{widget.LocalBox().min + position, widget.LocalBox().max + position};
    const Edges& margin = widget.GetPlacement().margin;
    return std::min({margin.top, margin.right, margin.bottom, margin.left}) >= 0 && !Holds(parent->LocalBox(), box);
}

/// The panels below the HUD's hold name plates, which follow the world and belong to no window's layout.
constexpr int kNamePlatePanels = 10, kHudPanelsLast = 80;

bool IsOnNamePlateLayer(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const Widget* widget = Widget::Of(*at);
        if (const std::optional<int> depth = widget ? widget->PanelDepth() : std::nullopt) {
            return *depth < kNamePlatePanels;
        }
    }
    return false;
}

/// The depth the HUD lifts its currency strip and potion slot to, over the windows; the HUD's dialogs stand higher.
constexpr int kHudOverWindowsPanel = 200;

/// A widget of a window that stands in the world all the time, such as the top bar, also where a part of it is lifted
/// over the windows: the outermost panel above it is one of the HUD's, and the nearest one the HUD's or that lift.
bool IsOnHudLayer(const SceneObject& object) {
    std::optional<int> nearest, outermost;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const Widget* widget = Widget::Of(*at);
        if (const std::optional<int> depth = widget ? widget->PanelDepth() : std::nullopt) {
            outermost = depth;
            if (!nearest) nearest = depth;
        }
    }
    const auto inHud = [](int depth) { return depth >= kNamePlatePanels && depth <= kHudPanelsLast; };
    return outermost && inHud(*outermost) && (inHud(*nearest) || *nearest == kHudOverWindowsPanel);
}

/// The HUD's drop-downs, which the player opens and which close as they are used: while open they lie over the world as
/// a window does, so the name plates under them are not the HUD's fault.
constexpr std::string_view kHudDropDowns[] = {"Obj_ExtendMenu"};

bool IsInHudDropDown(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (std::ranges::find(kHudDropDowns, at->Name()) != std::end(kHudDropDowns)) return true;
    }
    return false;
}

/// Reports only the outermost widget that is off the screen.
void CheckOnScreen(SceneObject& object, const std::function<void(const SceneObject&, std::string)>& report) {
    Widget* widget = Widget::Of(object);
    if (!object.IsActive() || (widget && (widget->Alpha() <= 0 || IsClipped(*widget)))) return;
    if (widget && widget->PanelDepth() && IsOnNamePlateLayer(object)) return;
    const bool shows = object.Get<Label>() || object.Get<Sprite>() || IsControl(object);
    if (shows && !Holds(Canvas::Bounds(), widget->CanvasBox())) return report(object, "is off the screen");
    for (SceneObject* child : object.Children()) CheckOnScreen(*child, report);
}

void CheckShown(const VisibleWidget& visible, const std::function<void(const SceneObject&, std::string)>& report) {
    Widget& widget = *visible.widget;
    if (IsOnNamePlateLayer(widget.Object())) return;
    if (std::string fault = widget.Fault(); !fault.empty()) report(widget.Object(), std::move(fault));
    if (SpillsOut(widget)) report(widget.Object(), "spills out of its parent");
    if (!IsControl(widget.Object())) return;
    const Box whole = TouchArea(widget), area = whole.Intersection(visible.clip);
    // What is partly scrolled away can be scrolled back, and a backdrop is there to be covered.
    if (!Holds(area, whole) || Holds(area, Canvas::Bounds())) return;
    if (whole.IsEmpty() || !Reach(widget.Object(), area)) {
        report(widget.Object(), "cannot be tapped; the touch goes to " + CoverOf(area));
    }
}

/// Draws something, or takes touches.
bool Shows(const VisibleWidget& visible) {
    if (visible.alpha <= 0) return false;
    const SceneObject& object = visible.widget->Object();
    if (const auto* label = object.Get<Label>()) return !label->Text().empty();
    return object.Get<Sprite>() || IsControl(object);
}

Box DrawnBox(const VisibleWidget& visible) {
    return visible.toCanvas.Apply(visible.widget->LocalBox()).Intersection(visible.clip);
}

/// More than a hairline of the two boxes is shared.
bool Meets(const Box& one, const Box& other) {
    const Box shared = one.Intersection(other);
    return !shared.IsEmpty() && shared.Size().x > kTolerance && shared.Size().y > kTolerance;
}

/// A backdrop that dims or catches everything is no cover of one thing.
bool IsBackdrop(const VisibleWidget& visible) { return Holds(DrawnBox(visible), Canvas::Bounds()); }

bool IsNamePlate(const VisibleWidget& visible) {
    const auto* label = visible.widget->Object().Get<Label>();
    return label && !label->Text().empty() && Shows(visible) && IsOnNamePlateLayer(visible.widget->Object()) &&
           !IsBackdrop(visible) && Holds(Canvas::Bounds(), DrawnBox(visible));
}

/// A sprite of a window, not of the HUD, drawn over the whole screen.
bool HidesTheWorld(const VisibleWidget& visible) {
    const SceneObject& object = visible.widget->Object();
    return IsBackdrop(visible) && visible.alpha > 0 && object.Get<Sprite>() && !IsOnHudLayer(object);
}

/// Tooltips (210-299) and what lies from the toasts up (700) show for a moment over whatever is there.
bool IsPassing(const VisibleWidget& visible) {
    return (visible.panelDepth >= 210 && visible.panelDepth < 300) || visible.panelDepth >= 700;
}

/// Controls of the window that a widget from elsewhere is drawn over, and widgets of the HUD drawn over name plates.
enum class Covers { kOfControls, kOfPlates };

void CheckCovers(VisibleList drawn, const SceneObject& root, Covers kind,
                 const std::function<void(const SceneObject&, std::string)>& report) {
    for (size_t below = 0; below < drawn.size(); ++below) {
        const VisibleWidget& under = drawn[below];
        const SceneObject& object = under.widget->Object();
        const bool isOwnControl = kind == Covers::kOfControls && object.IsWithin(root) && IsControl(object) &&
                                  !IsOnNamePlateLayer(object) && !IsBackdrop(under);
        if (under.alpha <= 0 || (!isOwnControl && !(kind == Covers::kOfPlates && IsNamePlate(under)))) continue;
        // A window drawn over the whole screen hides the plate, and whatever of the HUD lies between them too.
        if (!isOwnControl && std::any_of(drawn.begin() + static_cast<ptrdiff_t>(below) + 1, drawn.end(),
                                         [](const VisibleWidget& over) { return HidesTheWorld(over); })) {
            continue;
        }
        const Box box = isOwnControl ? TouchArea(*under.widget).Intersection(under.clip) : DrawnBox(under);
        for (size_t above = below + 1; above < drawn.size(); ++above) {
            const VisibleWidget& over = drawn[above];
            const SceneObject& covering = over.widget->Object();
            // Over a control, what belongs to another window; over a plate, whatever of the HUD, since windows and
            // pop-ups may hide the world but the HUD stands in it all the time.
            const bool counts = isOwnControl ? !covering.IsWithin(root) || IsOnNamePlateLayer(covering)
                                             : IsOnHudLayer(covering) && !IsInHudDropDown(covering);
            if (!counts || !Shows(over) || IsBackdrop(over) || !Meets(box, DrawnBox(over))) continue;
            // Tooltips and toasts come and go over whatever is there.
            if (isOwnControl && IsPassing(over)) continue;
            if (isOwnControl) {
                report(under.widget->Object(), "lies under " + over.widget->Object().Path());
            } else {
                report(over.widget->Object(),
                       "covers the name plate \"" + under.widget->Object().Get<Label>()->PlainText() + '"');
            }
            break;
        }
    }
}

}  // namespace

Ui::Target::Target(const Component& component) : _object(&component.Object()) {}

SceneObject& Ui::Target::Resolve() const {
    SceneObject* object = _object ? _object : Find(_path);
    if (!object || !object->IsActiveInHierarchy()) Fail("{} is not shown", _object ? _object->Path() : _path);
    return *object;
}

SceneObject* Ui::Find(std::string_view path) { return FindAmong(SceneObject::Roots(), path); }

std::string Ui::Text(const Target& target) {
    SceneObject& object = target.Resolve();
    if (const auto* field = object.Get<InputField>()) return field->Text();
    std::vector<std::string> lines;
    ForEachActive({&object}, [&](const SceneObject& inner) {
        if (const auto* label = inner.Get<Label>(); label && !label->Text().empty())
            lines.push_back(label->PlainText());
    });
    return Join(lines, "\n");
}

std::string Ui::Tree(const Target& target) {
    std::string out;
    Describe(target.Resolve(), 0, out);
    return out;
}

std::string Ui::Tree() {
    std::string out;
    for (SceneObject* root : SceneObject::Roots()) Describe(*root, 0, out);
    return out;
}

SceneObject& Ui::Wait(std::string_view path, double seconds) {
    for (const double end = Clock::Now() + seconds; !Find(path) && Clock::Now() < end;) _runFrame();
    return Target(std::string(path)).Resolve();
}

Vec2 Ui::PointOf(const Target& target) {
    SceneObject& named = target.Resolve();
    SceneObject& touched = TouchedFor(named);
    // A part of a larger hit box is touched where that part is.
    Widget* part = named.IsWithin(touched) ? Widget::Of(named) : nullptr;
    Widget& widget = part ? *part : *Widget::Of(touched);
    Canvas::FitToScreen();
    Box shown = Canvas::Bounds();
    for (Widget* outer = widget.ParentWidget(); outer; outer = outer->ParentWidget()) {
        if (auto* view = dynamic_cast<ScrollView*>(outer)) view->ScrollIntoView(widget);
    }
    for (Widget* outer = widget.ParentWidget(); outer; outer = outer->ParentWidget()) {
        if (outer->Clips()) shown = shown.Intersection(outer->CanvasBox());
    }
    const Box area = TouchArea(widget).Intersection(shown);
    const std::optional<Vec2> point = Reach(touched, area);
    if (!point) Fail("a touch on {} goes to {}", touched.Path(), CoverOf(area));
    return Canvas::ToScreen(*point);
}

void Ui::RunFor(double seconds) {
    for (const double end = Clock::Now() + seconds - 1e-6; Clock::Now() < end;) _runFrame();
}

void Ui::TapAt(Vec2 point, double seconds) {
    Input::PushTouchDown(0, point);
    _runFrame();
    RunFor(seconds);
    Input::PushTouchUp(0, point);
    _runFrame();
}

void Ui::Hold(const Target& target, double seconds) { TapAt(PointOf(target), seconds); }

void Ui::TapText(std::string_view text) {
    std::vector<SceneObject*> labels;
    ForEachActive(SceneObject::Roots(), [&](SceneObject& object) {
        if (const auto* label = object.Get<Label>(); label && label->PlainText() == text) labels.push_back(&object);
    });
    std::optional<Vec2> point;
    std::string why = fmt::format("no control shows \"{}\"", text);
    for (size_t i = 0; !point && i < labels.size(); ++i) {
        try {
            if (IsControl(TouchedFor(*labels[i]))) point = PointOf(*labels[i]);
        } catch (const std::runtime_error& error) {
            why = error.what();
        }
    }
    if (!point) Fail("{}", why);
    TapAt(*point);
}

void Ui::DragBetween(Vec2 from, Vec2 to) {
    constexpr int kSteps = 8;
    Input::PushTouchDown(0, from);
    _runFrame();
    for (int step = 1; step <= kSteps; ++step) {
        Input::PushTouchMove(0, glm::mix(from, to, float(step) / kSteps));
        _runFrame();
    }
    RunFor(0.3);
    Input::PushTouchUp(0, to);
    _runFrame();
}

void Ui::Drag(const Target& target, Vec2 by) {
    const Vec2 from = PointOf(target);
    DragBetween(from, from + by * Canvas::PixelsPerUnit());
}

void Ui::Type(const Target& target, std::string text) {
    const Ref<InputField> field = target.Resolve().GetInChildren<InputField>();
    if (!field) Fail("{} is no input field", target.Resolve().Path());
    if (InputField::Focused() != field) Tap(*field);
    if (!field || InputField::Focused() != field) Fail("the field did not take the focus");
    if (!field->Text().empty()) Key(KeyCode::End);
    for (size_t left = ToUtf32(field->Text()).size(); left > 0; --left) Key(KeyCode::Backspace);
    Input::PushText(std::move(text));
    _runFrame();
}

void Ui::Key(KeyCode key) {
    for (const bool down : {true, false}) {
        Input::PushKey(key, down);
        _runFrame();
    }
}

std::string Ui::LayoutFaults(const Target& window, const std::function<void()>& runFrame) {
    SceneObject& root = window.Resolve();
    const glm::ivec2 original(Screen::Width(), Screen::Height());
    constexpr std::pair<const char*, int> kShapes[] = {{"4:3", 960}, {"16:9", 1280}, {"21:9", 1680}};
    std::map<std::string, std::vector<std::string_view>> faults;
    const auto reportFor = [&](std::string_view shape) {
        return [&faults, shape](const SceneObject& object, const std::string& fault) {
            std::vector<std::string_view>& shapes = faults[object.Path() + ": " + fault];
            if (shapes.empty() || shapes.back() != shape) shapes.push_back(shape);
        };
    };
    // The window itself, in every shape, before any frame runs: a loading screen may be gone after one.
    for (const auto& [shape, width] : kShapes) {
        const auto report = reportFor(shape);
        Screen::SetSize(width, 720);
        const VisibleList listed = CollectVisibleWidgets();
        const std::vector<VisibleWidget> drawn(listed.begin(), listed.end());
        for (const VisibleWidget& visible : drawn) {
            if (visible.alpha > 0 && visible.widget->Object().IsWithin(root)) CheckShown(visible, report);
        }
        CheckCovers(drawn, root, Covers::kOfControls, report);
        CheckOnScreen(root, report);
    }
    // Name plates stand where the camera put them for the screen's own shape until a frame has run. Once the window
    // is gone, and with it what it hid, the world under the HUD is no longer its concern.
    const Ref<SceneObject> shown(&root);
    for (const auto& [shape, width] : kShapes) {
        if (!runFrame) break;
        Screen::SetSize(width, 720);
        runFrame();
        if (!shown || !shown->IsActiveInHierarchy()) break;
        CheckCovers(CollectVisibleWidgets(), *shown, Covers::kOfPlates, reportFor(shape));
    }
    Screen::SetSize(original.x, original.y);
    if (runFrame) runFrame();
    CollectVisibleWidgets();
    std::string out;
    for (const auto& [fault, shapes] : faults) out += fmt::format("{} ({})\n", fault, fmt::join(shapes, ", "));
    return out;
}

bool Ui::Overlap(const Target& one, const Target& other) {
    CollectVisibleWidgets();
    const auto box = [](const Target& target) {
        Widget* widget = Widget::Of(target.Resolve());
        if (!widget) Fail("{} is no widget", target.Resolve().Path());
        return widget->CanvasBox();
    };
    return box(one).Overlaps(box(other));
}

}  // namespace vosk::test
