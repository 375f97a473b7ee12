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
    /// The marks of `Sprite_Group_fx`.
    enum Mark { kFlicker, kTargetGlow, kLeaderTarget };

    void OnCreate() override;
    void OnFixedUpdate() override { Draw(); }
    void OnUpdate() override;

    /// Does nothing for null.
    void SetCharacter(Character* chr);
    void ClearCharacter();
    Character* GetCharacter() const;
    Character* SlotCharacter() const { return GetCharacter(); }
    bool CheckSlotChr_uid(int64_t cha_uid) const;

    /// Shows or hides the mark of an actor that is attacking the player.
    void InNBTSlot_Decide_Damage_Tweening(bool IsTween);
    void Object_Ctrl(Mark mark, bool Control);
    bool IsMarkShown(Mark mark) const;
    void Set_Flikering(int Rotatiotcnt, float FlickeringSpeed);
    void AlphaReset();
    /// In whole units of the walk, as it was when the actor was bound.
    int Distance() const { return _distance; }

private:
    void OnClick_Slot();
    bool Find_AttackObject_uid() const;
    void Draw();
    void DrawMonster(const Character& actor, int cells);
    void DrawPlayer(const Character& actor, int cells);
    void ShowIcon(std::string_view sprite);

    Ref<Label> Label_SubTypeInfo, Label_TargetName;
    Ref<Sprite> Sprite_TargetIcon, Sprite_TargetIconBG, Sprite_SlotTexture, Sprite_Selected;
    Ref<Tween> Sprite_Damaged;
    std::vector<Ref<Sprite>> Sprite_Group_fx;
    /// The selection flickers for so many half-waves, at so many degrees a second.
    int _isRotaionCnt = 2;
    float _isFlickeringSpeed = 720;
    Color Cr_Enemy, Cr_AllianceAndMember, Cr_PartyMember, Cr_Comman;

    /// The phase of the flicker, in degrees.
    float timing = 0;
    int _IsRealRotionCnt = 0;
    float _isRealSpeed = 0;
    Color Selected_alphacolor, fx_alphacolor;
    /// The layout's alphas, which the flicker scales.
    float _flickerAlpha = 1, _selectedAlpha = 1;
    Ref<Character> _slotCharacter;
    int _distance = 0;
};

}  // namespace vosk
