/*
 * Shows the guild's past ruby distributions as a list of dates and, for the date picked, a list of
 * receivers. Show asks for the dates; their reply rebuilds the date rows and picks the first,
 * whose receivers come from the cache or from a request. Both ways end in UpdateInfoList.
 * _selectIdx is the player's pick and _askedIdx the request under way, and they may differ while a
 * reply is awaited. CheckDividePref compares the newest index with the one in Settings and lights
 * the dot through GuildDivideUI.
 */
#include "guild/divide/GuildDivideStatementDivide.h"

#include <charconv>

#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "guild/core/Guild.h"
#include "guild/core/GuildUI.h"
#include "guild/divide/GuildDivideMain.h"
#include "guild/divide/GuildDivideUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "platform/Settings.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Widget.h"
#include "wire/GuildContentMessages.h"
#include "world/player/CharacterTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// -1 for a stored text that is no number.
int64_t StoredNumber(std::string_view key) {
    const std::string text = Settings::GetString(key, "-1");
    int64_t number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number that fits: "12" gives 12, while "12x", an empty text or an
    // overflow gives -1. A missing key reads as "-1" and ends the same.
    return error == std::errc{} && end == text.data() + text.size() ? number : -1;
}

}  // namespace

void SlotGuildDivideTime::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_DivideTime, _selectObj);
    VOSK_METHODS(OnClick_Slot);
}

void SlotGuildDivideTime::SetSlot(const GuildRubyDistributionHistoryIdxInfo& info, ScrollView*) {
    // The row keeps its own copy, so a click can read the index without going back to the page's
    // list.
    _info = info;
    Label_DivideTime->SetText(SystemUtil::DateTimeString(info._distributionTime));
    SetSelected(false);
}

void SlotGuildDivideTime::OnClick_Slot() {
    // The row does not mark itself as selected. The page does that in UpdateInfoList, so the mark
    // moves together with the receivers shown.
    if (GuildDivideStatementDivide::Instance)
        GuildDivideStatementDivide::Instance->Send_GuildRuby_Distribution_HistoryInfoList(this);
}

void SlotGuildDivideTime::SetSelected(bool isSelected) { _selectObj->SetActive(isSelected); }

void SlotGuildDivideStatementDivide::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_IconClass, Sprite_GuildMemeberType, Label_GuildMemberName, SL_ItemPrice, Label_DividerName,
                Label_LeaveMember);
}

void SlotGuildDivideStatementDivide::SetSlot(const GuildRubyDistributionHistoryInfo& info,
                                             const std::string& managerName, ScrollView*) {
    // The receiver is looked up in the present roster by nickname, the first match winning.
    // Without a guild there is no roster, and each receiver is shown as having left. The pointer
    // leads into the guild's own list and is used only within this call.
    const GuildMemberInfo* member = nullptr;
    if (Guild::Instance) {
        for (const GuildMemberInfo& candidate : Guild::Instance->_guildMemberInfos) {
            if (candidate.nickname == info._nickname) {
                member = &candidate;
                break;
            }
        }
    }
    Label_LeaveMember->SetActive(!member);
    Sprite_GuildMemeberType->SetActive(member != nullptr);
    if (member) {
        // If the table has no row for the character type, the class icon keeps the sprite it had.
        // The same holds for a former member, whose type is not known here.
        if (const CharacterTableData* row = CharacterTable::GetProperty(member->characterTypeID)) {
            Sprite_IconClass->SetSpriteName(row->IconID);
        }
        Sprite_GuildMemeberType->SetSpriteName(GuildUI::GetGuildMemberTypeIcon(member->memberType));
        Label_GuildMemberName->SetText(member->nickname);
    } else {
        Label_LeaveMember->SetText(GetText("Guild_LeaveMember"));
        Label_GuildMemberName->SetText(info._nickname);
    }
    SL_ItemPrice->SetText(FormatAmount(info._distributionRubyCount));
    Label_DividerName->SetText(managerName);
}

void GuildDivideStatementDivide::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_Dividetime, SL_CrewName, SL_DividePrice, SL_DividerName, SL_DivideDia, SL_AvailableGuildRuby,
                Res_SlotDivideTime, Table_DivideTime, ScrollVIew_DivideTime, Res_SlotStatementDivide,
                Table_GuildMemberList, ScrollVIew_GuildMemberList);
}

// The lists are answered from scene load, so that the dot follows the guild information's request unopened.
void GuildDivideStatementDivide::OnCreate() {
    // Both lists are bound before the handlers are registered, since a reply adds rows to them at
    // once.
    _DivideTimeList.Bind(Res_SlotDivideTime, Table_DivideTime->Object());
    _GuildMemeberList.Bind(Res_SlotStatementDivide, Table_GuildMemberList->Object());
    VOSK_HANDLE(S2C_GuildRuby_Distribution_HistoryIdxList);
    VOSK_HANDLE(S2C_GuildRuby_Distribution_HistoryInfoList);
    AwakeAddPackets();
}

