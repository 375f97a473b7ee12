/*
 * Runs the guild exchange and distribution window: it switches between five panels, holds the
 * listings and keeps the red dots. A tab change goes through _tabs to ShowPanel, which hides four
 * panels and shows the fifth, and that panel asks for its own data. Listings are the exception:
 * they are requested and received here, then passed to the buy or register panel according to
 * _curSelectTab. The dots set here also feed the guild window's own dot.
 */
#include "guild/divide/GuildDivideUI.h"

#include "guild/core/Guild.h"
#include "guild/core/GuildUI.h"
#include "guild/divide/GuildDivideMain.h"
#include "guild/divide/GuildDividePopup.h"
#include "guild/divide/GuildDivideRegist.h"
#include "guild/divide/GuildDivideStatementDivide.h"
#include "guild/divide/GuildDivideStatementTrade.h"
#include "guild/divide/GuildDivideTrade.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"
#include "wire/GuildContentMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr std::string_view kTabCaptions[] = {
    "Guild_Distribution_SubTabExchange", "Guild_Distribution_SubTabExchangeRegister", "SL_SettlementHistory",
    "Guild_Distribution_DistributionTab", "Guild_Distribution_DistributionHistoryTab"};
// Captions are matched to tabs by position, so a tab added to the enum without a caption stops the
// build.
static_assert(std::size(kTabCaptions) == GuildDivideUI::kGuildDivide_End);

void FeedGuildTab(bool isLit) {
    if (!GuildUI::Instance) return;
    isLit ? GuildUI::Instance->ShowRedDot(GuildUI::kGuildDivide) : GuildUI::Instance->HideRedDot(GuildUI::kGuildDivide);
}

// Acts only in the pass that fits the panel: a panel to be hidden in the false pass, the one to be
// shown in the true pass. A panel that is not set is passed over.
template <class Panel>
void Switch(const Ref<Panel>& panel, bool isShown, bool isShowPass) {
    if (!panel || isShown != isShowPass) return;
    isShown ? panel->Show() : panel->Hide();
}

}  // namespace

void GuildDivideUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Tab, Label_Tab, Sprite_RedDot, _guildDivideTrade, _guildDivideRegist, _guildDivideMain,
                _guildDivideStatementTrade, _guildDivideStatementDivide);
    VOSK_METHODS(OnChangeTab);
}

GuildDivideUI::GuildDivideUI() : _redDots(Guild_End, &FeedGuildTab) {}

void GuildDivideUI::OnCreate() {
    for (const Ref<Widget>& dot : Sprite_RedDot) dot->SetActive(false);
    _tabs.Bind(
        Toggle_Tab, [this](int tab) { ShowPanel(tab); }, TabBar::Pick::kLastOn);
    VOSK_HANDLE(S2C_GuildItem_Exchange_ListInfo);
    AwakeAddPackets();
}

void GuildDivideUI::OnStart() {
    // Bounded by the labels as well as the tabs, so a layout with fewer labels is accepted.
    for (int tab = 0; tab < std::ssize(Label_Tab) && tab < kGuildDivide_End; ++tab)
        Label_Tab[tab]->SetText(GetText(kTabCaptions[tab]));
}

// Registers the notices through the panels' references, so that they are heard before either panel
// is first shown. Each panel may also do this itself.
void GuildDivideUI::AwakeAddPackets() {
    if (_guildDivideStatementDivide) _guildDivideStatementDivide->AwakeAddPackets();
    if (_guildDivideMain) _guildDivideMain->AwakeAddPackets();
}

void GuildDivideUI::Show() {
    SetActive(true);
    if (GuildDividePopup::Instance) GuildDividePopup::Instance->Hide();
    // A player without a guild counts as a normal member, for whom the distribution tab is hidden.
    const bool isNormalMember = !Guild::Instance || Guild::Instance->_memberType == kGuildNormalMember;
    if (kGuildDivide_Main < std::ssize(Toggle_Tab)) Toggle_Tab[kGuildDivide_Main]->SetActive(!isNormalMember);
    // Each showing starts the sub-tab afresh, so that it asks again and a former guild's listings go.
    _guildItemExchangeInfos.clear();
    _tabs.Forget();
    _curSelectTab = kGuildDivide_None;
    // The tab that was on last may have just had its toggle hidden. A demoted manager who left the
    // window on the distribution tab therefore lands on the buy tab.
    const int tab = _tabs.On();
    if (tab < 0 || !Toggle_Tab[tab]->IsActive()) {
        _tabs.Open(kGuildDivide_Trade);
    } else {
        OnChangeTab();
    }
}

void GuildDivideUI::Hide() { SetActive(false); }

// A sub-tab whose toggle is hidden, as the distribution is after a demotion, changes nothing.
void GuildDivideUI::OnChangeTab() {
    const int tab = _tabs.On();
    if (tab < 0 || !Toggle_Tab[tab]->IsActive()) return;
    _tabs.OnChange();
}

void GuildDivideUI::ShowPanel(int tab) {
    // Set before any panel is shown, because the reply to a listing request goes to the panel that
    // this value names.
    _curSelectTab = static_cast<GuildDivideTab>(tab);
    // The others hide first, so that the shown panel's requests are the last word.
    for (const bool isShowPass : {false, true}) {
        Switch(_guildDivideTrade, tab == kGuildDivide_Trade, isShowPass);
        Switch(_guildDivideRegist, tab == kGuildDivide_Regist, isShowPass);
        Switch(_guildDivideStatementTrade, tab == kGuildDivide_StatementTrade, isShowPass);
        Switch(_guildDivideMain, tab == kGuildDivide_Main, isShowPass);
        Switch(_guildDivideStatementDivide, tab == kGuildDivide_StatementDivide, isShowPass);
    }
}

void GuildDivideUI::Send_C2S_GuildItem_Exchange_ListInfo_Send() {
    // A guild UID below 1 is taken as having no guild, and no listings are requested.
    if (MyCharacterInfo::Instance->_characterInfo._guildUID < 1) return;
    Network::Request(PacketHelper::C2S_GuildItem_Exchange_ListInfo_Send);
}

void GuildDivideUI::Recv_S2C_GuildItem_Exchange_ListInfo(const std::vector<GuildItemExchangeInfo>& list) {
    _guildItemExchangeInfos.clear();
    // Each listing gets its own shared object, so a panel that still holds one keeps it valid
    // after the list here is cleared.
    for (const GuildItemExchangeInfo& info : list)
        _guildItemExchangeInfos.push_back(std::make_shared<GuildItemExchangeInfo>(info));
    // Every tab but the buy tab sends the listings to the register panel, not just the register
    // tab.
    if (_curSelectTab != kGuildDivide_Trade) {
        if (_guildDivideRegist) _guildDivideRegist->UpdateRegistList(_guildItemExchangeInfos);
    } else if (_guildDivideTrade) {
        _guildDivideTrade->UpdateItemList(_guildItemExchangeInfos);
    }
}

void GuildDivideUI::ShowRedDot(GuildDivideRedDotType eType) {
    // The type is used as an index into the dot widgets, so the none value and any type without a
    // widget are ignored, both here and in HideRedDot.
    if (eType <= Guild_None || eType >= std::ssize(Sprite_RedDot)) return;
    Sprite_RedDot[eType]->SetActive(true);
    _redDots.Show(eType);
}

void GuildDivideUI::HideRedDot(GuildDivideRedDotType eType) {
    if (eType <= Guild_None || eType >= std::ssize(Sprite_RedDot)) return;
    Sprite_RedDot[eType]->SetActive(false);
    _redDots.Hide(eType);
}

}  // namespace vosk
