#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;

/// The player's place in the login queue.
class LoginWaitCountUI : public Component {
    VOSK_COMPONENT(LoginWaitCountUI, Component)

public:
    static inline Ref<LoginWaitCountUI> Instance;

    void OnCreate() override;
    void Show();
    void Hide() { SetActive(false); }

private:
    void Recv_S2C_Connect_LoginWait(int32_t waitCount);
    void OnClick_Btn_Close();

    Ref<Label> Label_Msg2;
};

}  // namespace vosk
