#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;
class Label;
class Sprite;
class Tween;

/// One row of the HUD's list of nearby actors. Between rebuilds of the list it keeps itself current.
class NearByTargetSlotUI : public Component {
    VOSK_COMPONENT(NearByTargetSlotUI, Component)

public:
    void OnCreate() override;
    void OnFixedUpdate() override { Draw(); }
    void OnUpdate() override;

    /// Does nothing for null.
    void SetCharacter(Character* chr);
    void ClearCharacter();
    Character* GetCharacter() const;
    bool CheckSlotChr_uid(int64_t cha_uid) const;

    /// Shows or hides the mark of an actor that is attacking the player.
    void InNBTSlot_Decide_Damage_Tweening(bool IsTween);
    void ShowLeaderMark(bool shown) { Sprite_LeaderMark->SetActive(shown); }

private:
    void OnClick_Slot();
    bool Find_AttackObject_uid() const;
    void Draw();
    void DrawMonster(int distance);
    void DrawPlayer(int distance);
    void StopFlicker();

    Ref<Label> Label_TargetName, Label_SubTypeInfo;
    Ref<Sprite> Sprite_TargetIcon, Sprite_TargetIconBG, Sprite_Flicker;
    Ref<SceneObject> Sprite_Selected, Sprite_LeaderMark;
    Ref<Tween> Sprite_Damaged;
    Color Cr_Enemy, Cr_AllianceAndMember, Cr_PartyMember, Cr_Comman;
    /// The selection flickers for so many half-waves, at so many degrees a second.
    int _isRotaionCnt = 2;
    float _isFlickeringSpeed = 720;

    Ref<Character> _slotCharacter;
    int _IsRealRotionCnt = 0;
    float timing = 0;
};

}  // namespace vosk
