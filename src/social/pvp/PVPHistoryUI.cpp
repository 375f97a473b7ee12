/*
 * Lists the player's kills and deaths, shows the details of the selected one and offers a paid
 * action on it for a limited time: the mock after a kill, the location check after a death.
 * Opening empties the panel and requests the list; the reply builds the rows and notes when it
 * arrived, and the time left for each entry counts from that moment. Selecting a row fills the
 * details, sets the buttons and starts a countdown that disables them at its end. A successful
 * action finds its entry by uid, sets its seconds to zero and selects it again, so the same path
 * draws the ended state.
 */
#include "social/pvp/PVPHistoryUI.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "engine/text/Format.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/util/ColorString.h"
#include "foundation/util/SystemUtil.h"
#include "guild/core/GuildUI.h"
#include "items/data/ItemAtlas.h"
#include "items/data/ItemTable.h"
#include "items/slot/ItemSlotUI.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "platform/Settings.h"
#include "social/pvp/PVPContentsUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Countdown.h"
#include "ui/shared/Messages.h"
#include "ui/shell/FunctionManager.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// One day, 24 times 3,600 seconds. Entries older than that carry no unseen mark.
constexpr float kSeenMarkSeconds = 86'400;

/// The location check shows the mock's texts for the results they share.
constexpr ResultText kRidiculeFailures[] = {
    {kPVP_History_Ridicule_Result_AlreadyUse, "kPVP_History_Ridicule_Result_AlreadyUse"},
    {kPVP_History_Ridicule_Result_TimeOver, "kPVP_History_Ridicule_Result_TimeOver"},
    {kPVP_History_Ridicule_Result_NotEnoughCostItem, "kPVP_History_Ridicule_Result_NotEnoughCostItem"},
};
constexpr ResultText kLocationFailures[] = {
    {kPVP_History_LocationCheck_AlreadyUse, "kPVP_History_Ridicule_Result_AlreadyUse"},
    {kPVP_History_LocationCheck_TimeOver, "kPVP_History_Ridicule_Result_TimeOver"},
    {kPVP_History_LocationCheck_NotEnoughCostItem, "kPVP_History_Ridicule_Result_NotEnoughCostItem"},
    {kPVP_History_LocationCheck_AttackerLogout, "kPVP_History_LocationCheck_AttackerLogout"},
};
// Stands in neither table and is handed to `ToastResult` beside them. It is also the toast for a
// location whose map has no row.
constexpr std::string_view kNotFound = "kPVP_History_Ridicule_Result_NotFoundHistory";

/// The payment of action 1 (the mock) or 2 (the location check).
PopupRequest::Cost ActionCost(int action) {
    // The action's number ends the key: action 2 reads `PVP_FeaturesCostItemTID_2` and
    // `PVP_FeaturesCostItemCount_2`.
    return {GlobalTable::Note(Format("PVP_FeaturesCostItemTID_{0}", action)),
            GlobalTable::Note(Format("PVP_FeaturesCostItemCount_{0}", action))};
}

// The uid is part of the key, so each entry is remembered on its own.
std::string SeenKey(int64_t uid) { return Format("{0}{1}", PVPHistoryUI::kSeenKey, uid); }

int64_t MyUID() { return MyCharacterInfo::Instance ? MyCharacterInfo::Instance->GetCharacterUID() : 0; }

}  // namespace

void PVPHistorySlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_PVPTime, Label_PVPResult, Label_PVPTarget, Label_GuildName, Sprite_GuildBg, Sprite_GuildMark,
                Sprite_RedDot, Obj_Selected);
    VOSK_METHODS(OnClickSlot);
}

std::string PVPHistorySlotUI::TargetName() const { return StripAllMarkup(_info._targetNickname); }

