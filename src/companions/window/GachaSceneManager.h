#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vosk {

class Animation;
class Button;
class Label;

/// The scene played over the world before a rare doll or card is shown: a start, an idle pose, two unlocks coloured
/// by the card's grade and an opening, which the player advances by tapping or skips. Then the scene unloads itself.
class GachaSceneManager : public Component {
    VOSK_COMPONENT(GachaSceneManager, Component)

public:
    enum Step { Start, Idle, UnLock_A, UnLock_B, Open };
    /// The clip of each step.
    static constexpr std::array<std::string_view, 5> Anim{"start", "idle", "unlock_A", "unlock_B", "open"};
    /// The colours of the unlock clips, by grade from 3 up.
    static constexpr std::array<std::string_view, 4> Grade{"_blue", "_red", "_purple", "_yellow"};

    void OnStart() override;
    void OnClick();
    void OnClickSkip();
    /// The sounds of the two unlocks and of the opening.
    void StepUnlockEventA();
    void StepUnlockEventB();
    void StepOpenEvent();
    void EndEvent();

    Step CurrentStep() const { return _step; }
    /// The colour index of the first unlock for a draw of `a`, one of the grades around the card's.
    static int UnlockAColour(int a);
    /// The colour index of the second unlock for a card of that grade.
    static int UnlockBColour(int grade);

private:
    Routine WaitForIdle();
    Routine WaitForOpen();
    void PlayColoured(Step step, int colour);

    Ref<Animation> GachaAnim;
    Ref<Button> Button_Skip;
    Step _step = Start;
    bool _isEnded = false;
};

/// Asks the player to tap the screen, in the draw scene.
class gacha_scene_script : public Component {
    VOSK_COMPONENT(gacha_scene_script, Component)

public:
    void OnCreate() override;

private:
    Ref<Label> Label_Tab_Screen;
};

}  // namespace vosk
