#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;
class Sprite;
class Toggle;
struct LightUserCharacterInfo;

/// One character of the account, or room for one.
class CharacterSelectSlotUI : public Component {
    VOSK_COMPONENT(CharacterSelectSlotUI, Component)

public:
    enum class SlotState { Character, Empty, Lock };

    /// The record is shared with the screen's list, and is null unless the state is `Character`.
    void SetSlotInfo(std::shared_ptr<LightUserCharacterInfo> info, SlotState state);
    /// Shows the record again after a change.
    void UpdateInfo();

    LightUserCharacterInfo* Info() const { return _info.get(); }
    SlotState State() const { return _state; }
    bool IsSelected() const;
    void Select();
    /// Does not notify.
    void Deselect();
    void SetActiveFrameDeco(bool active) { Sprite_FrameDeco->SetActive(active); }

private:
    void ShowCharacter();
    void StartDeletionCountdown();
    void OnClick_BtnChangeNickname();
    void OnClick_ChagneNicknameOk();

    std::shared_ptr<LightUserCharacterInfo> _info;
    SlotState _state = SlotState::Lock;

    Ref<Toggle> _toggle;
    Ref<Label> Label_Nicknmae, Label_LevelClass, Label_DeleteWaitSeconds;
    Ref<Sprite> Sprite_ClassIcon;
    Ref<SceneObject> Sprite_Lock, Sprite_Plus, Sprite_FrameDeco, Obj_DeleteWait, Btn_ChangeNickname;
};

}  // namespace vosk