void GuildDivideStatementDivide::OnStart() {
    SL_Dividetime->SetText(GetText("SL_DivideTime"));
    SL_CrewName->SetText(GetText("SL_Character"));
    SL_DividePrice->SetText(GetText("SL_DividePrice"));
    SL_DividerName->SetText(GetText("SL_DividerName"));
    SL_DivideDia->SetText(GetText("Guild_Distribution_DistributableDia"));
}

void GuildDivideStatementDivide::AwakeAddPackets() {
    // Both this page's OnCreate and GuildDivideUI's call this, in whichever order they run. The
    // flag is tested and set in one step, so the second call stops here.
    if (std::exchange(_isNoticeHandled, true)) return;
    VOSK_HANDLE(S2C_Guild_Distribution_Noti);
}

void GuildDivideStatementDivide::Show() {
    SetActive(true);
    // The receiver rows take icons and membership from the roster, so a fresh one is asked for
    // before the distributions.
    if (GuildUI::Instance) GuildUI::Instance->Send_C2S_Guild_MemberList();
    Send_GuildRuby_Distribution_HistoryIdxList();
    GuildDivideUI* host = GuildDivideUI::Instance;
    if (host && host->IsRedDotShown(GuildDivideUI::Guild_StatementDivide)) {
        host->HideRedDot(GuildDivideUI::Guild_StatementDivide);
    }
    // The page can be switched on while a parent is still hidden. It then counts as not viewed,
    // and the ruby figure is left for a later Show.
    if (!IsActiveInHierarchy()) return;
    _IsView = true;
    if (GuildDivideMain::Instance) GuildDivideMain::Instance->Send_C2S_GuildRubyCount();
    // This is the amount held at the moment of showing, or 0 without a guild.
    SL_AvailableGuildRuby->SetText(Format("{0}", Guild::Instance ? Guild::Instance->_guildInfo.guildRuby : 0));
}

void GuildDivideStatementDivide::Hide() {
    SetActive(false);
    GuildDivideUI* host = GuildDivideUI::Instance;
    // A dot lit while the page was in view, by a late reply or a notice, is put out on leaving. If
    // the page was never in view, the dot stays for the player to find.
    if (_IsView && host && host->IsRedDotShown(GuildDivideUI::Guild_StatementDivide)) {
        _IsView = false;
        host->HideRedDot(GuildDivideUI::Guild_StatementDivide);
    }
}

void GuildDivideStatementDivide::Send_GuildRuby_Distribution_HistoryIdxList() {
    Network::Request(PacketHelper::C2S_GuildRuby_Distribution_HistoryIdxList_Send);
}

std::string GuildDivideStatementDivide::GetHistoryIdx(int64_t idx) {
    if (!Guild::Instance) return {};
    // Guild 7 and index 12 give "7_12", so the same index in another guild has its own entry.
    return Format("{0}_{1}", Guild::Instance->_guildInfo.uid, idx);
}

void GuildDivideStatementDivide::Send_GuildRuby_Distribution_HistoryInfoList(SlotGuildDivideTime* slot) {
    if (!slot) return;
    // The pick is recorded before any early return. A date tapped while another request is out is
    // thus remembered, and the reply handler asks for it afterwards.
    _selectIdx = slot->Info()._distributionIdx;
    if (const auto cached = _cachehistoryList.find(GetHistoryIdx(_selectIdx)); cached != _cachehistoryList.end()) {
        UpdateInfoList(cached->second);
        return;
    }
    // Only one request may be out at a time: the reply names no index, and _askedIdx has room for
    // just one.
    if (PacketManager::Instance->IsWaitPacketType(
            PacketType::protocol_C2S_GuildRuby_Distribution_HistoryInfoList_Send)) {
        return;
    }
    _askedIdx = _selectIdx;
    Network::Request(PacketHelper::C2S_GuildRuby_Distribution_HistoryInfoList_Send, _selectIdx);
}

void GuildDivideStatementDivide::Recv_S2C_GuildRuby_Distribution_HistoryIdxList(
    std::vector<GuildRubyDistributionHistoryIdxInfo> distributionIdxInfoList) {
    _historyIdxInfo = std::move(distributionIdxInfoList);
    _DivideTimeList.Clear();
    for (const GuildRubyDistributionHistoryIdxInfo& record : _historyIdxInfo) {
        _DivideTimeList.Add().SetSlot(record, ScrollVIew_DivideTime.Get());
    }
    Table_DivideTime->Reposition();
    ScrollVIew_DivideTime->ResetPosition();
    // Without dates there is nothing to pick, so receivers left from an earlier list are removed.
    if (_DivideTimeList.empty()) {
        _GuildMemeberList.Clear();
        return;
    }
    // The newest distribution comes first, and is picked.
    Send_GuildRuby_Distribution_HistoryInfoList(&_DivideTimeList[0]);
    // On an open page this can light the dot again after Show has put it out; Hide then clears it.
    CheckDividePref(_DivideTimeList[0].Info()._distributionIdx);
}

