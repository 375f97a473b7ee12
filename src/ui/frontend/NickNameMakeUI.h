#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Button;
class InputField;

/// The stand-alone nickname window. Nothing opens it, and the protocol has no message for what it asks.
class NickNameMakeUI : public Component {
    VOSK_COMPONENT(NickNameMakeUI, Component)

public:
    static inline Ref<NickNameMakeUI> Instance;

    void OnCreate() override { SetActive(false); }
    void OnUpdate() override;

private:
    void OnOkButtonClick();

    Ref<InputField> _nicknameInput;
    Ref<Button> Btn_Ok;
};

}  // namespace vosk
