/*
 * Shows one allied guild, or the notice that there is none, and passes each change of its tick on
 * to ChattingUI under the guild's UID.
 */
#include "social/chat/ChatAllianceSlotUI.h"

#include "social/chat/ChattingUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

namespace vosk {

void ChatAllianceSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Select, Label_GuildName);
    VOSK_METHODS(OnChangeToggle);
}

void ChatAllianceSlotUI::SetSlotInfo(const GuildLightSearchInfo& info, int idx, bool ticked) {
    _info = info;
    _guildUID = info.guildUID;
    _slotIdx = idx;
    for (const Ref<Label>& label : Label_GuildName) label->SetText(fmt::format("{0}. {1}", idx, info.guildName));
    Toggle_Select->SetEnabled(true);
    Toggle_Select->SetValue(ticked);
    _isSelected = ticked;
}

// The UID becomes -1 before the toggle is touched, so a change handler run by SetValue finds no
// guild and reports nothing to ChattingUI. Disabling the toggle keeps this slot from being ticked.
void ChatAllianceSlotUI::SetNullAllianceSlot() {
    _info = {};
    _guildUID = -1;
    _slotIdx = 0;
    _isSelected = false;
    for (const Ref<Label>& label : Label_GuildName) label->SetText(GetText("Chat_Fliter_AllianceNotExist"));
    Toggle_Select->SetValue(false);
    Toggle_Select->SetEnabled(false);
}

void ChatAllianceSlotUI::OnChangeToggle() {
    _isSelected = Toggle_Select->Value();
    if (_guildUID != -1 && ChattingUI::Instance) ChattingUI::Instance->SetAllianceTicked(_guildUID, _isSelected);
}

}  // namespace vosk
