#pragma once

#include "ui/shared/RedDotGroup.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Label;
class PVPHistoryUI;
class Sprite;
class Toggle;
class Widget;

/// The player-versus-player window: the history of kills and deaths, the player's honour and the honour ranking. It
/// always opens on the history; its two dots feed the HUD's PVP menu dot, also while it is closed.
class PVPContentsUI : public WindowUI {
    VOSK_COMPONENT(PVPContentsUI, WindowUI)

public:
    enum class TabType { None = -1, History, Fame, Ranking };
    enum class PVPRedDotType { None = -1, History, Honor, End };

    static inline Ref<PVPContentsUI> Instance;

    PVPContentsUI();
    void OnCreate() override;
    void OnStart() override;
    void Show() override;
    void Hide() override;
    /// The buff tooltip closes before the window.
    BackAnswer AnswerBackKey() override;

    void OnClickClose() { Hide(); }
    void OnChangeTab() { _tabs.OnChange(); }
    void OnClickCloseBuff();
    void OnClick_Btn_PVP_Guide();

    /// Lights the window's dot and the HUD's PVP menu dot.
    void ShowRedDot(PVPRedDotType type);
    /// Clears the window's dot, and the HUD's when no dot of the window is left.
    void HideRedDot(PVPRedDotType type);
    bool IsRedDotShown(PVPRedDotType type) const;

    /// The name and options of a buff; nothing without its row.
    void ShowBuffTooltip(int32_t buffID);

    TabType ShownTab() const { return _tabType; }
    PVPHistoryUI& HistoryPanel() const;

    /// The history tab has been shown since the window last closed.
    bool IsView_PVPHistory = false;

private:
    void ShowTab(TabType tab);
    void Recv_S2C_RedDot_Pvp_History();

    TabBar _tabs;
    RedDotGroup _redDots;
    TabType _tabType = TabType::None;

    std::vector<Ref<Label>> Label_Tab_History, Label_Tab_Fame, Label_Tab_RankingFame;
    std::vector<Ref<Widget>> Sprite_RedDot;
    std::vector<Ref<Toggle>> Tab_Type;
    Ref<PVPHistoryUI> PvpHistory;
    Ref<Label> SL_Title, Label_BuffName, Label_BuffInfo;
    Ref<SceneObject> Obj_PopupBuff;
};

}  // namespace vosk
