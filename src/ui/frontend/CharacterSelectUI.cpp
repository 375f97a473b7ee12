/*
 * Fills the slots from the account's character list, follows which slot is selected, and sends the
 * delete and cancel requests for its character. List and slots share the same records, so a reply
 * that edits a record through its slot also changes the list. Requests change nothing by
 * themselves: the Recv handlers write the result into the record and redraw from there. Show has
 * to run after the list or `chrSlot` changes, because only it deals the records out to the slots.
 */
#include "ui/frontend/CharacterSelectUI.h"

#include "foundation/tables/GlobalTable.h"
#include "foundation/util/SystemUtil.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/frontend/CharacterSelectSlotUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Atlas.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "wire/ConnectionMessages.h"
#include "world/player/CharacterTable.h"

namespace vosk {

namespace {

using SlotState = CharacterSelectSlotUI::SlotState;

constexpr Color kWhite = Color::FromRgba(0xFFFFFFFF), kDeletingGrey = Color::FromRgba(0x6C6C6CFF);

/// By zone type.
constexpr struct {
    // The index is the numeric zone type, so the order of the rows matters: type 2 gives
    // "Mark_Map_Field" with "ZoneType_NonPVP".
    std::string_view icon, key;
} kZoneMarks[] = {{"Mark_Map_Town", "ZoneType_Safety"},
                  {"Mark_Map_Field_PVP", "ZoneType_PVP"},
                  {"Mark_Map_Field", "ZoneType_NonPVP"},
                  {"Mark_Map_Weapon", "ZoneType_Combat"}};

constexpr ResultText kDeleteResults[] = {{0, "kCharacter_Delete_Result_Success"},
                                         {1, "kCharacter_Delete_Result_LowLevel"},
                                         {2, "kCharacter_Delete_Result_DeleteWaitState"},
                                         {3, "InvalidAccess"}};
constexpr ResultText kDeleteCancelResults[] = {{0, "kCharacter_DeleteCancel_Result_Success"}, {1, "InvalidAccess"}};
constexpr ResultText kRenameResults[] = {{0, "kChangeNickname_Result_Succes"},
                                         {1, "kCreateCharacter_AlreadyMakeNickName"},
                                         {2, "kCreateCharacter_BadNickName"},
                                         {3, "kCreateCharacter_SlangNickName"},
                                         {4, "kCreateCharacter_NicknameLengthError"},
                                         {5, "InvalidAccess"},
                                         {6, "InvalidAccess"}};

// The character's UID is copied when the box opens. The confirmation may come much later, when
// another slot is selected or the record is gone, and must still name the character the question
// was about.
void AskAndRequest(std::string_view title, std::string_view question, MessageWriter<int64_t> request,
                   const LightUserCharacterInfo* character) {
    if (!character) return;
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kConfirm,
         .title = title,
         .text = question,
         .confirm = [request, chrUID = character->_chrUID] { Network::Request(request, chrUID); }});
}

}  // namespace

void CharacterSelectUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_slots, selectedScale, unselectedScale, ScrollView_Slots, Obj_CharacterSelect, Obj_Info, Obj_Portrait,
                Button_ConnectGameServer, Button_Delete, Button_DeleteCancel, Obj_Block, Sprite_Character_Portrait,
                Sprite_FieldIcon, Lab_LocationInfo, Lab_FieldDesc, Lab_GuildName, Lab_LoginLatestDay);
    VOSK_METHODS(OnSlotChange, OnCloseButtonClick, OnClick_Delete, OnClick_DeleteCancel, OnConnectGameServerClick);
}

void CharacterSelectUI::OnCreate() {
    Hide();
    VOSK_HANDLE(S2C_Character_Delete);
    VOSK_HANDLE(S2C_Character_DeleteCancel);
    VOSK_HANDLE(S2C_ChangeNickname);
}

// Stores its own copy of the record without looking for duplicates. The slots stay as they are
// until the next Show, and after a clear they keep the old records alive until then.
void CharacterSelectUI::AddCharacterInfo(const LightUserCharacterInfo& character) {
    _characterInfoList.push_back(std::make_shared<LightUserCharacterInfo>(character));
}