// Filed under the index that was asked, which the reply does not repeat: the player may have picked another date
// meanwhile, which is then asked for in turn.
void GuildDivideStatementDivide::Recv_S2C_GuildRuby_Distribution_HistoryInfoList(
    std::vector<GuildRubyDistributionHistoryInfo> guildRubyDistributionHistoryInfoList) {
    const int64_t asked = _askedIdx.value_or(_selectIdx);
    _askedIdx.reset();
    // The list is copied in because it is still needed below. An entry already filed under the key
    // is kept as it is.
    _cachehistoryList.try_emplace(GetHistoryIdx(asked), guildRubyDistributionHistoryInfoList);
    // If 12 was asked for and 11 picked meanwhile, the reply is filed under 12, nothing is
    // redrawn, and 11 is asked for next. If 11 is no longer among the date rows, no request
    // follows.
    if (asked == _selectIdx) {
        UpdateInfoList(guildRubyDistributionHistoryInfoList);
        return;
    }
    if (SlotGuildDivideTime* picked = _DivideTimeList.Find(
            [&](const SlotGuildDivideTime& row) { return row.Info()._distributionIdx == _selectIdx; })) {
        Send_GuildRuby_Distribution_HistoryInfoList(picked);
    }
}

void GuildDivideStatementDivide::UpdateInfoList(const std::vector<GuildRubyDistributionHistoryInfo>& list) {
    // Cleared before the lookup, so that a pick missing from the date list leaves no receivers of
    // another date on screen.
    _GuildMemeberList.Clear();
    const auto found =
        std::ranges::find(_historyIdxInfo, _selectIdx, &GuildRubyDistributionHistoryIdxInfo::_distributionIdx);
    if (found == _historyIdxInfo.end()) return;
    // The manager's name stands in the date record and not with the receivers, so each row is
    // given the same one.
    for (const GuildRubyDistributionHistoryInfo& receiver : list) {
        _GuildMemeberList.Add().SetSlot(receiver, found->_managerNIckname, ScrollVIew_GuildMemberList.Get());
    }
    for (const Ref<SlotGuildDivideTime>& row : _DivideTimeList) {
        row->SetSelected(row->Info()._distributionIdx == found->_distributionIdx);
    }
    Table_GuildMemberList->Reposition();
    ScrollVIew_GuildMemberList->ResetPosition();
}

// The dot lights the first time a character hears of a distribution, and for each newer one; a stored entry of
// another character is left alone.
void GuildDivideStatementDivide::CheckDividePref(int64_t HistoryIdx) {
    if (!MyCharacterInfo::Instance) return;
    const std::string uid = std::to_string(MyCharacterInfo::Instance->GetCharacterUID());
    // The character's UID ends both keys, so characters on one device keep separate entries: UID
    // 42 uses "GuildDivide_HistoryIdx42".
    const std::string savedKey = "GuildDivide_IsSaveDivideHistory" + uid, indexKey = "GuildDivide_HistoryIdx" + uid;
    if (Settings::HasKey(savedKey)) {
        // The test is for equality, not order: any index other than the stored one passes on to be
        // stored and to light the dot.
        if (HistoryIdx == StoredNumber(indexKey)) return;
        if (Settings::GetString(savedKey, "-1") != uid) return;
        Settings::Delete(savedKey);
        Settings::Delete(indexKey);
    }
    Settings::SetString(savedKey, uid);
    Settings::SetString(indexKey, std::to_string(HistoryIdx));
    if (GuildDivideUI::Instance) GuildDivideUI::Instance->ShowRedDot(GuildDivideUI::Guild_StatementDivide);
}

// If the newest date row has index 12, the notice stores 13 and lights the dot. A later list that
// starts with 13 then matches the stored value and does not light it a second time. Before any
// date list has come there is no index to count from, and the dot is left alone.
void GuildDivideStatementDivide::Recv_S2C_Guild_Distribution_Noti(int64_t guildDia) {
    GuildDivideMain* page = GuildDivideMain::Instance;
    // The ruby amount from the notice is taken over only while the distribution page is on screen,
    // where it is redrawn at once.
    if (page && page->IsActiveInHierarchy() && Guild::Instance) {
        Guild::Instance->_guildInfo.guildRuby = guildDia;
        page->UpdateRubyRest();
    }
    // The notice does not name the distribution: the next index is taken for it.
    if (!_DivideTimeList.empty()) CheckDividePref(_DivideTimeList[0].Info()._distributionIdx + 1);
}

}  // namespace vosk