// Drags on a row scroll the list it lies in by themselves.
void PVPHistorySlotUI::SetSlot(const PVPHistoryInfo& entry, ScrollView*) {
    // The row keeps its own copy, so it does not depend on the server's list after the handler
    // returns.
    _info = entry;
    Label_PVPTime->SetText(SystemUtil::DateTimeString(_info._pvpTime, TimeFormat));
    // A result that is neither a death nor a kill leaves the label's text as it was.
    if (_info._pvpResult == kPVPHistory_Dead) Label_PVPResult->SetText(GetText("ColorText_PvpDead"));
    if (_info._pvpResult == kPVPHistory_Kill) Label_PVPResult->SetText(GetText("ColorText_PvpKill"));
    Label_PVPTarget->SetText(TargetName());
    const std::string guild = StripAllMarkup(_info._guildName);
    const bool hasGuild = !_info._guildName.empty();
    Sprite_GuildBg->SetActive(hasGuild);
    Sprite_GuildMark->SetActive(hasGuild);
    // The emblem is set only for a guild; without one both sprites are hidden and the label below
    // says so.
    if (hasGuild) GuildUI::SetGuildEmblem(_info._guildMark, *Sprite_GuildBg, *Sprite_GuildMark);
    Label_GuildName->SetText(hasGuild ? guild : GetText("Rank_Guild_NoGuild"));
    Selected(false);
}

void PVPHistorySlotUI::Selected(bool isSelected) { Obj_Selected->SetActive(isSelected); }

void PVPHistorySlotUI::ShowUnseenMark(bool isShown) { Sprite_RedDot->SetActive(isShown); }

bool PVPHistorySlotUI::IsUnseenMarkShown() const { return Sprite_RedDot->IsActive(); }

void PVPHistorySlotUI::OnClickSlot() {
    // The row reaches the list through the window, so it needs no pointer back to its panel.
    if (PVPContentsUI::Instance) PVPContentsUI::Instance->HistoryPanel().OnSelectSlot(*this);
}

void PVPHistoryUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_table, _scrollView, Res_PVPHistorySlotUI, SL_EmptyHistory, Label_Attacker_Name, Label_Attacker_Honor,
                Label_Victim_Name, Label_Victim_Honor, Label_Time, Sprite_BtnMock, Sprite_BtnLocation, SL_BtnMock,
                SL_BtnMockCost, SL_BtnLocation, SL_BtnLocationCost, _itemSlotUI);
    VOSK_METHODS(OnClick_Btn_Close, OnClickMock, OnClickLocation);
}

void PVPHistoryUI::OnCreate() {
    _slotList.Bind(Res_PVPHistorySlotUI, _table->Object());
    for (const Ref<ItemSlotUI>& slot : _itemSlotUI) slot->SetOnlyIcon();
    SetActive(false);
}

void PVPHistoryUI::OnStart() {
    // The prices are the same for each entry, so they are written once here and not on each
    // selection.
    SL_BtnMockCost->SetText(FormatAmount(ActionCost(1).amount));
    SL_BtnLocationCost->SetText(FormatAmount(ActionCost(2).amount));
    const auto showCostIcon = [](const std::vector<Ref<Sprite>>& sprites, int action) {
        const ItemTableData* item = ItemTable::GetProperty(ActionCost(action).paymentTID);
        // Sprite 1 of a button is its cost icon, while `IsButtonEnabled` reads sprite 0. Without
        // an item row or a second sprite the icon stays as it is.
        if (item && sprites.size() >= 2) sprites[1]->SetSprite(GetItemSubTypeAtlas(*item), item->IconID);
    };
    showCostIcon(Sprite_BtnMock, 1);
    showCostIcon(Sprite_BtnLocation, 2);
    VOSK_HANDLE(S2C_PVPHistory_List);
    // These two handlers are named explicitly because their names lack the `S2C_` of the message.
    VOSK_HANDLE_WITH(S2C_PVP_History_Ridicule, Recv_PVP_History_Ridicule);
    VOSK_HANDLE_WITH(S2C_PVP_History_LocationCheck, Recv_PVP_History_LocationCheck);
}

void PVPHistoryUI::Show() {
    SetActive(true);
    // Lets the window put out the history dot when it closes or when the honour tab is shown.
    if (PVPContentsUI::Instance) PVPContentsUI::Instance->IsView_PVPHistory = true;
    // The selection points at one of these rows, so it has to go together with them. The panel
    // stays empty until the reply arrives.
    _slotList.Clear();
    _selectSlotUI = nullptr;
    ClearDetails();
    Network::Request(PacketHelper::C2S_PVPHistory_List_Send);
}

