#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vosk {

class Animation;
class Label;
class Sprite;

/// The scene played over the world while a craft is made: a bar fills over the hammer's clip, the player may cancel
/// until it is full, and then the request goes and the scene closes when the answer has come.
class HammerSceneManager : public Component {
    VOSK_COMPONENT(HammerSceneManager, Component)

public:
    static constexpr std::string_view animName = "item_create_hammer_ani";

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnClickCanel();
    void EndEvent();
    bool CanCancel() const;

private:
    Routine Progress();
    /// Marks the request as no longer under way, when it is.
    void GiveUpWaiting();

    Ref<Animation> anim;
    Ref<SceneObject> Btn_Cancel;
    Ref<Label> Label_Cancel, Label_Info;
    Ref<Sprite> Sprite_Progress;
    bool _isEnded = false, _isWaiting = false;
};

}  // namespace vosk
