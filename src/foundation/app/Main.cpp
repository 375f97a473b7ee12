/*
 * Applies the stored quality and frame rate when the application starts, and turns the Escape key
 * into the BackKeyReleased hook. The object outlives scene changes and also carries the save data
 * manager. The quality and frame rate setters apply a value and store it if asked, so start-up and
 * a later change take the same path. The bloom and HDR calls look up the camera group each time
 * and keep no pointer to it.
 */
#include "foundation/app/Main.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "foundation/app/PlatformHelper.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/storage/GameSaveDataManager.h"
#include "platform/Input.h"
#include "platform/Settings.h"
#include "platform/Window.h"

namespace vosk {

namespace {

constexpr const char* kQualitySetting = "QualitySetting";
constexpr const char* kFpsSetting = "FpsSetting";
// Indexed by the stored choice, so the default of 1 gives 30.
constexpr int kFrameRates[] = {20, 30, 60};

void Store(const char* key, int value) {
    Settings::SetInt(key, value);
    Settings::Save();
}

template <class T>
T* InWorldCamera() {
    const SceneObject* group = SceneObject::FindWithTag("CameraGroup");
    return group ? group->GetInChildren<T>() : nullptr;
}

}  // namespace

void Main::Declare(ClassInfo& type) { VOSK_METHODS(QuitGame); }

void Main::OnCreate() {
    Object().KeepAcrossScenes();
    Object().Add<GameSaveDataManager>();
    Screen::KeepAwake();
}

void Main::OnStart() {
    SoundManager::Instance->PlayMusic("BGM_Main");
    // On a first run this writes the default of 1 back, so the key exists from then on.
    SetQualitySetting(GetQualitySetting(), true);
    SetFpsSetting(GetFpsSetting(), true);
}

void Main::OnUpdate() {
    if (Input::GetKeyUp(KeyCode::Escape)) BackKeyReleased();
}

int Main::GetQualitySetting() { return Settings::GetInt(kQualitySetting, 1); }

void Main::SetQualitySetting(int level, bool save) {
    if (save) Store(kQualitySetting, level);
    Graphics::SetQualityLevel(level);
}

int Main::GetFpsSetting() { return Settings::GetInt(kFpsSetting, 1); }

void Main::SetFpsSetting(int choice, bool save) {
    if (save) Store(kFpsSetting, choice);
    if (choice >= 0 && choice < std::ssize(kFrameRates)) Engine::SetFrameRateCap(kFrameRates[choice]);
}

void Main::SetBloomSetting(bool on) {
    if (auto* volume = InWorldCamera<PostProcessVolume>()) volume->SetBloom(on);
}

void Main::AllowHDR() {
    // Goes by the stored level: one that was set without saving has no effect here.
    if (auto* camera = InWorldCamera<Camera>()) camera->allowHDR = GetQualitySetting() > Graphics::kMediumQuality;
}

// CloseBanner ends in ApplicationQuit, so this closes the application.
void Main::QuitGame() { PlatformHelper::Instance->CloseBanner(); }

void Main::ClearSaveData() { GameSaveDataManager::Instance->ClearData(); }

}  // namespace vosk
