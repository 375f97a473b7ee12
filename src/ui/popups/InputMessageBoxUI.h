#pragma once

#include "ui/popups/BoxButtons.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class InputField;
class Label;

/// Asks for one line of text. The chosen method reads it from `Input_Msg`, which is wiped when the box hides.
class InputMessageBoxUI : public WindowUI {
    VOSK_COMPONENT(InputMessageBoxUI, WindowUI)

public:
    using Text = const std::string&;

    static inline Ref<InputMessageBoxUI> Instance;

    void OnCreate() override { SetActive(false); }
    void Hide() override;
    void OnCloseButtonClick() { Hide(); }

    /// With `isSecret` the field shows dots in place of what is typed.
    void PushMessageBox(Text title, Text placeholder, int64_t limit, Component* okTarget, Text okMethod,
                        Text okText = {}, Component* cancelTarget = nullptr, Text cancelMethod = {},
                        Text cancelText = {}, bool isSecret = false);

    Ref<InputField> Input_Msg;

private:
    void OnClick_Choice(bool isOk);

    Ref<Label> Label_Title;
    Ref<BoxButtons> _buttons;
    int _requestCount = 0;
};

}  // namespace vosk
