/*
 * Classifies the actor behind a minimap dot and dresses the dot's sprite to match. `Set` binds the
 * actor and classifies it at once; later changes only mark the dot, and the minimap's walk then
 * calls `UpdateInfo` and copies the resulting kind and picture flag into its own record. Removal
 * goes through the minimap while there is one, so that the record is emptied before the object is
 * destroyed.
 */
#include "maps/minimap/MinimapPoint.h"

#include "foundation/util/ColorString.h"
#include "maps/minimap/MinimapUI.h"
#include "maps/worldmap/MinimapDepth.h"
#include "social/party/PartyUI.h"
#include "widgets/Sprite.h"
#include "world/actor/Character.h"
#include "world/actor/NPCTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr Vec2 kPlayerSize{14, 14};
constexpr Vec2 kNpcSize{27, 27};

/// The kind of a player's dot by its relation to the own player; 0 when it has none.
int PlayerKind(const Character& actor) {
    const MyCharacterInfo& me = *MyCharacterInfo::Instance;
    const PartyUI* party = PartyUI::Instance;
    // Party comes before guild, so a party member from the player's own guild gets the party
    // colour.
    if (party && party->HasParty() && party->IsContainParty(actor.GetUID())) return MinimapDepth::Party;
    // Without a guild of its own the player sees everyone else as a plain PC. Leaving here also
    // keeps a `guildUID` of -1 from matching as the own guild below.
    if (me._characterGuildInfo._guildUID == -1) return MinimapDepth::PC;
    if (!actor._characterMoveInfo) return 0;
    const int64_t guild = actor._characterMoveInfo->guildUID;
    if (guild == me._characterGuildInfo._guildUID) return MinimapDepth::My_Guild;
    if (me.ContainsAllianceGuildUID(guild)) return MinimapDepth::Alliance_Guild;
    if (me.ContainsEnemyGuildUID(guild)) return MinimapDepth::Enemy_Guild;
    return MinimapDepth::PC;
}

Color PlayerColor(int kind) {
    switch (kind) {
        case MinimapDepth::Party:
            return ColorString::Minimap_Party;
        case MinimapDepth::My_Guild:
            return ColorString::Minimap_Guild;
        case MinimapDepth::Alliance_Guild:
            return ColorString::Minimap_AllianceGuild;
        case MinimapDepth::Enemy_Guild:
            return ColorString::Minimap_EnemyGuild;
        default:
            return ColorString::Minimap_PC;
    }
}

// A subtype not listed here gives 0, which leaves the dot without a picture.
int NpcKind(NPCSubTypeEnum subType) {
    switch (subType) {
        case eNPCSubType_FieldBossMonster:
        case eNPCSubType_WorldBossMonster:
        case eNPCSubType_EliteMonster:
            return MinimapDepth::BossMonster;
        case eNPCSubType_Warehouse:
        case eNPCSubType_Teleporter:
        case eNPCSubType_SellShop:
        case eNPCSubType_NPCShop:
        case eNPCSubType_NPC_ChandleryShop:
        case eNPCSubType_NPC_SkillShop:
        case eNPCSubType_Talker:
        case eNPCSubType_Passerby:
        case eNPCSubType_Structure:
            return MinimapDepth::NPC;
        case eNPCSubType_Portal:
            return MinimapDepth::Portal;
        default:
            return 0;
    }
}

}  // namespace

void MinimapPoint::Declare(ClassInfo& type) { VOSK_FIELDS(Sprite_Point); }

void MinimapPoint::OnDestroy() {
    // `MinimapUI` clears `isListed` before it destroys a dot, so this acts only on a dot destroyed
    // some other way. Clearing the flag first keeps it from being forgotten twice.
    if (std::exchange(isListed, false) && MinimapUI::Instance) MinimapUI::Instance->Forget(*this);
}

void MinimapPoint::Set(Character& character) {
    ownerCharacter = character;
    UpdateInfo();
    // `UpdateInfo` destroys the dot when the actor is gone, and the sprite must not be touched
    // after that.
    if (IsDestroyed()) return;
    Sprite_Point->SetActive(_hasPicture);
}

void MinimapPoint::Reclassify() {
    // Both flags are needed: this one picks the dot, the minimap's makes the walk look at the
    // marks.
    isUpdate = true;
    if (MinimapUI::Instance) MinimapUI::Instance->_isReclassifyAsked = true;
}

void MinimapPoint::RemoveMinimapPoint() {
    if (MinimapUI::Instance) {
        MinimapUI::Instance->RemoveMinimapPoint(this);
    } else {
        Object().DestroyNow();
    }
}

void MinimapPoint::UpdateInfo() {
    const Character* actor = ownerCharacter.Get();
    if (!actor) return RemoveMinimapPoint();
    // Decided before it is set, so that a dot classified as before changes nothing that is drawn.
    const std::string_view picture = actor->IsPlayer() ? ShowPlayer(*actor) : ShowNpc(*actor);
    Sprite_Point->SetSpriteName(picture);
    _hasPicture = !picture.empty();
}

// Switches the sprite alone. A hidden actor switches the whole dot instead, so the two reasons for
// hiding do not overwrite each other.
void MinimapPoint::ShowSprite(bool shown) { Sprite_Point->SetActive(shown); }

std::string_view MinimapPoint::ShowPlayer(const Character& actor) {
    const int kind = PlayerKind(actor);
    // `PointType`, depth and colour keep their earlier values here; the empty picture is what
    // hides the dot.
    if (kind == 0) return "";
    PointType = kind;
    // The kind doubles as the drawing depth, so changing a `MinimapDepth` value also changes which
    // dots lie on top.
    Sprite_Point->SetDepth(kind);
    Sprite_Point->SetColor(PlayerColor(kind));
    Sprite_Point->SetSize(kPlayerSize);
    return "Img_Dot";
}

std::string_view MinimapPoint::ShowNpc(const Character& actor) {
    Sprite_Point->SetSize(kNpcSize);
    const NPCTableData* row = NPCTable::GetProperty(actor._tableID);
    const int kind = row ? NpcKind(row->NPCSubType) : 0;
    if (kind == 0) return "";
    PointType = kind;
    Sprite_Point->SetDepth(kind);
    // An empty `Icon` hides the dot even though its kind is set.
    return row->Icon;
}

}  // namespace vosk
