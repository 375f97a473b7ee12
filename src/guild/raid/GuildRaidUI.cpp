/*
 * Runs the raid window as a loop of requests and replies: opening it, a refresh, an ended
 * countdown, a refused join or an answer to an opening asks the server for the raids, and the
 * reply fills the panels in order. Each panel keeps a copy of its raid record and sets its texts,
 * countdown and button from it. A click on the button checks state, guild level and keys here
 * first, then sends through the window. The key count lives in the window and is read by the
 * panels.
 */
#include "guild/raid/GuildRaidUI.h"

#include "engine/scene/Time.h"
#include "foundation/util/SystemUtil.h"
#include "guild/core/Guild.h"
#include "guild/core/GuildUI.h"
#include "guild/raid/GuildRaidTable.h"
#include "items/slot/ItemSlotUI.h"
#include "maps/monsters/MonsterDrops.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Countdown.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Widget.h"
#include "wire/GuildContentMessages.h"
#include "world/actor/NPCTable.h"

namespace vosk {
namespace {

// The values count up from 0 in this order and are compared with the byte of the server's reply,
// so inserting or moving an entry changes what a reply means: 5 is LowGuildLevel.
enum GuildRaid_Open_Result : uint8_t {
    kGuildRaid_Open_Result_Success,
    kGuildRaid_Open_Result_NotGuildMember,
    kGuildRaid_Open_Result_NotGuildManager,
    kGuildRaid_Open_Result_NotEnoughKeyCount,
    kGuildRaid_Open_Result_CantOpenTime,
    kGuildRaid_Open_Result_LowGuildLevel,
    kGuildRaid_Open_Result_AlreadyOpen,
    kGuildRaid_Open_Result_AlreadyClear,
    kGuildRaid_Open_Result_InvalidAccess,
};

// Numbered apart from the opening results: AlreadyClear is 2 here and 7 there, so a reply has to
// be looked up in the table of its own kind.
enum GuildRaid_Join_Result : uint8_t {
    kGuildRaid_Join_Result_Success,
    kGuildRaid_Join_Result_RaidClose,
    kGuildRaid_Join_Result_AlreadyClear,
    kGuildRaid_Join_Result_AlreadyPlayOtherGuild,
    kGuildRaid_Join_Result_NotGuildMember,
    kGuildRaid_Join_Result_InvalidAccess,
};

constexpr ResultText kOpenFailures[] = {
    {kGuildRaid_Open_Result_NotGuildMember, "NotFoundGuild"},
    {kGuildRaid_Open_Result_NotGuildManager, "CantRequstProgress_NotGuildMaster"},
    {kGuildRaid_Open_Result_NotEnoughKeyCount, "kGuildRaid_Open_Result_NotEnoughKeyCount"},
    {kGuildRaid_Open_Result_CantOpenTime, "kGuildRaid_Open_Result_CantOpenTime"},
    {kGuildRaid_Open_Result_LowGuildLevel, "kGuildRaid_Open_Result_LowGuildLevel"},
    {kGuildRaid_Open_Result_AlreadyOpen, "kGuildRaid_Open_Result_AlreadyOpen"},
    {kGuildRaid_Open_Result_AlreadyClear, "kGuildRaid_Open_Result_AlreadyClear"},
};

constexpr ResultText kJoinFailures[] = {
    {kGuildRaid_Join_Result_RaidClose, "kGuildRaid_Join_Result_RaidClose"},
    {kGuildRaid_Join_Result_AlreadyClear, "kGuildRaid_Open_Result_AlreadyClear"},
    {kGuildRaid_Join_Result_AlreadyPlayOtherGuild, "kGuildRaid_Join_Result_AlreadyPlayOtherGuild"},
    {kGuildRaid_Join_Result_NotGuildMember, "NotFoundGuild"},
};

constexpr double kRefreshSeconds = 1.0;

// No guild counts as normal membership, so a player without one gets neither the create label nor
// the opening request.
bool IsNormalMember() { return !Guild::Instance || Guild::Instance->_memberType == kGuildNormalMember; }

// Without a guild the level is 0, which fails a raid's minimum of 1 or more.
int32_t GuildLevel() { return Guild::Instance ? Guild::Instance->_guildInfo.level : 0; }

int32_t Keys() { return GuildRaidUI::Instance ? GuildRaidUI::Instance->KeyCount() : 0; }

}  // namespace

void GuildRaidPanelUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_BossName, Label_RaidName, Label_LevelLimit, Label_EntranceTime, Label_Clear, Label_Button,
                Sprite_Boss, Sprite_Button, Obj_Clear, Content, Res_ItemSlotUI, Table_Drop, ScrollView_Drop);
    VOSK_METHODS(OnClick_Entrance);
}

