/*
 * Runs the window around the three PVP panels: it switches between them by tab, keeps the red dots
 * and shows the buff tooltip. Opening forgets the last tab and opens the history through the tab
 * bar, whose picks arrive in `ShowTab`, where one panel is shown and the others are hidden.
 * `IsView_PVPHistory` is shared between the classes: the history panel sets it when shown, and the
 * honour panel and the closing of this window read it to decide whether the history dot may go
 * out.
 */
#include "social/pvp/PVPContentsUI.h"

#include "combat/settings/NearByTargetSettingUI.h"
#include "engine/text/Utf.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "network/PacketManager.h"
#include "social/pvp/PVPFameUI.h"
#include "social/pvp/PVPHistoryUI.h"
#include "social/pvp/PVPRankingFameUI.h"
#include "social/ranking/RankSlotUI.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuRedDots.h"
#include "ui/settings/GuideAddressTable.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// `None` is -1 and `History` is 0, so `End` equals the number of real dots, which is 2.
constexpr int kRedDotCount = static_cast<int>(PVPContentsUI::PVPRedDotType::End);

/// Only web pages: the address comes from downloaded content, and the web view would open anything else too.
bool IsWebAddress(std::string_view address) {
    const std::string lower = ToLower(address);
    return lower.starts_with("https://") || lower.starts_with("http://");
}

}  // namespace

void PVPContentsUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Tab_History, Label_Tab_Fame, Label_Tab_RankingFame, Sprite_RedDot, Tab_Type, PvpHistory, SL_Title,
                Obj_PopupBuff, Label_BuffName, Label_BuffInfo);
    VOSK_METHODS(OnClickClose, OnChangeTab, OnClickCloseBuff, OnClick_Btn_PVP_Guide);
}

PVPContentsUI::PVPContentsUI() : _redDots(kRedDotCount, MenuDotFeed(MenuRedDotType::kPVP)) {}

void PVPContentsUI::OnCreate() {
    Instance = this;
    ReportMenuDots(MenuRedDotType::kPVP, _redDots);
    for (const Ref<Widget>& dot : Sprite_RedDot) dot->SetActive(false);
    _tabs.Bind(
        Tab_Type, [this](int tab) { ShowTab(static_cast<TabType>(tab)); }, TabBar::Pick::kLastOn);
    // The honour notice is the character data's: it keeps the points and lights the honour dot from there.
    VOSK_HANDLE(S2C_RedDot_Pvp_History);
    SetActive(false);
}

void PVPContentsUI::OnStart() {
    SL_Title->SetText("PVP");
    for (const Ref<Label>& label : Label_Tab_History) label->SetText(GetText("Pvp_MainTab_History"));
    for (const Ref<Label>& label : Label_Tab_Fame) label->SetText(GetText("Pvp_MainTab_Fame"));
    for (const Ref<Label>& label : Label_Tab_RankingFame) label->SetText(GetText("Pvp_MainTab_FameRank"));
}

void PVPContentsUI::Show() {
    WindowUI::Show();
    MyCharacterInfo::Instance->Send_Honor_Info();
    OnClickCloseBuff();
    // `ShowTab` ignores the tab that is already current. Without this reset, reopening on the
    // history would neither show the panel nor ask for a new list.
    _tabType = TabType::None;
    _tabs.Open(static_cast<int>(TabType::History));
    // `Hide` ends the full screen under the same test, so the begin and end calls stay paired as
    // long as the HUD exists throughout.
    if (MainUI::Instance) {
        BeginFullScreen();
        if (NearByTargetSettingUI::Instance) NearByTargetSettingUI::Instance->OnClick_Close();
    }
}

void PVPContentsUI::Hide() {
    WindowUI::Hide();
    if (!MainUI::Instance) return;
    EndFullScreen();
    // The flag must be read before the next line clears it for the next opening.
    if (IsView_PVPHistory) HideRedDot(PVPRedDotType::History);
    IsView_PVPHistory = false;
}

BackAnswer PVPContentsUI::AnswerBackKey() {
    // With the tooltip open, the first press closes it and keeps the window; the next press closes
    // the window.
    if (!Obj_PopupBuff->IsActive()) return BackAnswer::kClose;
    OnClickCloseBuff();
    return BackAnswer::kKeep;
}

void PVPContentsUI::ShowTab(TabType tab) {
    if (tab == _tabType) return;
    _tabType = tab;
    // These two panels are found through their instances and may be missing, hence the null tests
    // below. The history panel is a field of the window.
    PVPFameUI* fame = PVPFameUI::Instance;
    PVPRankingFameUI* ranking = PVPRankingFameUI::Instance;
    switch (tab) {
        case TabType::History:
            // Showing the history also sets `IsView_PVPHistory` and requests the list from the
            // server.
            PvpHistory->Show();
            if (fame) fame->Hide();
            if (ranking) ranking->Hide();
            break;
        case TabType::Fame:
            PvpHistory->Hide();
            if (fame) fame->Show();
            if (ranking) ranking->Hide();
            break;
        case TabType::Ranking:
            PvpHistory->Hide();
            if (fame) fame->Hide();
            if (ranking) ranking->Show();
            break;
        case TabType::None:
            break;
    }
}

void PVPContentsUI::ShowRedDot(PVPRedDotType type) {
    const int dot = static_cast<int>(type);
    // Turns away `None` (-1) and `End` (2), which have no dot.
    if (dot < 0 || dot >= kRedDotCount) return;
    // The scene may hold fewer dot sprites than there are types. The group still counts such a
    // dot, so the HUD's menu dot stays right.
    if (dot < std::ssize(Sprite_RedDot)) Sprite_RedDot[dot]->SetActive(true);
    _redDots.Show(dot);
}

void PVPContentsUI::HideRedDot(PVPRedDotType type) {
    const int dot = static_cast<int>(type);
    if (dot < 0 || dot >= kRedDotCount) return;
    // The same bounds as in `ShowRedDot`: the sprite is optional, the entry in the group is not.
    if (dot < std::ssize(Sprite_RedDot)) Sprite_RedDot[dot]->SetActive(false);
    _redDots.Hide(dot);
}

PVPHistoryUI& PVPContentsUI::HistoryPanel() const { return *PvpHistory; }

bool PVPContentsUI::IsRedDotShown(PVPRedDotType type) const { return _redDots.IsLit(static_cast<int>(type)); }

void PVPContentsUI::Recv_S2C_RedDot_Pvp_History() { ShowRedDot(PVPRedDotType::History); }

void PVPContentsUI::ShowBuffTooltip(int32_t buffID) {
    ShowRankBuffTooltip(buffID, *Label_BuffName, *Label_BuffInfo, *Obj_PopupBuff);
}

void PVPContentsUI::OnClickCloseBuff() { Obj_PopupBuff->SetActive(false); }

void PVPContentsUI::OnClick_Btn_PVP_Guide() {
    const GuideAddressTableData* guide = GuideAddressTable::GetData("PVPGuide");
    // The click does nothing when the guide has no row, its address is not a web page or the
    // platform SDK is not there.
    if (!guide || !IsWebAddress(guide->Address) || !PlatformSdkManager::Instance) return;
    PlatformSdkManager::Instance->ShowWebView(guide->Address, "");
}

}  // namespace vosk
