#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vosk {

class Character;
class Label;

/// Offers actions on the player character that was just targeted, for 10 seconds or until the next touch ends.
class InteractionBarUI : public Component {
    VOSK_COMPONENT(InteractionBarUI, Component)

public:
    static constexpr double HideTime = 10.0;

    static inline Ref<InteractionBarUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Show(Character* target);
    void Hide() { Object().SetActive(false); }

    void OnClick_Block();
    void OnClick_Whisper();
    void OnClick_Party();

private:
    /// The target, while it has the move record that carries its name.
    Character* Named() const;
    Routine HideLater();

    Ref<SceneObject> Sprite_GuildBg, Sprite_GuildMark;
    Ref<Label> Label_GuildName, Label_TargetName;
    Ref<Label> Label_Btn_Friend, Label_Btn_Block, Label_Btn_Whisper, Label_Btn_Party;
    Ref<Character> Target;
};

}  // namespace vosk
