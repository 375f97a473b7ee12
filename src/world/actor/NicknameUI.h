#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;
class Label;
class Sprite;

/// The plate over an actor: its name, its guild's emblem, the bars of the player and the party, an NPC's mark.
class NicknameUI : public Component {
    VOSK_COMPONENT(NicknameUI, Component)

public:
    void OnLateUpdate() override;

    void SetCharacter(Character& owner);
    /// For when the owner's model has been rebuilt.
    void UpdateTopBone();
    void UpdateNicknameColor();
    void UpdateGuildMark();

    /// From white towards blue for the lawful, towards red for the chaotic.
    static Color LawfulColor(int32_t lawful);

private:
    /// False when the top bone is off the screen.
    bool FollowTopBone();
    /// Sets a part active unless it already is as this plate last left it.
    static void Show(const Ref<SceneObject>& part, std::optional<bool>& shown, bool isShown);
    bool IsShownBySettings() const;
    void UpdateBars();
    void DrawEmblem(int32_t emblem);
    void OnClickNpcMark();

    Ref<Character> _ownerCharacter;
    Ref<SceneObject> _characterTopBone;
    // What the plate last showed, beside what it reads each frame, so that a frame that changes nothing touches
    // none of its parts. Nothing but the plate shows or hides them.
    std::optional<bool> _isNameShown, _areBarsShown, _isGuildMarkShown;
    /// The emblem last drawn.
    std::optional<int32_t> _guildMark;

    Ref<Label> Label_Nickname;
    Ref<SceneObject> Obj_NickName, Obj_HpBar, Obj_MpBar, Obj_GuildMark, Obj_NpcMark;
    Ref<Sprite> Sprite_HpBar, Sprite_MpBar, Sprite_NpcMark;
    Ref<Sprite> Sprite_GuildBG, Sprite_GuildMark, Sprite_Dot, Sprite_GuildMaster;
    Color EnemyColor, AllianceColor;
};

}  // namespace vosk