void CharacterSelectUI::Show() {
    // A block left over from an earlier entry would make OnUpdate leave this screen as soon as it
    // found no connection.
    Obj_Block->SetActive(false);
    // Forgetting the slot lets the first selection through OnSlotChange, which otherwise ignores a
    // slot that is already current.
    _selectedSlot = nullptr;
    HideDetails();
    SetActive(true);
    // A copy, since a deletion in its last second takes its character off the list at once.
    const auto characters = _characterInfoList;
    const int count = static_cast<int>(characters.size());
    // With 3 characters, `chrSlot` 4 and a table value of 6, six slots show: three characters, one
    // empty, two locked. The loop over `_slots` caps the number at the slots that exist.
    const int shown = std::max({count, chrSlot, GlobalTable::Note("CharacterSlotOpenMax")});
    for (int i = 0; i < std::ssize(_slots); ++i) {
        CharacterSelectSlotUI& slot = *_slots[i];
        slot.SetActive(i < shown);
        // The last visible slot goes without the decoration: with 6 shown, indices 0 to 4 have it
        // and 5 does not.
        slot.SetActiveFrameDeco(i + 1 < shown);
        slot.Deselect();
        if (i < count) {
            slot.SetSlotInfo(characters[i], SlotState::Character);
        } else {
            slot.SetSlotInfo(nullptr, i < chrSlot ? SlotState::Empty : SlotState::Lock);
        }
    }
    Obj_CharacterSelect->Play();
    // Stopping comes first, or it would also stop the routine started next. It ends an unfinished
    // entry as well.
    StopAllRoutines();
    StartRoutine(SelectFirstSlot());
}

// Waits until the frame that switched the slots on has ended before it scrolls and selects.
// `_slots` must not be empty, since `front()` has no meaning then.
Routine CharacterSelectUI::SelectFirstSlot() {
    co_await EndOfFrame();
    ScrollView_Slots->ResetPosition();
    _slots.front()->Select();
}

// Works out the selected slot from the slots themselves rather than from an argument.
// `deleteUpdate` forces a redraw when the slot is the same but its record has changed. With no
// slot selected, everything stays as it was.
void CharacterSelectUI::OnSlotChange(bool deleteUpdate) {
    const auto selected = std::ranges::find_if(_slots, [](const auto& slot) { return slot->IsSelected(); });
    if (selected == _slots.end() || (_selectedSlot == selected->Get() && !deleteUpdate)) return;
    _selectedSlot = *selected;
    HideDetails();
    // Choosing an empty slot leads to character creation; the details of the previous character
    // are already hidden by then.
    if (_selectedSlot->State() == SlotState::Empty)
        return TopInfoUI::Instance->ChangeState(TopInfoUI::kCreateCharacterUI, true);
    UpdateSlotScale();
    // Empty slots have returned above, so a missing record here means the slot is locked, and the
    // player gets the notice instead of details.
    if (const LightUserCharacterInfo* character = SelectedCharacter()) return ShowDetails(*character);
    Toast("NoticeMessage_Lobby_CharacterSlotOpen");
}

// Asks each slot and not `_selectedSlot`, so a slot must be deselected before this runs if it is
// to shrink.
void CharacterSelectUI::UpdateSlotScale() {
    for (const Ref<CharacterSelectSlotUI>& slot : _slots)
        slot->Object().SetLocalScale(slot->IsSelected() ? selectedScale : unselectedScale);
}

// Null hides all three buttons. A character with 0 seconds of waiting gets connect and delete; one
// with 3600 gets only the cancel button.
void CharacterSelectUI::ShowButtons(const LightUserCharacterInfo* character) {
    const bool isDeleting = character && character->_deleteWaitSeconds > 0;
    Button_ConnectGameServer->SetActive(character && !isDeleting);
    Button_Delete->SetActive(character && !isDeleting);
    Button_DeleteCancel->SetActive(isDeleting);
}

void CharacterSelectUI::HideDetails() {
    ShowButtons(nullptr);
    Obj_Portrait->SetActive(false);
    Obj_Info->SetActive(false);
}

void CharacterSelectUI::ShowDetails(const LightUserCharacterInfo& character) {
    ShowButtons(&character);
    const CharacterTableData* row = CharacterTable::GetProperty(character._tableID);
    // An unknown table ID gives an empty sprite name, so the portrait of the previous character
    // does not stay.
    Sprite_Character_Portrait->SetSprite(Atlas::Find("Actors"), row ? row->Portrait_Res : "");
    Sprite_Character_Portrait->SetColor(character._deleteWaitSeconds > 0 ? kDeletingGrey : kWhite);
    ShowLocation(character._worldMapTID);
    Lab_GuildName->SetText(character._guildName.empty() ? GetText("Login_CharacterSlot_GuildNone")
                                                        : character._guildName);
    Lab_LoginLatestDay->SetText(SystemUtil::DateTimeString(character._lastLoginTime, "yyyy-MM-dd tt hh:mm"));
    // HideDetails switched both objects off, so each is activated before its entrance plays.
    for (Tween* entrance : {Obj_Info.Get(), Obj_Portrait.Get()}) {
        entrance->SetActive(true);
        entrance->Play();
    }
}