void PVPHistoryUI::Hide() {
    SetActive(false);
    // A payment pop-up may still be open; its confirm callback finds no selection and sends
    // nothing.
    _selectSlotUI = nullptr;
}

void PVPHistoryUI::ClearDetails() {
    for (const Ref<Label>& label :
         {Label_Attacker_Name, Label_Attacker_Honor, Label_Victim_Name, Label_Victim_Honor, Label_Time}) {
        label->SetText("");
    }
    SetButtonEnable(kMock, false);
    SetButtonEnable(kLocation, false);
    for (const Ref<ItemSlotUI>& slot : _itemSlotUI) slot->SetEmptySlot();
    // A running countdown would go on writing into the time label that was just emptied.
    StopRoutine("CountDown");
}

void PVPHistoryUI::Recv_S2C_PVPHistory_List(const std::vector<PVPHistoryInfo>& historyInfos) {
    // A reply replaces the whole list, so a row selected before it is gone and the pointer must be
    // dropped.
    _slotList.Clear();
    _selectSlotUI = nullptr;
    SL_EmptyHistory->SetActive(historyInfos.empty());
    for (const PVPHistoryInfo& entry : historyInfos) {
        PVPHistorySlotUI& slot = _slotList.Add();
        slot.SetSlot(entry, _scrollView);
        // Needs the uid and time that `SetSlot` has just stored in the row.
        MarkUnseen(slot);
    }
    // The seconds in the entries count from this moment, so it is the common base of
    // `OnSelectSlot` and `CountDown`.
    _updateRealTime = static_cast<float>(Time::RealNow());
    _table->Reposition();
    _scrollView->ResetPosition();
}

void PVPHistoryUI::MarkUnseen(PVPHistorySlotUI& slot) {
    const std::string key = SeenKey(slot.info()._uid);
    const std::string me = std::to_string(MyUID());
    if (FunctionManager::DateTimeNowDiff(slot.info()._pvpTime, kSeenMarkSeconds)) {
        // An old entry lets go of its key, so that the store does not grow for ever.
        if (Settings::HasKey(key) && ParseInt64(Settings::GetString(key)) == MyUID()) {
            // Reached only when the stored value is this character's uid, so a key written for
            // another character stays.
            Settings::Delete(key);
            Settings::Save();
        }
        slot.ShowUnseenMark(false);
    } else if (!Settings::HasKey(key)) {
        // The key is written as soon as the entry is first listed, not when it is clicked. The
        // next list finds the key and does not mark the entry as new again.
        Settings::SetString(key, me);
        Settings::Save();
        slot.ShowUnseenMark(true);
        if (PVPContentsUI::Instance) PVPContentsUI::Instance->ShowRedDot(PVPContentsUI::PVPRedDotType::History);
    }
}

