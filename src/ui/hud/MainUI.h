#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The HUD.
class MainUI : public Component {
    VOSK_COMPONENT(MainUI, Component)

public:
    static inline Ref<MainUI> Instance;

    void ShowRestartMessageBoxOnlyOkButton();

    /// The player is in the world and logged in.
    bool IsLogin = false;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
    void PushMessageBoxExitGame() { VOSK_UNBUILT(); }
    void ShowCharacterSelect() { VOSK_UNBUILT(); }
    void StartCO_OnWorldLoaded() { VOSK_UNBUILT(); }
    void LanguageSettingExitGame(int languageCode) { VOSK_UNBUILT(); }
};

}  // namespace vosk
