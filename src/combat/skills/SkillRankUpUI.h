#pragma once

#include "ui/shared/TabBar.h"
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

    void OnCreate() override;
    void Show() override;
    void Hide() override;

    Ref<SkillRankUpBasicUI> skillrankupbasicui;
    Ref<PopupSkillRankUpFailedReturnWindowUI> popupSkillRankupfailedwindowui;

private:
    enum class SkillRankUpMode { kNone = -1, kBasic, kSpecial };

    void OnChangeTab() { _tabs.OnChange(); }
    void ShowMode(SkillRankUpMode mode);
    void OnClick_Close() { Hide(); }

    /// The special mode has no behaviour of its own.
    Ref<SceneObject> skillrankupspecialui;
    std::vector<Ref<Toggle>> Toggle_Tab;
    TabBar _tabs;
};

}  // namespace vosk
