#pragma once

#include "engine/assets/Bundle.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Window.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Ui.h"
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
