#pragma once

#include "ui/popups/BoxButtons.h"

namespace vosk {

class Label;

/// The box of the start-up sequence, there before the interface scene. It ignores every request once the account has
/// been taken over by another device.
class MessageBoxUI : public ChoiceBox {
    VOSK_COMPONENT(MessageBoxUI, ChoiceBox)

public:
    using Text = const std::string&;

    static inline Ref<MessageBoxUI> Instance;

    /// With OK alone.
    void PushMessageBox(Text text, Component* target = nullptr, Text method = {});
    /// With OK and cancel.
    void PushMessageBox(Text text, Component* target, Text method, Text okText, Component* cancelTarget = nullptr,
                        Text cancelMethod = {}, Text cancelText = {});
    void PushMessageBoxDownLoad(Text line1, Text line2, Text line3, Component* target, Text method, Text okText,
                                Component* cancelTarget, Text cancelMethod, Text cancelText);

private:
    void Push(Text text, BoxChoice ok, std::optional<BoxChoice> cancel);

    Ref<SceneObject> Obj_Download;
    Ref<Label> _message, Label_A, Label_B, Label_C, Label_Wifi_On, Label_Wifi_Off;
};

}  // namespace vosk
