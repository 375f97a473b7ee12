/*
 * Lets the player pick a class, asks for a nickname and sends the creation request. The toggles
 * set `_selectSlotIdx`, which drives both the details shown and the class sent. Confirming goes
 * through two boxes, one for the name and one for the final yes, with the checks in between. The
 * reply brings the account's characters, which replace the selection screen's list before this
 * screen closes.
 */
#include "ui/frontend/CreateCharacterUI.h"

#include "foundation/sdk/AttributionManager.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/frontend/Nickname.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Atlas.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "widgets/Tween.h"
#include "wire/ConnectionMessages.h"
#include "world/player/CharacterTable.h"

namespace vosk {

namespace {

constexpr ResultText kCreateResults[] = {
    {0, "kCreateCharacter_Success"},           {1, "kCreateCharacter_AlreadyMakeNickName"},
    {2, "kCreateCharacter_BadNickName"},       {3, "kCreateCharacter_SlangNickName"},
    {4, "kCreateCharacter_CharacterSlotFull"}, {5, "kCreateCharacter_CanNotCreate"},
    {6, "kCreateCharacter_InvalidAccess"},     {7, "kCreateCharacter_NicknameLengthError"},
    {8, "kCreateCharacter_CanNotCreate_CS"},   {9, "kCreateCharacter_CanNotCreate_Server"}};

// A rating of 3 with five marks lights indices 0 to 2. Zero or less lights none, and a rating
// above the number of marks lights them all.
void ShowRating(const std::vector<Ref<SceneObject>>& marks, int rating) {
    for (int i = 0; i < std::ssize(marks); ++i) marks[i]->SetActive(i < rating);
}

// A class other than these three is not reported.
void ReportCreation(int32_t classID) {
    if (classID == eCharacterID_Knight) AttributionManager::Instance->Event_knight();
    if (classID == eCharacterID_Elf) AttributionManager::Instance->Event_Archer();
    if (classID == eCharacterID_Sorcerer) AttributionManager::Instance->Event_Sorcerer();
}

}  // namespace

void CreateCharacterUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_CharacterClass, Label_ToggleName, Obj_ToggleFx, Obj_AtkLevel, Obj_DefLevel, Obj_PvpLevel,
                Obj_PveLevel, Sprite_Character_Portrait, Sprite_Class, Lab_Class, Lab_CharacterInfo, Obj_Info,
                Obj_Class, Obj_Portrait);
    VOSK_METHODS(OnChangeClassToggle, OnConfirmClick, OnCloseButtonClick);
}

void CreateCharacterUI::OnCreate() {
    Hide();
    const auto classes = CharacterTable::TableList();
    // Stops at the shorter of the two, so spare labels keep their text and spare classes get no
    // label. Names follow the table's order while the details go by ID, so the two agree only if
    // the table lists the IDs from 1 upwards.
    for (size_t i = 0; i < std::min(classes.size(), Label_ToggleName.size()); ++i)
        Label_ToggleName[i]->SetText(classes[i].Name);
    VOSK_HANDLE(S2C_CreateCharacter);
}

void CreateCharacterUI::Show() {
    SetActive(true);
    Toggle_CharacterClass.front()->SetValue(true);
    // Called directly so that the details are filled even when the first toggle was already on and
    // its value does not change.
    OnChangeClassToggle();
    Obj_Class->Play();
}

// Reads all toggles instead of being told which one changed. If none is on, the earlier choice
// stays. `Obj_ToggleFx` needs an entry for each toggle, as `at` throws past its end.
void CreateCharacterUI::OnChangeClassToggle() {
    for (int i = 0; i < std::ssize(Toggle_CharacterClass); ++i) {
        const bool isOn = Toggle_CharacterClass[i]->Value();
        Obj_ToggleFx.at(i)->SetActive(isOn);
        if (isOn) _selectSlotIdx = i;
    }
    // Toggles count from 0 and class IDs from 1, so the first toggle shows ID 1. The creation
    // request adds the same 1.
    const CharacterTableData* row = CharacterTable::GetProperty(_selectSlotIdx + 1);
    // Without a row the previous class stays on display, although `_selectSlotIdx` has already
    // moved.
    if (!row) return;
    Sprite_Character_Portrait->SetSprite(Atlas::Find("Actors"), row->Portrait_Res);
    Sprite_Class->SetSpriteName(row->IconID);
    Lab_Class->SetText(row->Name);
    Lab_CharacterInfo->SetText(GetText(fmt::format("CharacterInfo_Class_{0}", row->ID)));
    ShowRating(Obj_AtkLevel, row->AttackEfficiency);
    ShowRating(Obj_DefLevel, row->DeffenceEfficiency);
    ShowRating(Obj_PvpLevel, row->PVPEfficiency);
    ShowRating(Obj_PveLevel, row->PVEEfficiency);
    Obj_Info->Play();
    Obj_Portrait->Play();
}

void CreateCharacterUI::OnConfirmClick() {
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kInput,
         .title = GetText("SL_CreateCharacter"),
         .text = GetText("CharacterCreateMessage"),
         .placeholder = GetText("CharacterCreateInputDefault"),
         .confirmInput = [this](const std::string& nickname) { CreateCharacter(nickname); }});
}

// Runs between the two boxes. With no server chosen it ends silently, and a server closed to new
// characters is reported before the name is looked at.
void CreateCharacterUI::CreateCharacter(const std::string& nickname) {
    const LoginServerInfo* server = ServerSelectUI::Instance->GetConnectServerInfo();
    if (!server) return;
    if (!server->isCreateCharacter) return Toast("kCreateCharacter_CanNotCreate_Server");
    if (!CheckNickname(nickname)) return;
    // Kept as a member because it is needed twice more: when the second box is confirmed, and when
    // the reply is searched for the new character.
    nickName = nickname;
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .title = GetText("SL_CreateCharacter"),
                                        .text = GetText("MakeNicknameQuestion", nickName),
                                        .confirm = [this] { Send_C2S_CreateCharacter(); }});
}

// The class is read when the player confirms, not when the boxes were opened.
void CreateCharacterUI::Send_C2S_CreateCharacter() {
    Network::Request(PacketHelper::C2S_CreateCharacter_Send, ServerSelectUI::Instance->TempID(), _selectSlotIdx + 1,
                     nickName);
}

void CreateCharacterUI::Recv_S2C_CreateCharacter(int16_t result, std::vector<LightUserCharacterInfo> characters) {
    if (result == 0) {
        // The reply is taken as the whole list, so the old one is cleared first; otherwise the
        // earlier characters would appear twice.
        CharacterSelectUI::Instance->ClearCharacterInfoList();
        for (const LightUserCharacterInfo& character : characters) {
            CharacterSelectUI::Instance->AddCharacterInfo(character);
            // The new character is recognised by the name just requested, since the reply does not
            // mark it.
            if (character._nickName == nickName) ReportCreation(character._tableID);
        }
        // The list is complete before going back, as the selection screen reads it when it shows.
        // If the player has already left, going back again would close some other screen.
        if (IsActive()) TopInfoUI::Instance->OnBackButtonClick();
    }
    // Shown for success and failure alike; after a failure this screen stays open for another try.
    const std::string_view key = ResultKey(kCreateResults, result);
    if (!key.empty()) PopupMessageNormal::Instance->Show({.text = GetText(key)});
}

void CreateCharacterUI::OnCloseButtonClick() { TopInfoUI::Instance->PressEscKey(); }

}  // namespace vosk
