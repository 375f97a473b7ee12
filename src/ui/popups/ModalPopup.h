#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;

using Action = std::function<void()>;

/// What the two modal pop-ups share. Each shows one request at a time: a new one replaces the old with its actions.
/// It hides before an action runs, so the action may show it again. Empty titles and captions get their defaults.
class ModalPopup : public Component {
    VOSK_COMPONENT(ModalPopup, Component)

public:
    void OnCreate() override { Hide(); }
    /// Runs no action.
    void Hide() { SetActive(false); }

    void OnClickConfirm() { HideAndRun(_actionConfirm); }
    void OnClickCancel() { HideAndRun(_actionCancel); }
    void OnClickClose() { Hide(); }

protected:
    /// Shows the content group `kind` alone, and stops whatever the last request left running.
    void Open(int kind, std::string_view title, bool hasCloseButton, Action confirm, Action cancel = {});
    void HideAndRun(Action action);

    Action _actionConfirm, _actionCancel;

private:
    std::vector<Ref<SceneObject>> Obj_Type;
    Ref<SceneObject> Obj_BtnClose;
    Ref<Label> Lab_Title;
};

/// The caption as given, or the system's own for an empty one.
std::string_view ConfirmCaption(std::string_view given);
std::string_view CancelCaption(std::string_view given);

}  // namespace vosk