void GuildRaidPanelUI::OnCreate() {
    _ItemSlots.Bind(Res_ItemSlotUI, Table_Drop->Object());
    // Hidden until SetPanel finds a table row for the raid.
    Content->SetActive(false);
    Label_Clear->SetText(GetText("SL_Clear"));
    Obj_Clear->SetActive(false);
}

// A raid without a row of its own leaves the panel empty; a boss without one leaves the boss's icon, name and drops
// empty.
void GuildRaidPanelUI::SetPanel(const GuildRaidInfo& info) {
    // The countdown of the previous record goes first: it writes to _info and the time label, and
    // would otherwise run on into the new raid.
    StopCountdown();
    _info = info;
    _data = GuildRaidTable::GetProperty(info._raidTID);
    _raidState = static_cast<GuildRaidStateEnum>(info._raidState);
    Content->SetActive(_data != nullptr);
    if (!_data) return;
    const NPCTableData* boss = NPCTable::GetProperty(_data->BossNPCTID);

    Sprite_Boss->SetSpriteName(boss ? boss->Profile : "");
    Label_BossName->SetText(boss ? _data->BossName : "");
    Label_RaidName->SetText(_data->Name);
    Obj_Clear->SetActive(_raidState == kGuildRaidStateEnum_Clear);
    Label_LevelLimit->SetText(GetText("SL_GuildLevelLimit", _data->GuildLevel_Min));
    if (boss) {
        const int32_t bossTID = boss->ID;
        ShowDropItems(_ItemSlots, std::span(&bossTID, 1), nullptr, DropRepeats::kKept, ScrollView_Drop);
    } else {
        // Drops of the boss shown before would stay otherwise.
        _ItemSlots.Clear();
    }
    Table_Drop->Reposition();
    ScrollView_Drop->ResetPosition();

    if (_raidState == kGuildRaidStateEnum_Open) {
        StartCountdown();
    } else {
        // For a cleared raid this text is only passing: SetEnterButton, called last, replaces it.
        Label_EntranceTime->SetText(GetText("kGuildRaid_Join_Result_RaidClose"));
    }
    SetEnterButton();
}

// The open raid's time counts down in its record; at its end the window asks again.
void GuildRaidPanelUI::StartCountdown() {
    // An open raid with no time left starts no routine and so asks for no fresh data; a reply that
    // still said 0 seconds could otherwise lead straight to the next request.
    if (_info._raidCloseTimeSeconds <= 0) {
        Label_EntranceTime->SetText(GetText("kGuildRaid_Join_Result_RaidClose"));
        return;
    }
    StartRoutine(CountDownSeconds(
                     _info._raidCloseTimeSeconds,
                     [this](int64_t left) {
                         // The remaining time is written back, so Info() gives the current value
                         // and not the one from the reply.
                         _info._raidCloseTimeSeconds = left;
                         Label_EntranceTime->SetText(
                             left > 0 ? GetText("Label_Raid_CloseTime", SystemUtil::TimeString(double(left)))
                                      : GetText("kGuildRaid_Join_Result_RaidClose"));
                     },
                     [] {
                         if (GuildRaidUI::Instance) GuildRaidUI::Instance->Send_GuildRaid_Info();
                     }),
                 "TimeCheck");
}

// The name has to match the one given in StartCountdown.
void GuildRaidPanelUI::StopCountdown() { StopRoutine("TimeCheck"); }

// Grey depends on the state and the keys alone; too low a guild level leaves the button lit and is
// told on the click. An open raid's time label is left to the countdown.
void GuildRaidPanelUI::SetEnterButton() {
    std::string_view label = "SL_Raid_Enter";
    bool isGrey = true;
    switch (_raidState) {
        case kGuildRaidStateEnum_Clear:
            Label_EntranceTime->SetText(GetText("kGuildRaid_Open_Result_AlreadyClear"));
            if (!IsNormalMember()) label = "SL_Raid_Create";
            break;
        case kGuildRaidStateEnum_Open:
            isGrey = false;
            break;
        default:
            Label_EntranceTime->SetText(GetText("kGuildRaid_Join_Result_RaidClose"));
            // A probationer is offered the opening as a manager is; the server refuses it.
            if (!IsNormalMember()) {
                label = "SL_Raid_Create";
                // With 0 keys the create label is shown in grey; with 1 it is lit.
                isGrey = Keys() <= 0;
            }
            break;
    }
    Label_Button->SetText(GetText(label));
    Sprite_Button->GrayScale(isGrey);
}