void PVPHistoryUI::OnSelectSlot(PVPHistorySlotUI& slot) {
    // All marks are taken off first, so that no more than one row looks selected.
    for (const Ref<PVPHistorySlotUI>& row : _slotList) row->Selected(false);
    slot.Selected(true);
    _selectSlotUI = &slot;

    const PVPHistoryInfo& entry = slot.info();
    const std::string me = StripAllMarkup(MyCharacterInfo::Instance->GetNickname());
    if (entry._pvpResult == kPVPHistory_Dead || entry._pvpResult == kPVPHistory_Kill) {
        const bool isDead = entry._pvpResult == kPVPHistory_Dead;
        // After a death the other player is the attacker and the player the victim; after a kill
        // it is the other way round.
        Label_Attacker_Name->SetText(isDead ? slot.TargetName() : me);
        Label_Victim_Name->SetText(isDead ? me : slot.TargetName());
        // Unlike the names, these two do not swap with the result: the attacker's label takes
        // `_targetHonor` and the victim's takes `_dropHonor` in both cases.
        Label_Attacker_Honor->SetText(FormatAmount(entry._targetHonor));
        Label_Victim_Honor->SetText(FormatAmount(entry._dropHonor));
    }

    for (size_t j = 0; j < _itemSlotUI.size(); ++j) {
        // Slots beyond the drops get 0 and are drawn empty: with two drops and four slots, slots 2
        // and 3 stay empty.
        const int32_t tid = j < entry._dropItemTID.size() ? entry._dropItemTID[j] : 0;
        if (tid > 0) {
            _itemSlotUI[j]->ShowTemplate(tid, 1);
        } else {
            _itemSlotUI[j]->SetEmptySlot();
        }
    }

    // The countdown of the row selected before would otherwise write its time over this one's.
    StopRoutine("CountDown");
    const int32_t seconds = entry._additionalFeaturesSeconds;
    // With a list that arrived at 1000 and an entry of 300 seconds the action ends at 1300, so a
    // selection at 1100 has 200 seconds left.
    const double end = static_cast<double>(_updateRealTime) + seconds;
    if (seconds > 0 && Time::RealNow() < end) {
        if (entry._pvpResult == kPVPHistory_Dead || entry._pvpResult == kPVPHistory_Kill) {
            // Each result opens one action and shuts the other, so both buttons are set here and
            // nothing stays on from the row selected before.
            SetButtonEnable(kLocation, entry._pvpResult == kPVPHistory_Dead);
            SetButtonEnable(kMock, entry._pvpResult == kPVPHistory_Kill);
        }
        // The entry's full seconds are passed on, because the routine takes off the time since the
        // list arrived by itself.
        StartRoutine(CountDown(seconds), "CountDown");
        return;
    }
    // Reached when the time has run out or the entry has no seconds, as after an action that was
    // used.
    SetButtonEnable(kMock, false);
    SetButtonEnable(kLocation, false);
    ShowEndTime();
}

void PVPHistoryUI::ShowEndTime() { Label_Time->SetText(GetText("SL_EndTime")); }

Routine PVPHistoryUI::CountDown(int64_t seconds) {
    // The window of the action is measured from the list's arrival, not from the selection.
    const double left = static_cast<double>(_updateRealTime) + static_cast<double>(seconds) - Time::RealNow();
    // Rounded up so that the buttons do not go off early: with 199.2 seconds left the count starts
    // at 200.
    return CountDownSeconds(
        SaturatingCast<int64_t>(std::ceil(left)),
        [this](int64_t remaining) {
            // Zero is still printed as a time; only a negative rest gives the end text.
            Label_Time->SetText(remaining < 0 ? GetText("SL_EndTime")
                                              : SystemUtil::TimeString(static_cast<double>(remaining)));
        },
        [this] {
            SetButtonEnable(kMock, false);
            SetButtonEnable(kLocation, false);
            // With zero seconds a new selection of the row goes straight to the ended state.
            // `Hide` drops the selection without stopping this routine itself, hence the test.
            if (_selectSlotUI) _selectSlotUI->info()._additionalFeaturesSeconds = 0;
            ShowEndTime();
        });
}

void PVPHistoryUI::SetButtonEnable(ButtonType button, bool enabled) {
    const bool isMock = button == kMock;
    // The grey of the sprites is the only record of the button's state, and `IsButtonEnabled`
    // reads it back from there. Changing it elsewhere would also change whether a click is taken.
    for (const Ref<Sprite>& sprite : isMock ? Sprite_BtnMock : Sprite_BtnLocation) sprite->GrayScale(!enabled);
    const Color color = enabled ? ColorString::White : ColorString::DisableColor;
    (isMock ? SL_BtnMock : SL_BtnLocation)->SetColor(color);
    (isMock ? SL_BtnMockCost : SL_BtnLocationCost)->SetColor(color);
}

bool PVPHistoryUI::IsButtonEnabled(ButtonType button) const {
    const std::vector<Ref<Sprite>>& sprites = button == kMock ? Sprite_BtnMock : Sprite_BtnLocation;
    // The first sprite speaks for the button, since `SetButtonEnable` sets them all alike. A
    // button without sprites counts as disabled.
    return !sprites.empty() && !sprites[0]->IsGray();
}

