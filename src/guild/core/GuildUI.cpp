/*
 * Drives the guild window from one table of pages, so that a tab's caption, its panel and the
 * conditions for opening it stand together. A toggle reaches OnChangeTab, which may refuse it for
 * the guild's level; otherwise the tab bar takes over and its callback, bound in OnCreate, shows
 * one page and hides the others. Membership and grade decide which toggles are visible and in what
 * order. The guild's state lives in Guild: the window compares its change stamp every late update
 * and starts afresh when the membership differs, while server replies call RedrawForInfo and
 * UpdateTab directly. Red dots have numbers of their own, which are translated to tabs before a
 * widget is touched.
 */
#include "guild/core/GuildUI.h"

#include <fmt/format.h>

#include "combat/settings/NearByTargetSettingUI.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/util/ColorString.h"
#include "guild/buffs/GuildBuffUI.h"
#include "guild/buffs/GuildShopAndBuffUI.h"
#include "guild/core/GuildInfoUI.h"
#include "guild/core/GuildManagementUI.h"
#include "guild/core/GuildMemberList.h"
#include "guild/divide/GuildDivideUI.h"
#include "guild/house/GuildDominion.h"
#include "guild/join/GuildCreateUI.h"
#include "guild/join/GuildRankingUI.h"
#include "guild/join/GuildRecommendUI.h"
#include "guild/join/GuildRequestPresentUI.h"
#include "guild/join/GuildSelectMark.h"
#include "guild/join/PopupGuildMarkChange.h"
#include "guild/quests/GuildQuest.h"
#include "guild/raid/GuildRaidUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuRedDots.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"
#include "wire/GuildMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// One tab of the window: its caption, its page, and who may open it. A page is a panel of the window's tab body with
/// a `Show` and a `Hide` of its own.
struct GuildTabPage {
    // Must equal the entry's place in kPages, because OnChangeTab indexes the table with the
    // toggle's number.
    GuildUI::GuildTabEnum tab;
    std::string_view label;
    void (*show)();
    void (*hide)();
    /// The lowest grade that sees the tab.
    GuildMemberType lowestGrade = kGuildProbationMember;
    /// The game parameter of the guild level that the tab opens at; none when empty.
    std::string_view levelGate = {};
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Each reads Panel::Instance when called, not when the table is built, so a panel
// created later is still found.
template <class Panel>
constexpr GuildTabPage Page(GuildUI::GuildTabEnum tab, std::string_view label, GuildMemberType lowestGrade = {},
                            std::string_view levelGate = {}) {
    return {.tab = tab,
            .label = label,
            .show =
                [] {
                    if (Panel::Instance) Panel::Instance->Show();
                },
            .hide =
                [] {
                    if (Panel::Instance) Panel::Instance->Hide();
                },
            .lowestGrade = lowestGrade,
            .levelGate = levelGate};
}

using enum GuildUI::GuildTabEnum;

/// Every tab, in tab order. A page that is not built yet stays in its place and shows nothing.
constexpr GuildTabPage kPages[] = {
    Page<GuildRecommendUI>(kGuildTab_Recommend, "Guild_MainTab_SubscribeGuild"),
    Page<GuildCreateUI>(kGuildTab_Create, "Guild_MainTab_CreateGuild"),
    Page<GuildRankingUI>(kGuildTab_Ranking, "Guild_MainTab_GuildRank"),
    Page<GuildRequestPresentUI>(kGuildTab_RequestPresent, "Guild_MainTab_GuildApplyStatus"),
    Page<GuildInfoUI>(kGuildTab_Info, "Guild_MainTab_GuildInfo"),
    Page<GuildMemberList>(kGuildTab_Member, "Guild_MainTab_GuildMember"),
    Page<GuildQuest>(kGuildTab_Quest, "Guild_MainTab_GuildQuest"),
    Page<GuildBuffUI>(kGuildTab_Buff, "Guild_MainTab_GuildBuff"),
    Page<GuildShopAndBuffUI>(kGuildTab_ShopAndBuff, "Guild_MainTab_GuildShop"),
    // A probationer does not see the distribution, and a guild below its level may not open it.
    Page<GuildDivideUI>(kGuildTab_Devide, "Guild_MainTab_GuildDistribution", kGuildNormalMember,
                        "Guild_Distribution_Level"),
    Page<GuildDominion>(kGuildTab_Dominion, "Guild_MainTab_GuildHouse"),
    Page<GuildManagementUI>(kGuildTab_Management, "Guild_MainTab_GuildAdmin"),
};
// Checks the count only. Two entries in swapped places would still compile, and OnChangeTab would
// then read the wrong level gate.
static_assert(std::size(kPages) == kGuildTab_End);

/// The strip of a player without a guild, and that of a member, in their order.
constexpr GuildUI::GuildTabEnum kOutsiderStrip[] = {kGuildTab_Recommend, kGuildTab_Create, kGuildTab_Ranking,
                                                    kGuildTab_RequestPresent};
// A tab's position here becomes its sibling index in UpdateTab, so reordering this list reorders
// the strip without touching the enum or kPages.
constexpr GuildUI::GuildTabEnum kMemberStrip[] = {
    kGuildTab_Info,    kGuildTab_Member, kGuildTab_Quest,    kGuildTab_Buff,       kGuildTab_ShopAndBuff,
    kGuildTab_Ranking, kGuildTab_Devide, kGuildTab_Dominion, kGuildTab_Management,
};

}  // namespace

void GuildUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_Guild, Btn_GuildRaid, Toggle_Tab, Label_Tab, GuildTableTabRedDots, Table_Tab, _guildRequestPresentUI,
                _guildInfoUI);
    VOSK_METHODS(OnClick_BtnClose, OnChangeTab, OnClick_GuildRaid);
}

// The ranking tab shows with and without a guild, so its dot counts in both.
GuildUI::GuildUI()
    : _tabRedDots(kGuildTabCount, MenuDotFeed(MenuRedDotType::kGuild), [](int dot) {
          // These are dot numbers, not tab numbers: a member counts dots 3 to 11, an outsider 0 to
          // 3, and ranking is the 3 in both ranges. Membership is asked at each call, so joining
          // or leaving needs no new group.
          return Guild::IsInGuild() ? dot >= kGuildRanking && dot <= kGuildManagement
                                    : dot >= kGuildRequestPresent && dot <= kGuildRanking;
      }) {}

void GuildUI::OnCreate() {
    ReportMenuDots(MenuRedDotType::kGuild, _tabRedDots);
    for (const Ref<Widget>& dot : GuildTableTabRedDots) dot->SetActive(false);
    _tabs.Bind(
        Toggle_Tab, [this](int tab) { ShowTab(tab); }, TabBar::Pick::kLastOn);
    SetActive(false);
}

void GuildUI::OnStart() {
    SL_Guild->SetText(GetText("SL_Guild"));
    for (const GuildTabPage& page : kPages) {
        // The layout may hold fewer labels than there are pages; the surplus pages simply get no
        // caption.
        if (page.tab < std::ssize(Label_Tab)) Label_Tab[page.tab]->SetText(GetText(page.label));
    }
}

// An open window is drawn again for a new membership.
void GuildUI::OnLateUpdate() {
    const Guild* guild = Guild::Instance;
    if (!guild || guild->Stamp() == _drawnStamp) return;
    // Taken before the membership is compared, so a change that leaves the membership alone costs
    // one comparison and not one every frame.
    _drawnStamp = guild->Stamp();
    // This is the character record's uid, which joining and leaving write before they raise the
    // stamp. An ordinary information reply does not touch it, and so does not throw the player
    // back to the first tab.
    const int64_t membership = MyCharacterInfo::Instance ? MyCharacterInfo::Instance->_characterInfo._guildUID : -1;
    if (_drawnMembership != membership) Show();
}

void GuildUI::Show() {
    WindowUI::Show();
    if (PopupGuildMarkChange::Instance) PopupGuildMarkChange::Instance->Hide();
    if (GuildRaidUI::Instance) GuildRaidUI::Instance->Hide();
    UpdateTab();
    // Forgets the tab of the last opening, so that a refused tab cannot fall back to a page of an
    // earlier membership.
    _curSelectTab = -1;
    // The stamp and membership drawn here are recorded so that OnLateUpdate does not open the
    // window a second time for the same state.
    _drawnStamp = Guild::Instance ? Guild::Instance->Stamp() : 0;
    _drawnMembership = MyCharacterInfo::Instance->_characterInfo._guildUID;
    if (!Guild::IsInGuild()) {
        _tabs.Open(kGuildTab_Recommend);
        if (_guildRequestPresentUI && Guild::HasJoinLevel()) {
            _guildRequestPresentUI->Send_C2S_Guild_JoinRequestList();
            _guildRequestPresentUI->Send_C2S_Guild_InviteList();
        }
    } else {
        // The information tab asks again as it opens; the request that waits already stands for both.
        Send_C2S_Guild_Info();
        _tabs.Open(kGuildTab_Info);
    }
    if (MainUI::Instance) {
        BeginFullScreen();
        if (NearByTargetSettingUI::Instance) NearByTargetSettingUI::Instance->OnClick_Close();
    }
}