// The click is judged again by state, whatever the button looks like, and each refusal names its
// reason in a toast. For a closed raid membership comes first, then level, then keys, so a player
// short of both level and keys hears of the level.
void GuildRaidPanelUI::OnClick_Entrance() {
    if (!_data || !GuildRaidUI::Instance) return;
    switch (_raidState) {
        case kGuildRaidStateEnum_Clear:
            return Toast("kGuildRaid_Open_Result_AlreadyClear");
        case kGuildRaidStateEnum_Open:
            if (GuildLevel() < _data->GuildLevel_Min) return Toast("kGuildRaid_Open_Result_LowGuildLevel");
            return GuildRaidUI::Instance->Send_GuildRaid_Join(_info._raidTID);
        default:
            if (IsNormalMember()) return Toast("kGuildRaid_Join_Result_RaidClose");
            if (GuildLevel() < _data->GuildLevel_Min) return Toast("kGuildRaid_Open_Result_LowGuildLevel");
            if (Keys() <= 0) return Toast("kGuildRaid_Open_Result_NotEnoughKeyCount");
            return GuildRaidUI::Instance->Send_GuildRaid_Open(_info._raidTID);
    }
}

void GuildRaidUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_Tip, SL_Key, Label_KeyCount, SL_Refresh, _guildRaidPanel);
    VOSK_METHODS(OnClick_Refresh, OnClick_Close);
}

void GuildRaidUI::OnCreate() {
    VOSK_HANDLE(S2C_GuildRaid_Info);
    VOSK_HANDLE(S2C_GuildRaid_Open);
    VOSK_HANDLE(S2C_GuildRaid_Join);
    SetActive(false);
}

void GuildRaidUI::OnStart() {
    SL_Tip->SetText(GetText("SL_Tip"));
    SL_Key->SetText(GetText("SL_Raid_Key"));
    SL_Refresh->SetText(GetText("SL_Refresh"));
}

void GuildRaidUI::Show() {
    SetActive(true);
    Send_GuildRaid_Info();
}

// A countdown left running would ask the server for raids while the window is closed. Showing it
// again sends a request, and the reply starts the countdowns anew.
void GuildRaidUI::Hide() {
    SetActive(false);
    for (const Ref<GuildRaidPanelUI>& panel : _guildRaidPanel) panel->StopCountdown();
}

void GuildRaidUI::OnClick_Close() { Hide(); }

void GuildRaidUI::OnClick_Refresh() {
    const double now = Time::RealNow();
    // The field holds the time until which clicks are ignored, not the time of the last one. A
    // click at 10.0 sets it to 11.0; one at 10.5 or exactly 11.0 does nothing, one at 11.1 sends.
    if (_refresh_LastTime >= now) return;
    _refresh_LastTime = now + kRefreshSeconds;
    Send_GuildRaid_Info();
}

void GuildRaidUI::Send_GuildRaid_Info() { Network::Request(PacketHelper::C2S_GuildRaid_Info_Send); }

void GuildRaidUI::Send_GuildRaid_Open(int32_t raidTID) {
    Network::Request(PacketHelper::C2S_GuildRaid_Open_Send, raidTID);
}

void GuildRaidUI::Send_GuildRaid_Join(int32_t raidTID) {
    Network::Request(PacketHelper::C2S_GuildRaid_Join_Send, raidTID);
}

// Extra raids are not shown; panels without a raid in the reply keep what they showed.
void GuildRaidUI::Recv_S2C_GuildRaid_Info(int32_t keyCount, const std::vector<GuildRaidInfo>& raids) {
    // Stored before the panels are set, because SetEnterButton reads it through Keys() to choose
    // the grey.
    _keyCount = keyCount;
    Label_KeyCount->SetText(GetText("SL_Raid_Key_Count", keyCount));
    for (size_t i = 0; i < raids.size() && i < _guildRaidPanel.size(); ++i) _guildRaidPanel[i]->SetPanel(raids[i]);
}

// Every refusal without a text of its own, whatever its code, is an invalid access; each answer refreshes the window.
void GuildRaidUI::Recv_S2C_GuildRaid_Open(uint8_t result) {
    if (result != kGuildRaid_Open_Result_Success) ToastResult(kOpenFailures, result, "InvalidAccess");
    Send_GuildRaid_Info();
}

// The server moves the character into the raid; the guild window closes, and this window with it.
void GuildRaidUI::Recv_S2C_GuildRaid_Join(uint8_t result) {
    if (result == kGuildRaid_Join_Result_Success) {
        if (GuildUI::Instance) GuildUI::Instance->Hide();
        // Called here as well, so the raid window closes even when there is no guild window.
        Hide();
        return;
    }
    ToastResult(kJoinFailures, result, "InvalidAccess");
    Send_GuildRaid_Info();
}

}  // namespace vosk
