/*
 * Lists guilds that a player can join and sends the request to join one. `Show`, the refresh
 * button and the search field all go through `Send_C2S_Guild_Search`, and a successful reply
 * rebuilds the rows from scratch. A click on a row asks for confirmation before the join request
 * goes out. Its reply opens the guild window if the player is now a member, or has
 * `GuildRequestPresentUI` reload its requests if the application has to wait.
 */
#include "guild/join/GuildRecommendUI.h"

#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "guild/core/GuildTable.h"
#include "guild/core/GuildUI.h"
#include "guild/join/GuildRequestPresentUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Widget.h"
#include "wire/GuildMessages.h"

namespace vosk {
namespace {

// An empty result and a failed search are told apart by number: 1 gets a toast, and any other
// value but 0 is ignored.
enum Guild_SearchResult : int16_t { kGuild_Search_Success, kGuild_Search_NotFoundGuild };

// Compared with the number in the reply, so the order matters; both the toast and the next step of
// `Recv_S2C_Guild_Join` depend on it.
enum Guild_JoinResult : int16_t {
    kGuild_Join_Success,
    kGuild_Join_NotFoundGuild,
    kGuild_Join_FullMember,
    kGuild_Join_Wait,
    kGuild_Join_MaxWaitUse,
    kGuild_Join_AlreadyJoinWait,
    kGuild_Join_MaxRequest,
    kGuild_Join_RefuseJoin,
    kGuild_Join_AlreadyJoinGuild,
    kGuild_Join_GuildJoinInterval,
    kGuild_Join_ParticipateInaSiegeAssaultGuild,
};

// Covers each value of the enum, including the two good outcomes, so joining at once and applying
// both give the player a toast.
constexpr ResultText kJoinResults[] = {
    {kGuild_Join_Success, "kGuild_Join_Success"},
    {kGuild_Join_NotFoundGuild, "kGuild_Join_NotFoundGuild"},
    {kGuild_Join_FullMember, "kGuild_Join_FullMember"},
    {kGuild_Join_Wait, "kGuild_Join_Wait"},
    {kGuild_Join_MaxWaitUse, "kGuild_Join_MaxWaitUse"},
    {kGuild_Join_AlreadyJoinWait, "kGuild_Join_AlreadyJoinWait"},
    {kGuild_Join_MaxRequest, "kGuild_Join_MaxRequest"},
    {kGuild_Join_RefuseJoin, "kGuild_Join_RefuseJoin"},
    {kGuild_Join_AlreadyJoinGuild, "kGuild_Join_AlreadyJoinGuild"},
    {kGuild_Join_GuildJoinInterval, "kGuild_Join_GuildJoinInterval"},
    {kGuild_Join_ParticipateInaSiegeAssaultGuild, "Msg_SiegeRull_ActionDeny"},
};

// Real seconds, counted by `RefreshLock`.
constexpr float kRefreshLockSeconds = 3;

// Captions in column order, paired with `SL_Header` by index.
constexpr std::string_view kHeaders[] = {
    "Guild_Info_Mark",   "Guild_Info_Name",        "Guild_Info_LV",    "Guild_Info_MasterUser",
    "Guild_Info_Member", "Guild_Info_WeeklyPoint", "Guild_Info_Intro", "Guild_Info_JoinRequest",
};

}  // namespace

void SearchGuildSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_GuildBg, Sprite_GuildMark, Label_Level, Label_GuildName, Label_Master, Label_Member, Label_Point,
                Btn_Request, Btn_Instant, Btn_Impossible);
    VOSK_METHODS(OnClick_Btn_Request, OnClick_Btn_GuildProfile);
}

