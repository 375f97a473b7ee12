#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// A panel for the start of a battle.
class BattleUI : public Component {
    VOSK_COMPONENT(BattleUI, Component)

public:
    static inline Ref<BattleUI> Instance;

    void OnCreate() override { Hide(); }
    void Show();
    void Hide() { SetActive(false); }

private:
    Ref<SceneObject> _uiObj;
};

/// A banner that shows for a second.
class BattleStartUI : public Component {
    VOSK_COMPONENT(BattleStartUI, Component)

public:
    static inline Ref<BattleStartUI> Instance;

    void OnCreate() override { Hide(); }
    void Show();
    void Hide() { SetActive(false); }
};

}  // namespace vosk
