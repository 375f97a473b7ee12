#pragma once

#include <functional>

#include "engine/assets/Bundle.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Window.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Ui.h"
#include "widgets/VisibleWidgets.h"
#include "widgets/Widget.h"

namespace vosk::test {

/// Writes down the handlers that a layout calls.
class Recorder : public Component {
    VOSK_COMPONENT(Recorder, Component)

public:
    void Note(std::string_view what) { _notes += (_notes.empty() ? "" : " ") + std::string(what); }
    void Close() { Note("close"); }
    std::string Take() { return std::exchange(_notes, {}); }

private:
    std::string _notes;
};

inline void Recorder::Declare(ClassInfo& type) { VOSK_METHODS(Note, Close); }

/// An engine for the widgets with their real pieces and theme, on a 1280x720 screen.
class WidgetEngineTest : public EngineTest {
protected:
    template <class... Classes>
    void StartWidgets(Registry registry = {}) {
        Assets::SetPackageFolder(Files::ProgramFolder().parent_path() / "package");
        Screen::SetSize(1280, 720);
        RegisterWidgetFeatures(registry);
        StartEngine<Classes...>(std::move(registry));
    }
};

/// A collected widget below a root, by its path under it.
struct Shown {
    std::string path;
    Affine toCanvas;
    Box clip;
    float alpha;
    int panelDepth, depth;
};

/// What the collection lists below `root`, in its order.
inline std::vector<Shown> ShownBelow(const SceneObject& root) {
    std::vector<Shown> shown;
    for (const VisibleWidget& visible : CollectVisibleWidgets()) {
        const SceneObject& object = visible.widget->Object();
        if (!object.IsWithin(root)) continue;
        shown.push_back({object.Path().substr(root.Path().size()), visible.toCanvas, visible.clip, visible.alpha,
                         visible.panelDepth, visible.depth});
    }
    return shown;
}

inline bool IsNear(Vec2 a, Vec2 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec2(1e-3f))); }

/// Expects what a kept collection gives to be what a fresh one does, but for rounding.
inline void ExpectSame(const std::vector<Shown>& incremental, const std::vector<Shown>& fresh, int step) {
    ASSERT_EQ(incremental.size(), fresh.size()) << "step " << step;
    for (size_t i = 0; i < fresh.size(); ++i) {
        const Shown &a = incremental[i], &b = fresh[i];
        ASSERT_EQ(a.path, b.path) << "step " << step << ", entry " << i;
        EXPECT_TRUE(IsNear(a.toCanvas.origin, b.toCanvas.origin) && a.toCanvas.xAxis == b.toCanvas.xAxis &&
                    a.toCanvas.yAxis == b.toCanvas.yAxis)
            << "step " << step << ", " << a.path;
        EXPECT_TRUE(IsNear(a.clip.min, b.clip.min) && IsNear(a.clip.max, b.clip.max)) << a.path;
        EXPECT_EQ(std::tuple(a.alpha, a.panelDepth, a.depth), std::tuple(b.alpha, b.panelDepth, b.depth)) << a.path;
    }
}

/// The widgets, with input, and a canvas that notes the handlers its layout calls.
class WidgetTest : public WidgetEngineTest {
protected:
    WidgetTest() {
        Registry registry;
        registry.AddStep(FramePhase::kInput, Input::BeginFrame);
        StartWidgets<Recorder>(std::move(registry));
    }

    /// Loads the elements below a canvas.
    void Show(const std::string& elements) {
        _root = Layouts::LoadText("<Canvas class='Recorder' name='Root'>" + elements + "</Canvas>");
    }
    template <class T = Widget>
    T& Get(std::string_view path) {
        return *Ref<T>(Ref<SceneObject>(_root->Find(path))->Get<T>());
    }
    std::string Notes() { return _root->Get<Recorder>()->Take(); }

    /// Shows `elements`, collects twice, and plays frames 1 to `last` on them, each as `frame` changes the screen
    /// and a collection follows. After each frame that `compares` picks, or every one when it is empty, it shows the
    /// elements anew, plays frames 1 to that one on them, and expects the collection kept through the frames to list
    /// what that fresh one does. With `collectsAgain` the kept screen is collected once more after the fresh one
    /// went, so that the next frame is given in place on an unchanged screen.
    void ExpectFramesAsOnAFreshScreen(const std::string& elements, int last,
                                      const std::function<void(SceneObject& root, int number)>& frame,
                                      const std::function<bool(int number)>& compares = {}, bool collectsAgain = true) {
        Show(elements);
        const Ref<SceneObject> kept = _root;
        CollectVisibleWidgets();
        CollectVisibleWidgets();
        for (int count = 1; count <= last; ++count) {
            frame(*kept, count);
            const std::vector<Shown> incremental = ShownBelow(*kept);
            if (compares && !compares(count)) continue;
            Show(elements);
            for (int number = 1; number <= count; ++number) frame(*_root, number);
            const std::vector<Shown> fresh = ShownBelow(*_root);
            _root->DestroyNow();
            ExpectSame(incremental, fresh, count);
            if (::testing::Test::HasFatalFailure()) return;
            if (collectsAgain) CollectVisibleWidgets();
        }
    }

    /// "left top width height", from the upper left corner of the screen.
    std::string BoxOf(std::string_view path) {
        const Box box = Get(path).CanvasBox();
        const auto whole = [](float value) { return std::lround(value); };
        return fmt::format("{} {} {} {}", whole(box.min.x + float(Screen::Width()) / 2), whole(360 - box.max.y),
                           whole(box.Size().x), whole(box.Size().y));
    }

    Ref<SceneObject> _root;
    Ui ui{[this] { RunFrames(); }};
};

}  // namespace vosk::test
