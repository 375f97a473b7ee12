#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/RunState.h"
#include "widgets/Geometry.h"

namespace vosk {

class Character;
class Label;
class Sprite;
class Widget;

/// The plate over an actor: its name, its guild's emblem, the bars of the player and the party, an NPC's mark. The
/// running plates follow their actors together, each from a record of its own, once the actors and the camera have
/// moved for the frame and before the interface is laid out and collected.
class NicknameUI : public Component {
    VOSK_COMPONENT(NicknameUI, Component)

public:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// Places every running plate over its actor: the frame's walk over the plates.
    static void FollowAll();

    void SetCharacter(Character& owner);
    /// For when the owner's model has been rebuilt.
    void UpdateTopBone();
    void UpdateNicknameColor();
    /// The canvas box of the name, mark and bars as the plate shows them; none while they are hidden.
    std::optional<Box> ShownBox() const;

    /// From white towards blue for the lawful, towards red for the chaotic.
    static Color LawfulColor(int32_t lawful);

private:
    /// What the plate last showed, so that a frame that changes nothing touches none of its parts. Nothing but the
    /// plate shows or hides them.
    struct Shown {
        std::optional<bool> name, bars, guildMark;
    };
    /// What the frame's walk reads and writes of a running plate, side by side with the others' records, so that a
    /// frame in which a plate shows what it showed reads nothing of the plate but its object. Only the walk follows
    /// the actor while the plate runs, so what it last showed stands here. It fills one line of memory.
    struct Plate {
        /// Null once the plate has stopped running while the plates were walked.
        NicknameUI* plate = nullptr;
        Ref<Character> actor;
        Ref<SceneObject> topBone;
        /// The plate's object, which lives as long as the plate.
        SceneObject* object = nullptr;
        /// The plate's widget, which lives as long as the plate.
        Widget* widgetSeen = nullptr;
        Shown shown;
    };

    /// Asks for the memory that the walk reads of the plates a few turns after the one at `index`.
    static void FetchPlate(size_t index);
    /// Follows the actor of the plate at `index`, once its turn comes in the frame's walk.
    static void FollowPlate(size_t index);
    /// Places the plate and shows or hides its name; true when it is shown.
    static bool Place(Plate& record);
    /// False when the top bone is off the screen.
    static bool FollowTopBone(const SceneObject& topBone, SceneObject& plate);
    /// Follows the actor at once, as the frame's walk would.
    void Follow();
    Plate* Record();
    /// Takes the plate out of the walk. Its record is only emptied, so that no record moves while the plates are
    /// walked.
    void Forget();
    static void CloseUp();
    static void EraseEmptied();
    /// Sets a part active unless it already is as this plate last left it.
    static void Show(const Ref<SceneObject>& part, std::optional<bool>& shown, bool isShown);
    static bool IsShownBySettings(const Character& actor);
    // Each of these reads and writes the record only before it first shows or hides a part, as that may move it.
    static void UpdateBars(Plate& record);
    static void UpdateGuildMark(Plate& record);
    void DrawEmblem(int32_t emblem);
    void OnClickNpcMark();

    /// The records of the running plates and the state of the walk over them, for one run of the client.
    struct Walk;
    static RunState<Walk> sWalk;

    Ref<Character> _ownerCharacter;
    Ref<SceneObject> _characterTopBone;
    /// The walk holds a record of the plate.
    bool _isListed = false;
    /// What the plate showed when it was last followed while it was not listed, or when it left the walk.
    Shown _shown;
    /// The emblem last drawn.
    std::optional<int32_t> _guildMark;

    Ref<Label> Label_Nickname;
    Ref<SceneObject> Obj_NickName, Obj_HpBar, Obj_MpBar, Obj_GuildMark, Obj_NpcMark;
    Ref<Sprite> Sprite_HpBar, Sprite_MpBar, Sprite_NpcMark;
    Ref<Sprite> Sprite_GuildBG, Sprite_GuildMark, Sprite_Dot, Sprite_GuildMaster;
    Color EnemyColor, AllianceColor;
};

}  // namespace vosk
