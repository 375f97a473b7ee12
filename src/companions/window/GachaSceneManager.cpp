/*
 * Plays a gacha reveal as a chain of animations that the player advances by tapping. Start passes
 * into Idle by itself, taps then lead through UnLock_A, UnLock_B and Open, and the end of Open or
 * the skip button asks the world manager to unload the scene. The current step decides what a tap
 * does, and the routine named "Steps" covers the moves that wait for an animation instead.
 */
#include "companions/window/GachaSceneManager.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/text/Format.h"
#include "foundation/sound/SoundManager.h"
#include "platform/Random.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

constexpr int kColours = static_cast<int>(GachaSceneManager::Grade.size());

void PlayUISound(std::string_view name) { SoundManager::Instance->PlaySoundUI(name); }

}  // namespace

void GachaSceneManager::Declare(ClassInfo& type) {
    VOSK_FIELDS(GachaAnim, Button_Skip);
    VOSK_METHODS(OnClick, OnClickSkip, StepUnlockEventA, StepUnlockEventB, StepOpenEvent);
}

int GachaSceneManager::UnlockAColour(int a) {
    const int colour = std::max(a - 3, 0);
    // Past the last colour the seal is purple, not yellow.
    return colour >= kColours ? kColours - 2 : colour;
}

// Grades up to 3 give index 0 and higher ones climb by one. Past the end this stays on the last
// colour, where UnlockAColour drops to the one before it.
int GachaSceneManager::UnlockBColour(int grade) { return std::clamp(grade - 3, 0, kColours - 1); }

void GachaSceneManager::OnStart() {
    _step = Start;
    Button_Skip->SetActive(true);
    GachaAnim->Play(Anim[Start]);
    PlayUISound("sfx_uibook_start");
    StartRoutine(WaitForIdle(), "Steps");
}

Routine GachaSceneManager::WaitForIdle() {
    while (GachaAnim->IsPlaying()) co_await NextFrame();
    _step = Idle;
    GachaAnim->Play(Anim[Idle]);
}

// The clip name is the step's name followed directly by the colour's, so renaming an entry in
// either table calls for matching clips.
void GachaSceneManager::PlayColoured(Step step, int colour) {
    GachaAnim->Play(Format("{0}{1}", Anim[step], Grade[colour]));
}

void GachaSceneManager::StepUnlockEventA() { PlayUISound("sfx_uibook_unlock"); }

void GachaSceneManager::StepUnlockEventB() { PlayUISound("sfx_uibook_unlock"); }

void GachaSceneManager::StepOpenEvent() { PlayUISound("sfx_uibook_open"); }

void GachaSceneManager::OnClick() {
    if (_isEnded) return;
    // Without a world manager the grade is 0, and both seals then take colour index 0.
    const int grade = WorldManager::Instance ? WorldManager::Instance->GachaGrade() : 0;
    switch (_step) {
        case Start:
        case Open:
            return;
        case Idle:
            // The idle pose does not hold the first unlock back.
            StopRoutine("Steps");
            _step = UnLock_A;
            // The first seal draws from a range around the real grade, so its colour is only a
            // hint; the second seal uses the grade itself.
            PlayColoured(UnLock_A, UnlockAColour(Random::Range(grade - 1, grade + 2)));
            StepUnlockEventA();
            return;
        case UnLock_A:
            // Taps during the animation are dropped, so quick tapping cannot jump over a seal.
            if (GachaAnim->IsPlaying()) return;
            _step = UnLock_B;
            PlayColoured(UnLock_B, UnlockBColour(grade));
            StepUnlockEventB();
            return;
        case UnLock_B:
            if (GachaAnim->IsPlaying()) return;
            _step = Open;
            GachaAnim->Play(Anim[Open]);
            StepOpenEvent();
            StartRoutine(WaitForOpen(), "Steps");
            return;
    }
}

Routine GachaSceneManager::WaitForOpen() {
    while (GachaAnim->IsPlaying()) co_await NextFrame();
    Button_Skip->SetActive(false);
    // EndEvent stops "Steps", which is this very routine, so it has to stay the last call.
    EndEvent();
}

void GachaSceneManager::OnClickSkip() {
    GachaAnim->Stop();
    EndEvent();
}

void GachaSceneManager::EndEvent() {
    // The skip button and the end of Open both lead here; only the first gets through, so the
    // unload is requested once.
    if (std::exchange(_isEnded, true)) return;
    StopRoutine("Steps");
    if (WorldManager::Instance) WorldManager::Instance->GachaSceneUnLoad();
}

void gacha_scene_script::Declare(ClassInfo& type) { VOSK_FIELDS(Label_Tab_Screen); }

void gacha_scene_script::OnCreate() { Label_Tab_Screen->SetTextKey("TabTheScreen"); }

}  // namespace vosk
