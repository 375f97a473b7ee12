#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class Button;
class InputField;
class Label;
class Sprite;
class Widget;

/// The pop-up of emoticons and stored macro lines that opens over the chat window. Emoticons go to the selected
/// channel; macros always go to the guild's.
class ChatPopupMacro : public WindowUI {
    VOSK_COMPONENT(ChatPopupMacro, WindowUI)

public:
    static constexpr double DELAY_TIME = 3.0;
    static constexpr Color DefaultColor{20 / 255.0f, 20 / 255.0f, 20 / 255.0f, 112 / 255.0f};
    static constexpr Color ShowColor{0, 0, 0, 1};
    static constexpr std::string_view CHAT_SET_MACRO_TYPE = "{0}chatsetmacrotype{1}";
    static constexpr int kMacroCount = 3;

    static inline Ref<ChatPopupMacro> Instance;

    void OnCreate() override;
    void OnStart() override;
    void Show() override;
    void Hide() override { WindowUI::Hide(); }

    void OnClickClose() { Hide(); }
    void OnClickEmoticon(Button& button);
    void OnClickMacroButton(Button& button);
    void OnSubmitMacro1() { SubmitMacro(0); }
    void OnSubmitMacro2() { SubmitMacro(1); }
    void OnSubmitMacro3() { SubmitMacro(2); }

    static std::string LoadMecroText(int index);

private:
    void SubmitMacro(int index);
    static void SaveMecroText(int index, std::string_view text);
    void SetMacroText(int index, const std::string& text);
    void SetMecroText() {
        for (int i = 0; i < kMacroCount; ++i) SetMacroText(i, LoadMecroText(i));
    }
    /// Says how long to wait, and is false, while the last emoticon or macro is under 3 seconds old.
    bool CanSendNow() const;

    std::vector<Ref<InputField>> Input_Macro;
    std::vector<Ref<Widget>> Sprite_MacroBg;
    std::vector<Ref<Sprite>> Sprite_MacroBtn;
    std::vector<Ref<Label>> Label_Emoticon;
    double _lastSendTime = -DELAY_TIME;
};

}  // namespace vosk
