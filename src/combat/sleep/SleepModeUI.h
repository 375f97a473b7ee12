#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class Camera;
class Label;
class UnlockMode;

/// The screen of a game left running: it draws as little as it can and sums up what hunting has brought.
/// Sleep mode runs exactly while it is shown.
class SleepModeUI : public WindowUI {
    VOSK_COMPONENT(SleepModeUI, WindowUI)

public:
    static inline Ref<SleepModeUI> Instance;

    void OnCreate() override { SetActive(false); }
    void OnUpdate() override;
    /// The game does not quit with its sound muted and its drawing dimmed.
    void OnQuit() override { Hide(); }
    void Show() override;
    void Hide() override;

    Ref<UnlockMode> _unlockMode;

private:
    void Mute();
    void DimRendering();
    void RestoreRendering();
    int64_t CalculateAttainedExpAfterSleepMode() const;
    void ShowTime();
    void OnClick_Esc();

    int64_t _startGold = 0, _startExp = 0;
    int _startLevel = 0;
    Ref<Camera> _mainCam;
    uint32_t _cullingMaskBefore = 0;

    Ref<Label> Label_Info_Weight, Label_Info_Gold, Label_Info_Exp, Label_Timer, Label_Date, Label_CurrentTime,
        Label_Column;
    Ref<SceneObject> Label_AutoHunting;
};

}  // namespace vosk