void SearchGuildSlotUI::SetSlot(const GuildSearchInfo& info, ScrollView*, SearchGuildSlotType) {
    // Kept for the later clicks: the join rule, the uid and the profile texts are read from this
    // copy.
    Info = info;
    GuildUI::SetGuildEmblem(info.mark, *Sprite_GuildBg, *Sprite_GuildMark);
    const GuildData* level = GuildTable::GetProperty(info.level);
    Label_Level->SetText(Format("{0}{1}", GetText("Lv."), info.level));
    Label_GuildName->SetText(info.guildName);
    Label_Master->SetText(info.guildMasterNickname);
    // A level without a row takes the capacity that the own-requests rows show for it.
    const int32_t capacity = level ? level->MemberNumber : 30;
    // A guild at or above its capacity shows Max: with room for 30, 29 members show 29/30 and 30
    // show Max.
    Label_Member->SetText(info.memberCount < capacity ? Format("{0}/{1}", info.memberCount, capacity) : "Max");
    Label_Point->SetText(FormatAmount(info.weeklyPoint));
    // Exactly one of the three buttons is on for a known join type. An unknown type leaves them as
    // they were.
    switch (info.joinType) {
        case kGuildJoinTypeEnum_ImmediatelyJoin:
        case kGuildJoinTypeEnum_ConfirmJoin:
        case kGuildJoinTypeEnum_RefuseJoin:
            Btn_Instant->SetActive(info.joinType == kGuildJoinTypeEnum_ImmediatelyJoin);
            Btn_Request->SetActive(info.joinType == kGuildJoinTypeEnum_ConfirmJoin);
            Btn_Impossible->SetActive(info.joinType == kGuildJoinTypeEnum_RefuseJoin);
            break;
        default:
            break;
    }
}

void SearchGuildSlotUI::OnClick_Btn_Request() {
    // Only the two rules that lead to membership open the pop-up; a guild that refuses members
    // stops here.
    if (Info.joinType != kGuildJoinTypeEnum_ImmediatelyJoin && Info.joinType != kGuildJoinTypeEnum_ConfirmJoin) return;
    // The caution depends on the rule, as one joins at once and the other only applies. The
    // request sent is the same for both.
    const std::string_view caution =
        Info.joinType == kGuildJoinTypeEnum_ImmediatelyJoin ? "PopUp_Guild_JoinCaution01" : "PopUp_Guild_JoinCaution02";
    const Ref<SearchGuildSlotUI> self = this;
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .title = GetText("SL_Guild"),
                                        .text = GetText(caution, Info.guildName),
                                        .confirm = [self] {
                                            // A search reply clears the rows, which can happen
                                            // while the pop-up is open, so the row's reference is
                                            // tested first.
                                            if (self) self->Send_C2S_Guild_Join();
                                        }});
}

// Sends only the uid; the server answers with success or wait.
void SearchGuildSlotUI::Send_C2S_Guild_Join() { Network::Request(PacketHelper::C2S_Guild_Join_Send, Info.guildUID); }

// Builds the pop-up from the stored `Info` without asking the server.
void SearchGuildSlotUI::OnClick_Btn_GuildProfile() {
    PopupMessageLarge& popup = *PopupMessageLarge::Instance;
    popup.ShowGuildIntroduce("", Info.guildName,
                             GetText("PopUp_Info_GuildPlayRule", GuildUI::GetGuildPolicy(Info.playRule)),
                             GetText("PopUp_Info_GuildIntroduction", Info.guildProfile), "", {});
    GuildUI::SetGuildEmblem(Info.mark, *popup.GuildMark_Bg, *popup.GuildMark);
}

void GuildRecommendUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Input_SearchGuildName, ScrollView_List, Table_List, Res_SearchGuildSlotUI, Btn_Refresh, SL_Empty,
                SL_Tip, SL_Refresh, SL_Header);
    VOSK_METHODS(OnClick_BtnSearchReflesh, OnSubmit_Input_SearchGuildName);
}

void GuildRecommendUI::OnCreate() {
    // Ties the rows to their template and to the table that lays them out, before a reply can add
    // one.
    _searchGuildList.Bind(Res_SearchGuildSlotUI, Table_List->Object());
    // Both handlers are registered at creation, earlier than the texts of `OnStart`.
    VOSK_HANDLE(S2C_Guild_Search);
    VOSK_HANDLE(S2C_Guild_Join);
}

void GuildRecommendUI::OnStart() {
    for (size_t i = 0; i < SL_Header.size() && i < std::size(kHeaders); ++i)
        SL_Header[i]->SetText(GetText(kHeaders[i]));
    SL_Tip->SetText(GetText("Guild_Guide_RecommendListRule"));
    SL_Empty->SetText(GetText("Guild_SubscribeGuild_NoList"));
    SL_Refresh->SetText(GetText("Btn_Gulid_ResetList"));
}

