/*
 * Draws one slot of the character list, which holds a character or is empty or locked, and counts
 * down to the end of a character that is being deleted. SetSlotInfo stores the shared record and
 * the state, and UpdateInfo redraws the slot from those two. A nickname change passes through an
 * input box and then a question before anything goes to the server.
 */
#include "ui/frontend/CharacterSelectSlotUI.h"

#include "foundation/util/SystemUtil.h"
#include "network/Network.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/frontend/Nickname.h"
#include "ui/popups/InputMessageBoxUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Countdown.h"
#include "ui/shared/Messages.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "wire/ConnectionMessages.h"
#include "world/player/CharacterTable.h"

namespace vosk {

void CharacterSelectSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_toggle, Label_Nicknmae, Label_LevelClass, Label_DeleteWaitSeconds, Sprite_ClassIcon, Sprite_Lock,
                Sprite_Plus, Sprite_FrameDeco, Obj_DeleteWait, Btn_ChangeNickname);
    // The input box is given OnClick_ChagneNicknameOk as a string, so a rename has to change this
    // entry and that string together.
    VOSK_METHODS(OnClick_BtnChangeNickname, OnClick_ChagneNicknameOk);
}

void CharacterSelectSlotUI::SetSlotInfo(std::shared_ptr<LightUserCharacterInfo> info, SlotState state) {
    _info = std::move(info);
    _state = state;
    UpdateInfo();
}

void CharacterSelectSlotUI::UpdateInfo() {
    // A running countdown writes through _info, so one left over from the previous contents would
    // put its seconds into the new character's record.
    StopAllRoutines();
    const bool isDeleting = _info && _info->_deleteWaitSeconds > 0;
    Sprite_ClassIcon->SetActive(_info != nullptr);
    Sprite_Lock->SetActive(_state == SlotState::Lock);
    Sprite_Plus->SetActive(_state == SlotState::Empty);
    Label_LevelClass->SetActive(_info && !isDeleting);
    Btn_ChangeNickname->SetActive(_info && _info->_nicknameChange != 0);
    Obj_DeleteWait->SetActive(isDeleting);
    if (_info) {
        ShowCharacter();
    } else {
        Label_Nicknmae->SetText(GetText(_state == SlotState::Lock ? "CreateCharacterLock" : "CreateCharacterEmpty"));
    }
    if (isDeleting) StartDeletionCountdown();
}

void CharacterSelectSlotUI::ShowCharacter() {
    const CharacterTableData* row = CharacterTable::GetProperty(_info->_tableID);
    Label_Nicknmae->SetText(_info->_nickName);
    Label_LevelClass->SetText(fmt::format("Lv {0} {1}", _info->_level, row ? row->Name : ""));
    Sprite_ClassIcon->SetSpriteName(row ? row->IconID : "");
}

void CharacterSelectSlotUI::StartDeletionCountdown() {
    const auto show = [this](int64_t left) {
        // Kept in the record so that a redraw goes on from the time left: if 60 seconds have run
        // down to 42, the next countdown starts from 41, not 59.
        _info->_deleteWaitSeconds = static_cast<int32_t>(left);
        Label_DeleteWaitSeconds->SetText(GetText("AfterDelete", SystemUtil::TimeString(static_cast<double>(left))));
    };
    StartRoutine(CountDownSeconds(_info->_deleteWaitSeconds - 1, show,
                                  [this] { CharacterSelectUI::Instance->OnCharacterDeleted(*this); }));
}

bool CharacterSelectSlotUI::IsSelected() const { return _toggle->Value(); }

void CharacterSelectSlotUI::Select() {
    // Cleared first, so that the value goes from off to on even when this slot was already
    // selected.
    _toggle->ResetSilently();
    _toggle->SetValue(true);
}

void CharacterSelectSlotUI::Deselect() { _toggle->ResetSilently(); }

void CharacterSelectSlotUI::OnClick_BtnChangeNickname() {
    InputMessageBoxUI::Instance->PushMessageBox(GetText("Msg_Input_ChangeNickName"), GetText("Msg_Input_LimitChar"),
                                                kMaxNicknameLength, this, "OnClick_ChagneNicknameOk");
}

void CharacterSelectSlotUI::OnClick_ChagneNicknameOk() {
    const std::string nickname = InputMessageBoxUI::Instance->Input_Msg->Text();
    // The slot may have lost its character while the input box was open.
    if (!_info || !CheckNickname(nickname)) return;
    // The id and the name are captured by value, so the request matches the question even if the
    // slot shows another character by the time it is answered.
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .text = GetText("MakeNicknameQuestion", nickname),
                                        .confirm = [chrUID = _info->_chrUID, nickname] {
                                            Network::Request(PacketHelper::C2S_ChangeNickname_Send, chrUID, nickname);
                                        }});
}

}  // namespace vosk
