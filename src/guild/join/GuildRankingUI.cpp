/*
 * Shows the guild ranking as a fixed set of rows, one for each place. `Show` hides the old rows
 * and asks the server, and the reply goes through `UpdateList`, which makes the rows the first
 * time and afterwards only refills them. A row gets its place before its guild, since the rank
 * change is worked out from both. Layout is put off to the next `OnFixedUpdate` through
 * `_isRelayout`.
 */
#include "guild/join/GuildRankingUI.h"

#include "engine/text/Format.h"
#include "guild/core/GuildTable.h"
#include "guild/core/GuildUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "wire/GuildMessages.h"

namespace vosk {
namespace {

// Column captions from left to right; `OnStart` pairs them with `SL_Header` by index.
constexpr std::string_view kHeaders[] = {
    "Guild_Info_GRank", "Guild_Info_RankChange", "Guild_Info_Mark",        "Guild_Info_Name",  "Guild_Info_LV",
    "SL_GuildMaster",   "Guild_Info_Member",     "Guild_Info_WeeklyPoint", "Guild_Info_Intro",
};

}  // namespace

void GuildRankSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Trophy, Sprite_GuildBg, Sprite_GuildMark, Label_Rank, Label_RankChange, Label_GuildName,
                Label_Level, Label_Master, Label_Member, Label_Point);
    VOSK_METHODS(OnClickProfile);
}

// Must run before `SetSlot`, because `GetPrevRank` reads `_rank`. The place never changes
// afterwards, so trophy or number is settled here once.
void GuildRankSlotUI::SetSlotIndex(int place, ScrollView*) {
    _rank = place;
    const bool isTrophy = place >= 1 && place <= 3;
    Label_Rank->SetActive(!isTrophy);
    Sprite_Trophy->SetActive(isTrophy);
    if (isTrophy) {
        // The suffix is the same for all three places: place 2 gives Img_Trophy_2st.
        Sprite_Trophy->SetSpriteName(Format("Img_Trophy_{0}st", place));
    } else {
        Label_Rank->SetText(std::to_string(place));
    }
}

// A smaller number is a better place, so the sign is turned round for display. Place 5 after 8
// gives a change of -3 and shows ▲3; place 5 after 2 shows ▼3; an equal place shows a hyphen.
std::string GuildRankSlotUI::GetPrevRank(int prevRank) const {
    // A previous rank of 0 or below stands for a guild that had none, and it gets the text for a
    // new entry.
    if (prevRank <= 0) return GetText("SL_NewFluctuate");
    const int change = _rank - prevRank;
    if (change > 0) return Format("▼{0}", change);
    if (change < 0) return Format("▲{0}", -change);
    return "-";
}

void GuildRankSlotUI::SetSlot(const GuildSearchInfo& info) {
    // The copy serves `OnClickProfile`, which runs long after the reply's list is gone.
    Info = info;
    GuildUI::SetGuildEmblem(info.mark, *Sprite_GuildBg, *Sprite_GuildMark);
    Label_GuildName->SetText(info.guildName);
    Label_RankChange->SetText(GetPrevRank(info.prevRank));
    const GuildData* level = GuildTable::GetProperty(info.level);
    if (level) {
        // A level that needs no experience shows 0.00%.
        const float share = level->LevelUpExp > 0 ? static_cast<float>(info.exp) / level->LevelUpExp * 100 : 0;
        // For example, 250 of 1000 experience gives a share of 25, formatted with two decimals.
        Label_Level->SetText(GetText("Guild_Rank_GuildLVInfo", info.level, FormatNumber(share, "F2")));
    } else {
        // Without a table row there is no experience to measure against, so only the level is
        // shown.
        Label_Level->SetText(Format("{0}{1}", GetText("Lv."), info.level));
    }
    Label_Master->SetText(info.guildMasterNickname);
    // A level without a row shows the capacity that the own-requests rows show for it.
    Label_Member->SetText(Format("{0}/{1}", info.memberCount, level ? level->MemberNumber : 30));
    Label_Point->SetText(FormatAmount(info.weeklyPoint));
}

void GuildRankSlotUI::OnClickProfile() {
    PopupMessageLarge& popup = *PopupMessageLarge::Instance;
    popup.ShowGuildIntroduce("", Info.guildName,
                             GetText("PopUp_Info_GuildPlayRule", GuildUI::GetGuildPolicy(Info.playRule)),
                             GetText("PopUp_Info_GuildIntroduction", Info.guildProfile), "", {});
    // Draws the emblem into the pop-up's own sprites, since `ShowGuildIntroduce` is given only
    // texts.
    GuildUI::SetGuildEmblem(Info.mark, *popup.GuildMark_Bg, *popup.GuildMark);
}

void GuildRankingUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_Header, SL_Guide01, SL_Guide02, ScrollView_List, Table_List, Res_GuildRankSlotUI);
}

void GuildRankingUI::OnCreate() {
    // The list needs its template row and parent before `UpdateList` can add to it.
    _guildRankList.Bind(Res_GuildRankSlotUI, Table_List->Object());
    VOSK_HANDLE(S2C_Guild_RankList);
}

void GuildRankingUI::OnStart() {
    for (size_t i = 0; i < SL_Header.size() && i < std::size(kHeaders); ++i)
        SL_Header[i]->SetText(GetText(kHeaders[i]));
    SL_Guide01->SetText(GetText("Guild_Rank_Guide01"));
    SL_Guide02->SetText(GetText("Guild_Rank_Guide02"));
}

void GuildRankingUI::Show() {
    SetActive(true);
    // Hides the rows of the last reply, so an old ranking isn't shown while the new one is on its
    // way. On the first showing the list is still empty.
    for (const Ref<GuildRankSlotUI>& row : _guildRankList) row->SetActive(false);
    Send_C2S_Guild_RankList();
}

void GuildRankingUI::Hide() { SetActive(false); }

void GuildRankingUI::Send_C2S_Guild_RankList() { Network::Request(PacketHelper::C2S_Guild_RankList_Send); }

void GuildRankingUI::Recv_S2C_Guild_RankList(const std::vector<GuildSearchInfo>& searchList) { UpdateList(searchList); }

// The rows are made once, a row for each place, and refilled by each reply.
void GuildRankingUI::UpdateList(const std::vector<GuildSearchInfo>& searchList) {
    // Rows are created on the first reply only; each starts hidden until it has a guild.
    if (_guildRankList.empty()) {
        for (int place = 1; place <= kMaxGuildRankList; ++place) {
            GuildRankSlotUI& row = _guildRankList.Add();
            row.SetSlotIndex(place, ScrollView_List.Get());
            row.SetActive(false);
        }
    }
    // With 12 guilds in the reply, rows 0 to 11 are filled and shown and the other 38 are hidden.
    // Entries beyond `kMaxGuildRankList` have no row and are not shown.
    for (size_t index = 0; index < _guildRankList.size(); ++index) {
        GuildRankSlotUI& row = _guildRankList[index];
        if (index < searchList.size()) row.SetSlot(searchList[index]);
        row.SetActive(index < searchList.size());
    }
    _isRelayout = true;
}

// Does the layout once after an update, however many replies came since the last step. The rows
// are placed before the scroll view is brought back within its bounds, as those depend on where
// the rows lie.
void GuildRankingUI::OnFixedUpdate() {
    if (!_isRelayout) return;
    _isRelayout = false;
    Table_List->Reposition();
    ScrollView_List->RestrictWithinBounds();
}

}  // namespace vosk