void GuildRecommendUI::Show() {
    SetActive(true);
    // Each showing starts again from the recommendations, whatever was searched for before.
    Send_C2S_Guild_Search("");
    Input_SearchGuildName->SetPlaceholder(GetText("Input_SearchGuildName.defaultText"));
    // Drops a refresh lock left over from an earlier showing. A stopped `RefreshLock` never
    // reaches its last line, so the button has to be enabled here.
    StopAllRoutines();
    SystemUtil::SetButtonEnable(Btn_Refresh, true);
}

void GuildRecommendUI::Hide() { SetActive(false); }

void GuildRecommendUI::Send_C2S_Guild_Search(const std::string& guildName) {
    // Keeps one search in flight at a time, so quick repeated clicks or submits don't pile up
    // requests.
    if (PacketManager::Instance->IsWaitPacketType(PacketType::protocol_C2S_Guild_Search_Send)) return;
    Network::Request(PacketHelper::C2S_Guild_Search_Send, guildName);
}

void GuildRecommendUI::OnClick_BtnSearchReflesh() {
    Send_C2S_Guild_Search("");
    // An older lock would otherwise enable the button before the new three seconds are over.
    StopAllRoutines();
    StartRoutine(RefreshLock(), "RefreshLock");
}

// Disables the button, waits and enables it again; the routine does nothing else, so stopping it
// halfway leaves the button disabled.
Routine GuildRecommendUI::RefreshLock() {
    SystemUtil::SetButtonEnable(Btn_Refresh, false);
    co_await RealSeconds(kRefreshLockSeconds);
    SystemUtil::SetButtonEnable(Btn_Refresh, true);
}

void GuildRecommendUI::OnSubmit_Input_SearchGuildName() {
    // An empty field sends nothing, because an empty name would ask for the recommendations
    // instead.
    if (!Input_SearchGuildName->Text().empty()) Send_C2S_Guild_Search(Input_SearchGuildName->Text());
    Input_SearchGuildName->SetText("");
}

void GuildRecommendUI::Recv_S2C_Guild_Search(int16_t result, const std::vector<GuildSearchInfo>& searchList) {
    // The rows are left alone, so the player keeps the previous list after a search without a
    // match.
    if (result == kGuild_Search_NotFoundGuild) return Toast("kGuild_Search_NotFoundGuild");
    if (result != kGuild_Search_Success) return;
    // Cleared only once the reply is known to be good.
    _searchGuildList.Clear();
    for (const GuildSearchInfo& info : searchList) {
        // Guilds that take no members are left out here, although `SetSlot` can draw them.
        if (info.joinType == kGuildJoinTypeEnum_RefuseJoin) continue;
        _searchGuildList.Add().SetSlot(info, ScrollView_List.Get(), SearchGuildSlotUI::kSearchGuildSlot);
    }
    _isRelayout = true;
    // Tests the rows and not `searchList`: a reply of three guilds that all refuse members still
    // shows the empty notice.
    SL_Empty->SetActive(_searchGuildList.empty());
}

// Waits for the next fixed step after a reply, then places the rows and only after that corrects
// the scroll position, which depends on the new layout.
void GuildRecommendUI::OnFixedUpdate() {
    if (!_isRelayout) return;
    _isRelayout = false;
    Table_List->Reposition();
    ScrollView_List->RestrictWithinBounds();
}

void GuildRecommendUI::Recv_S2C_Guild_Join(int16_t result) {
    // The toast comes first, for every result; only success and wait go on to do more.
    ToastResult(kJoinResults, result);
    if (result == kGuild_Join_Success) {
        if (GuildUI::Instance) GuildUI::Instance->Show();
    } else if (result == kGuild_Join_Wait) {
        // The new application belongs in the player's own requests, so that list is fetched again,
        // which also updates its red dots.
        if (GuildRequestPresentUI::Instance) GuildRequestPresentUI::Instance->Send_C2S_Guild_JoinRequestList();
    }
}

}  // namespace vosk
