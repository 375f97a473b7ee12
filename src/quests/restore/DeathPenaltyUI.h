#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;
class Sprite;

/// What a death has cost. The server restarts the character by itself; only then can the screen be closed.
class DeathPenaltyUI : public Component {
    VOSK_COMPONENT(DeathPenaltyUI, Component)

public:
    static inline Ref<DeathPenaltyUI> Instance;

    void OnCreate() override;

    void Show();
    void Hide() { SetActive(false); }
    /// The character has been restarted.
    void HideRestartTip();

private:
    void Recv_S2C_Death_Penalty(int64_t exp, std::vector<int32_t> lossItem);
    void OnRestartButtonClick() { Hide(); }

    Ref<Label> Label_LossExp;
    Ref<SceneObject> Label_RestartTip, Btn_Confirm;
    std::vector<Ref<Sprite>> ItemIcons;
};

}  // namespace vosk