void GuildUI::Hide() {
    WindowUI::Hide();
    if (GuildMemberList::Instance) GuildMemberList::Instance->Check_AllHideRedDot();
    // The quest page gives up its handler of the mission rewards as it hides, so that the quest window's claims reach
    // their own.
    if (GuildQuest::Instance) GuildQuest::Instance->Hide();
    // The raid window is this window's child and closes with it.
    if (GuildRaidUI::Instance) GuildRaidUI::Instance->Hide();
    // Follows the calls to the member list and the quest page, so that any dot they change is
    // counted.
    CheckRedDotbySideTab();
    if (MainUI::Instance) EndFullScreen();
}

void GuildUI::OnClick_BtnClose() {
    Hide();
    // Only the close button does this; Hide by itself does not hide the member list.
    if (GuildMemberList::Instance) GuildMemberList::Instance->Hide();
}

void GuildUI::OnClick_GuildRaid() {
    if (Guild::IsInGuild() && GuildRaidUI::Instance) GuildRaidUI::Instance->Show();
}

void GuildUI::UpdateTab() {
    const bool isMember = Guild::IsInGuild();
    if (Btn_GuildRaid) Btn_GuildRaid->SetActive(isMember);
    const std::span<const GuildTabEnum> strip =
        isMember ? std::span<const GuildTabEnum>(kMemberStrip) : std::span<const GuildTabEnum>(kOutsiderStrip);
    const GuildMemberType grade = Guild::Instance ? Guild::Instance->_memberType : kGuildNormalMember;
    for (const GuildTabPage& page : kPages) {
        if (page.tab >= std::ssize(Toggle_Tab)) continue;
        const bool isListed = std::ranges::find(strip, page.tab) != strip.end();
        // The grade counts for members only, so an outsider sees the whole outsider strip. A
        // probationer keeps every member tab whose lowest grade admits him and loses the
        // distribution.
        Toggle_Tab[page.tab]->SetActive(isListed && (!isMember || grade >= page.lowestGrade));
    }
    // Places are given from the front, so a later move does not disturb those already set. Ranking
    // is tab 2, yet it goes to place 5 for a member and place 2 for an outsider.
    for (size_t place = 0; place < strip.size(); ++place) {
        if (strip[place] < std::ssize(Toggle_Tab)) Toggle_Tab[strip[place]]->Object().SetSiblingIndex(int(place));
    }
}

void GuildUI::OnChangeTab() {
    const int tab = _tabs.On();
    // The range is tested before kPages is indexed, since the tab bar may have no toggle on. A tab
    // already shown is not tested again.
    if (tab >= 0 && tab < std::ssize(kPages) && !kPages[tab].levelGate.empty() && tab != _tabs.Shown()) {
        const int32_t level = GlobalTable::Note(kPages[tab].levelGate);
        if (!Guild::Instance || Guild::Instance->_guildInfo.level < level) {
            Toast("Msg_Guild_raid_Limit_Level", level);
            // With tab 6 open and tab 9 refused, the selection returns to 6. The early return
            // keeps the refused tab from reaching OnChange.
            const bool hasBefore = _curSelectTab >= 0 && _curSelectTab != tab;
            _tabs.Select(hasBefore ? _curSelectTab : kGuildTab_Recommend);
            return;
        }
    }
    _tabs.OnChange();
}

void GuildUI::ShowTab(int tab) {
    // Set before any page runs, so a page that asks CurrentTab while it shows or hides gets the
    // new tab.
    _curSelectTab = tab;
    if (tab == kGuildTab_Info) Send_C2S_Guild_Info();
    // Before the pages, since the selector brings back the page it was opened from.
    if (GuildSelectMark::Instance && GuildSelectMark::Instance->IsActive()) GuildSelectMark::Instance->Hide();
    // One pass in tab order: going from tab 7 to tab 5 shows the new page before the old one
    // hides. Every other page is told to hide, shown or not, so a page's Hide must bear repeated
    // calls.
    for (const GuildTabPage& page : kPages) page.tab == tab ? page.show() : page.hide();
}

// Calls the page's own Show, not ShowTab, which would request the information again in answer to
// its arrival.
void GuildUI::RedrawForInfo() {
    if (!IsActive()) return;
    if (_curSelectTab == kGuildTab_Management && GuildManagementUI::Instance) GuildManagementUI::Instance->Show();
    if (_curSelectTab == kGuildTab_Info && _guildInfoUI) _guildInfoUI->Show();
}

