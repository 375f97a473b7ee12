#pragma once

#include "engine/scene/Component.h"
#include "foundation/util/Hook.h"

namespace vosk {

/// The application's entry component: the settings that hold for the whole run, and the back key.
class Main : public Component {
    VOSK_COMPONENT(Main, Component)

public:
    static inline Ref<Main> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// The back key was released; the shell declares what it goes back from.
    static inline Hook<void()> BackKeyReleased;

    static int GetQualitySetting();
    static void SetQualitySetting(int level, bool save);
    /// 0, 1 and 2 stand for 20, 30 and 60 frames a second; any other choice leaves the cap as it is.
    static int GetFpsSetting();
    static void SetFpsSetting(int choice, bool save);
    /// These two do nothing without the world's camera.
    static void SetBloomSetting(bool on);
    static void AllowHDR();

    void QuitGame();
    void ClearSaveData();
};

}  // namespace vosk
