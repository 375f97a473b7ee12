/*
 * Fills the pop-up's macro fields from the settings, stores what the player submits, and sends a
 * macro or an emoticon on a tap. Macros are kept per character: Show reads them back through
 * LoadMecroText, and SubmitMacro strips and checks new text before it saves it and redraws the
 * slot. Emoticon taps go out through ChattingUI, macro taps through ChatClient as guild lines.
 * Both kinds pass CanSendNow and set the same _lastSendTime, so either one holds back the other
 * for DELAY_TIME seconds.
 */
#include "social/chat/ChatPopupMacro.h"

#include <charconv>

#include "engine/scene/Time.h"
#include "engine/text/Markup.h"
#include "network/ChatClient.h"
#include "platform/Settings.h"
#include "social/chat/ChattingUI.h"
#include "social/chat/SlangTextTable.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Widget.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr float kEmptyTextAlpha = 112 / 255.0f;

int64_t CharacterUID() { return MyCharacterInfo::Instance ? MyCharacterInfo::Instance->GetCharacterUID() : -1; }

// For character 42 the first macro lies under "42chatsetmacrotype0"; the index counts from 0.
std::string MacroKey(int index) { return Format(ChatPopupMacro::CHAT_SET_MACRO_TYPE, CharacterUID(), index); }

/// Slang is matched exactly, case and all.
bool HoldsSlang(std::string_view text) {
    for (const SlangTextData& row : SlangTextTable::TableList()) {
        // An empty name is found in every text, so without this check one blank row would refuse
        // every macro.
        if (!row.Name.empty() && text.find(row.Name) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

void ChatPopupMacro::Declare(ClassInfo& type) {
    VOSK_FIELDS(Input_Macro, Sprite_MacroBg, Sprite_MacroBtn, Label_Emoticon);
    VOSK_METHODS(OnClickClose, OnClickEmoticon, OnClickMacroButton, OnSubmitMacro1, OnSubmitMacro2, OnSubmitMacro3);
}

void ChatPopupMacro::OnCreate() {
    Instance = *this;
    SetActive(false);
}

void ChatPopupMacro::OnStart() {
    for (size_t i = 0; i < Label_Emoticon.size(); ++i)
        Label_Emoticon[i]->SetText(GetText(Format("SL_Emoticon_{0}", i)));
}

void ChatPopupMacro::Show() {
    SetMecroText();
    WindowUI::Show();
}

std::string ChatPopupMacro::LoadMecroText(int index) { return Settings::GetString(MacroKey(index)); }

void ChatPopupMacro::SaveMecroText(int index, std::string_view text) { Settings::SetString(MacroKey(index), text); }

void ChatPopupMacro::SetMacroText(int index, const std::string& text) {
    const size_t i = static_cast<size_t>(index);
    InputField& input = *Input_Macro.at(i);
    const bool isEmpty = text.empty();
    input.SetText(text);
    input.SetPlaceholder(isEmpty ? GetText("SL_Macro_Default_Text") : text);
    if (Widget* look = input.Object().Get<Widget>()) look->SetAlpha(isEmpty ? kEmptyTextAlpha : 1);
    Sprite_MacroBg.at(i)->SetColor(isEmpty ? DefaultColor : ShowColor);
    Sprite_MacroBtn.at(i)->SetSpriteName(isEmpty ? "Img_Plus_Large" : "Img_Write");
}

void ChatPopupMacro::SubmitMacro(int index) {
    std::string text = Input_Macro.at(static_cast<size_t>(index))->Text();
    // Empty text skips the checks and is stored, which is how a macro is cleared. A text refused
    // for slang returns before the save, so the stored macro stays as it was.
    if (!text.empty()) {
        // Stripped before it is stored, so that a stored macro can never carry markup into a chat line.
        text = StripAllMarkup(text);
        if (HoldsSlang(text)) return Toast("Macro_Add_Error");
    }
    SaveMecroText(index, text);
    SetMacroText(index, text);
}

bool ChatPopupMacro::CanSendNow() const {
    const double elapsed = Time::RealNow() - _lastSendTime;
    if (elapsed >= DELAY_TIME) return true;
    // Rounded up so that the notice never says 0: 1.2 seconds after the last send 1.8 remain,
    // shown as 2.
    Toast("Message_Macro_DelayTime", static_cast<int>(std::ceil(DELAY_TIME - elapsed)));
    return false;
}

void ChatPopupMacro::OnClickEmoticon(Button& button) {
    if (!CanSendNow()) return;
    // The first sprite under the button, past the button's own face, names the emoticon.
    const Sprite* sprite = nullptr;
    for (const SceneObject* child : button.Object().Children()) {
        if ((sprite = child->GetInChildren<Sprite>())) break;
    }
    if (!sprite) return;
    _lastSendTime = Time::RealNow();
    ChattingUI::Instance->Send_Emoticon_Chat(sprite->SpriteName());
}

void ChatPopupMacro::OnClickMacroButton(Button& button) {
    if (!MyCharacterInfo::Instance || MyCharacterInfo::Instance->_characterInfo._guildUID == -1) {
        return Toast("NotFoundGuild");
    }
    if (!CanSendNow()) return;
    const std::string& name = button.Object().Name();
    int number = 0;
    if (name.size() < 2) return;
    // The last two characters of the button's name give the slot, counted from 1: "02" reads the
    // field at index 1. If they do not begin with a number, the number stays 0 and the tap is
    // dropped below.
    std::from_chars(name.data() + name.size() - 2, name.data() + name.size(), number);
    if (number < 1 || number > kMacroCount) return;
    const std::string& text = Input_Macro.at(static_cast<size_t>(number - 1))->Text();
    if (text.empty()) return;
    _lastSendTime = Time::RealNow();
    ChatClient::Send(PacketHelper::C2S_Guild_Chatting_Send, text);
}

}  // namespace vosk