void CharacterSelectUI::ShowLocation(int32_t mapID) {
    const WorldMapTableData* map = WorldMapTable::GetProperty(mapID);
    // A missing map takes the size of the table, 4, as its zone, which fails the range test below.
    // A negative zone type wraps to a huge unsigned value and fails it too, so one comparison
    // covers both ends.
    const size_t zone = map ? static_cast<size_t>(map->ZoneType) : std::size(kZoneMarks);
    const bool isKnown = zone < std::size(kZoneMarks);
    Lab_LocationInfo->SetText(map ? map->TownName : "");
    Sprite_FieldIcon->SetSpriteName(isKnown ? kZoneMarks[zone].icon : "");
    Lab_FieldDesc->SetText(isKnown ? GetText(kZoneMarks[zone].key) : "");
}

// Null when no slot holds the character. Empty and locked slots have no record and are passed
// over.
CharacterSelectSlotUI* CharacterSelectUI::GetSlot(int64_t chrUID) const {
    for (CharacterSelectSlotUI* slot : _slots) {
        if (slot->Info() && slot->Info()->_chrUID == chrUID) return slot;
    }
    return nullptr;
}

const LightUserCharacterInfo* CharacterSelectUI::SelectedCharacter() const {
    return _selectedSlot ? _selectedSlot->Info() : nullptr;
}

void CharacterSelectUI::OnCloseButtonClick() { TopInfoUI::Instance->PressEscKey(); }

// Does nothing without a selected character. The buttons change only when the server's reply
// reaches SetDeletion.
void CharacterSelectUI::OnClick_Delete() {
    AskAndRequest(GetText("SL_CharacterDelete"), GetText("Msg_Delete_Character"),
                  PacketHelper::C2S_Character_Delete_Send, SelectedCharacter());
}

void CharacterSelectUI::OnClick_DeleteCancel() {
    AskAndRequest(GetText("SL_CharacterDeleteCancel"), GetText("Msg_Delete_Character_Cancel"),
                  PacketHelper::C2S_Character_DeleteCancel_Send, SelectedCharacter());
}

// Serves both directions: a positive number starts the wait and 0 lifts it. The record is written
// before the slot redraws from it, and the details follow last, whichever slot the reply was for.
void CharacterSelectUI::SetDeletion(int64_t chrUID, int32_t seconds) {
    CharacterSelectSlotUI* slot = GetSlot(chrUID);
    if (!slot) return;
    slot->Info()->_deleteWaitSeconds = seconds;
    slot->UpdateInfo();
    OnSlotChange(true);
}

void CharacterSelectUI::OnCharacterDeleted(CharacterSelectSlotUI& slot) {
    // The list entry is found by the slot's own pointer, so it must go before SetSlotInfo clears
    // that pointer; afterwards nothing would match.
    std::erase_if(_characterInfoList, [&](const auto& character) { return character.get() == slot.Info(); });
    // The slot becomes a gap between its neighbours. The next Show closes it, since it deals the
    // list out from the first slot.
    slot.SetSlotInfo(nullptr, SlotState::Empty);
    if (_selectedSlot != &slot) return;
    _selectedSlot = nullptr;
    // Deselecting does not notify, so the slot that has just become empty does not open character
    // creation. It also has to precede UpdateSlotScale, which reads the selection.
    slot.Deselect();
    HideDetails();
    UpdateSlotScale();
}

void CharacterSelectUI::Recv_S2C_Character_Delete(uint8_t result, int64_t chrUID, int32_t deleteWaitSeconds) {
    // A wait of 0 is stored as 1, which ShowButtons counts as deleting; 3600 stays 3600.
    ToastResult(kDeleteResults, result);
    // A deletion that takes effect at once must not leave the character playable.
    if (result == 0) SetDeletion(chrUID, std::max(deleteWaitSeconds, 1));
}

void CharacterSelectUI::Recv_S2C_Character_DeleteCancel(uint8_t result, int64_t chrUID) {
    ToastResult(kDeleteCancelResults, result);
    if (result == 0) SetDeletion(chrUID, 0);
}

void CharacterSelectUI::Recv_S2C_ChangeNickname(uint8_t result, int64_t chrUID, std::string nickname,
                                                uint8_t ticketCount) {
    // The slot is looked up only on success. The details panel shows no nickname, so redrawing the
    // slot is enough.
    if (CharacterSelectSlotUI* slot = result == 0 ? GetSlot(chrUID) : nullptr) {
        slot->Info()->_nicknameChange = ticketCount;
        slot->Info()->_nickName = std::move(nickname);
        slot->UpdateInfo();
    }
    // Success has a text too, so the box appears for every listed code, even when the character
    // has no slot any more. A code without a key stays silent.
    const std::string_view key = ResultKey(kRenameResults, result);
    if (!key.empty()) PopupMessageNormal::Instance->Show({.text = GetText(key)});
}

}  // namespace vosk
