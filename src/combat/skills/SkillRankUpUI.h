#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class PopupSkillRankUpFailedReturnWindowUI;
class SkillRankUpBasicUI;
class Toggle;

/// The promotion window: a shell around its modes. It is not on the window stack.
class SkillRankUpUI : public WindowUI {
    VOSK_COMPONENT(SkillRankUpUI, WindowUI)

public:
    static inline Ref<SkillRankUpUI> Instance;

    void OnCreate() override { SetActive(false); }
    void Show() override;
    void Hide() override;

    Ref<SkillRankUpBasicUI> skillrankupbasicui;
    Ref<PopupSkillRankUpFailedReturnWindowUI> popupSkillRankupfailedwindowui;

private:
    enum class SkillRankUpMode { kNone = -1, kBasic, kSpecial };

    void OnChangeTab();
    void OnClick_Close() { Hide(); }

    /// The special mode has no behaviour of its own.
    Ref<SceneObject> skillrankupspecialui;
    std::vector<Ref<Toggle>> Toggle_Tab;
    SkillRankUpMode _mode = SkillRankUpMode::kNone;
};

}  // namespace vosk