bool GuildUI::IsGuildManager() const { return Guild::Instance && Guild::Instance->IsGuildManager(); }

bool GuildUI::IsGuildMaster() const { return Guild::Instance && Guild::Instance->IsGuildMaster(); }

const GuildData* GuildUI::GuildTableData() const {
    return Guild::Instance ? Guild::Instance->GuildTableData() : GuildTable::GetProperty(1);
}

void GuildUI::InfoInit() {
    if (Guild::Instance) Guild::Instance->InfoInit();
}

void GuildUI::Send_C2S_Guild_Info() {
    if (PacketManager::Instance->IsWaitPacketType(PacketType::protocol_C2S_Guild_Info_Send)) return;
    Network::Request(PacketHelper::C2S_Guild_Info_Send);
}

void GuildUI::Send_C2S_Guild_MemberList() { Network::Request(PacketHelper::C2S_Guild_MemberList_Send); }

// The dots are numbered otherwise than the tabs at the start of the strip; each shows on its own tab.
int GuildUI::TabOfRedDot(GuildTableTabRedDotType dot) {
    switch (dot) {
        case kGuildRequestPresent:
            return kGuildTab_RequestPresent;
        case kGuildAdmission:
            return kGuildTab_Recommend;
        case kGuildCreate:
            return kGuildTab_Create;
        case kGuildRanking:
            return kGuildTab_Ranking;
        default:
            // From 4 to 11 dots and tabs share their numbers, so a value added to one enum in that
            // range needs its counterpart in the other. kGuildTabCount itself gives -1.
            return dot >= kGuildInfo && dot < kGuildTabCount ? static_cast<int>(dot) : -1;
    }
}

void GuildUI::ShowRedDot(GuildTableTabRedDotType dot) {
    const int tab = TabOfRedDot(dot);
    if (tab >= 0 && tab < std::ssize(GuildTableTabRedDots)) GuildTableTabRedDots[tab]->SetActive(true);
    // The group is keyed by the dot's number, the widgets by the tab's. It is told even when the
    // layout has no widget for the dot.
    _tabRedDots.Show(dot);
}

void GuildUI::HideRedDot(GuildTableTabRedDotType dot) {
    const int tab = TabOfRedDot(dot);
    if (tab >= 0 && tab < std::ssize(GuildTableTabRedDots)) GuildTableTabRedDots[tab]->SetActive(false);
    _tabRedDots.Hide(dot);
}

void GuildUI::CheckRedDotbySideTab() { _tabRedDots.Refresh(); }

int32_t GuildUI::GuildScrollID() { return GlobalTable::Note("Guild_House_TeleportScroll"); }

std::string GuildUI::GetGuildPolicy(uint8_t policy) {
    return GetText(policy != 0 ? "Btn_Guild_StrictPlay" : "Btn_Guild_FreePlay");
}

int32_t GuildUI::GetGuildEmblemToInt(int32_t bg, int32_t color, int32_t mark) {
    // Background 2, color 13 and mark 7 give 21307. Color and mark must stay within 0 to 99, or
    // they carry into the next part.
    return bg * 10000 + color * 100 + mark;
}

void GuildUI::SetGuildEmblem(int32_t id, Sprite& spBg, Sprite& spMark) {
    // Undoes GetGuildEmblemToInt, but sprite names count from 1: 21307 gives Bg03, Mark08 and
    // color 13, which stays zero-based as an index.
    const int32_t background = id / 10000 + 1, mark = id % 100 + 1, color = (id / 100) % 100;
    spBg.SetSpriteName(fmt::format("Img_GuildMark_Bg{:02}", background));
    const auto& colors = ColorString::GuildMarkColor;
    // A color outside the palette takes the first one. The lower bound matters because division
    // keeps the sign: an id of -100 gives color -1.
    spBg.SetColor(color >= 0 && color < std::ssize(colors) ? colors[color] : colors[0]);
    spMark.SetSpriteName(fmt::format("Img_GuildMark_Mark{:02}", mark));
}

std::string_view GuildUI::GetGuildMemberTypeIcon(int32_t type) {
    switch (type) {
        case kGuildProbationMember:
            return "Img_Guild_New";
        case kGuildSubMaster:
            return "Img_Guild_Senior";
        case kGuildMaster:
            return "Img_Guild_Master";
        // Ordinary members and any unlisted number share the crew icon.
        default:
            return "Img_Guild_Crew";
    }
}

}  // namespace vosk