void PVPHistoryUI::OnClickMock() {
    if (!IsButtonEnabled(kMock) || !_selectSlotUI) return;
    // Captured by value below, so the price checked on confirming is the one the pop-up showed.
    const PopupRequest::Cost cost = ActionCost(1);
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kPayment,
         .title = GetText("SL_BtnMock"),
         .text = GetText("SendMessage_Mock"),
         .payment = cost,
         .confirm = [this, cost] {
             // The player may confirm much later, and hiding the panel or receiving a new list
             // drops the selection in the meantime.
             if (!_selectSlotUI) return;
             // Too little to pay ends in a toast, and no packet is sent.
             if (!MyCharacterInfo::Instance->CheckPayment(cost.paymentTID, cost.amount)) {
                 return Toast("kPVP_History_Ridicule_Result_NotEnoughCostItem");
             }
             Network::Send(PacketHelper::C2S_PVP_History_Ridicule_Send, _selectSlotUI->info()._uid);
         }});
}

void PVPHistoryUI::OnClickLocation() {
    if (!IsButtonEnabled(kLocation) || !_selectSlotUI) return;
    const PopupRequest::Cost cost = ActionCost(2);
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kPayment,
         .title = GetText("SL_BtnLocation"),
         .text = GetText("SendMessage_Location", _selectSlotUI->TargetName()),
         .payment = cost,
         .confirm = [this, cost] {
             // Guards against a selection dropped while the pop-up was open, as in `OnClickMock`.
             if (!_selectSlotUI) return;
             if (!MyCharacterInfo::Instance->CheckPayment(cost.paymentTID, cost.amount)) {
                 return Toast("kPVP_History_Ridicule_Result_NotEnoughCostItem");
             }
             Network::Send(PacketHelper::C2S_PVP_History_LocationCheck_Send, _selectSlotUI->info()._uid);
         }});
}

bool PVPHistoryUI::SelectByUID(int64_t uid) {
    // The last row of that entry.
    PVPHistorySlotUI* found = nullptr;
    for (const Ref<PVPHistorySlotUI>& row : _slotList) {
        if (row->info()._uid == uid) found = row;
    }
    // Only the pointer moves here; the mark and the details follow when `EndSelectedAction`
    // selects the row. Without a match the earlier selection stays.
    if (found) _selectSlotUI = found;
    return found;
}

void PVPHistoryUI::EndSelectedAction() {
    if (!_selectSlotUI) return;
    // Zero seconds lead `OnSelectSlot` to its ended state, which stops the countdown, disables
    // both buttons and shows the end text.
    _selectSlotUI->info()._additionalFeaturesSeconds = 0;
    OnSelectSlot(*_selectSlotUI);
}

void PVPHistoryUI::Recv_PVP_History_Ridicule(uint8_t result, int64_t pvpHistoryUID) {
    if (result != kPVP_History_Ridicule_Result_Success) {
        // A failure leaves the selection and its countdown alone, so the player can try again
        // while time is left.
        ToastResult(kRidiculeFailures, result, kNotFound);
        return;
    }
    // An answer about an entry that is not listed changes nothing, the selected one's action least of all.
    if (!SelectByUID(pvpHistoryUID)) return;
    // The selection is now the row the answer is about, which need not be the one the player
    // clicked last.
    Toast("kPVP_History_Ridicule_Result_Success", _selectSlotUI->TargetName());
    EndSelectedAction();
}

void PVPHistoryUI::Recv_PVP_History_LocationCheck(uint8_t result, int32_t worldMapTableID, int64_t pvpHistoryUID) {
    if (result != kPVP_History_LocationCheck_Result_Success) {
        ToastResult(kLocationFailures, result, kNotFound);
        return;
    }
    // As with the mock, an answer about an entry that is not listed is dropped before it can touch
    // the selected one.
    if (!SelectByUID(pvpHistoryUID)) return;
    // The server sends only the map's id; the town's name comes from the local table.
    if (const WorldMapTableData* map = WorldMapTable::GetProperty(worldMapTableID)) {
        PopupMessageNormal::Instance->Show(
            {.kind = PopupRequest::kMessage,
             .title = GetText("SL_LocationFindSuccess"),
             .text = GetText("kPVP_History_LocationCheck_Result_Success", _selectSlotUI->TargetName(), map->TownName)});
    } else {
        Toast(kNotFound);
    }
    // Runs for an unknown map too, because the server has reported success and the action is used
    // up either way.
    EndSelectedAction();
}

}  // namespace vosk
