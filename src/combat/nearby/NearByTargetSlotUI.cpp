/*
 * Draws one row of the nearby list and handles its click. SetCharacter binds an actor; from then
 * on each fixed update redraws the name, colour, icon and distance from that live actor, while
 * OnUpdate separately runs the flicker. The two share sprites without clashing: Draw switches the
 * selection mark on and off, the flicker changes alpha only. The row hides itself when it has no
 * actor, when there is no player character, or when the actor is dead.
 */
#include "combat/nearby/NearByTargetSlotUI.h"

#include <numbers>

#include "combat/nearby/Relation.h"
#include "guild/core/GuildUI.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "world/actor/Character.h"
#include "world/actor/NPCTable.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

// Stands in for an NPC row without an icon and for a player without a guild.
constexpr const char* kNoIcon = "Mark_PVE";

const char* KindKey(NPCSubTypeEnum subType) {
    switch (subType) {
        case eNPCSubType_FieldBossMonster:
            return "Scan_TargetGroupInfo_FieldBossMonster";
        case eNPCSubType_EliteMonster:
            return "Scan_TargetGroupInfo_EliteMonster";
        case eNPCSubType_WorldBossMonster:
            return "Scan_TargetGroupInfo_WorldBossMonster";
        case eNPCSubType_NormalMonster:
            return "Scan_TargetGroupInfo_NormalMonster";
        default:
            return "Scan_TargetGroupInfo_Structure";
    }
}

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void NearByTargetSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_SubTypeInfo, Label_TargetName, Sprite_TargetIcon, Sprite_TargetIconBG, Sprite_SlotTexture,
                Sprite_Selected, Sprite_Damaged, Sprite_Group_fx, _isRotaionCnt, _isFlickeringSpeed, Cr_Enemy,
                Cr_AllianceAndMember, Cr_PartyMember, Cr_Comman);
    VOSK_METHODS(OnClick_Slot);
}

void NearByTargetSlotUI::OnCreate() {
    // Both alphas must be read before AlphaReset, which sets the flicker sprite to alpha 0. Read
    // afterwards, _flickerAlpha would be 0 and the flicker would stay invisible.
    _flickerAlpha = Sprite_Group_fx.at(kFlicker)->Alpha();
    _selectedAlpha = Sprite_Selected->Alpha();
    InNBTSlot_Decide_Damage_Tweening(false);
    AlphaReset();
}

Character* NearByTargetSlotUI::GetCharacter() const { return _slotCharacter; }

bool NearByTargetSlotUI::CheckSlotChr_uid(int64_t cha_uid) const {
    return _slotCharacter && _slotCharacter->GetUID() == cha_uid;
}

void NearByTargetSlotUI::SetCharacter(Character* chr) {
    if (!chr) return;
    _slotCharacter = chr;
    const WorldManager* world = WorldManager::Instance;
    // This length of the walk is taken once per binding and cut to whole units. The label shows
    // the cell distance instead, which Draw takes afresh, so the two numbers can differ.
    if (world && world->_playerCharacter) _distance = static_cast<int>(world->CalculatePathLength(chr->GetRealPos()));
    InNBTSlot_Decide_Damage_Tweening(Find_AttackObject_uid());
    Draw();
}

void NearByTargetSlotUI::ClearCharacter() {
    if (!_slotCharacter) return;
    _slotCharacter = nullptr;
    // DrawMonster switches this background off, so it is put back for the next actor. The row
    // itself disappears at the next Draw, which finds no actor.
    Sprite_TargetIconBG->SetActive(true);
}

bool NearByTargetSlotUI::Find_AttackObject_uid() const {
    const WorldManager* world = WorldManager::Instance;
    if (!world || !_slotCharacter) return false;
    const auto& attackers = world->_firstAttackMonsterList;
    // The comparison is by object, not by uid, and is made when an actor is bound. Draw does not
    // repeat it, so a later change has to come through InNBTSlot_Decide_Damage_Tweening.
    return std::any_of(attackers.begin(), attackers.end(),
                       [&](const Character* actor) { return actor == _slotCharacter.Get(); });
}

void NearByTargetSlotUI::InNBTSlot_Decide_Damage_Tweening(bool IsTween) {
    Sprite_Damaged->Object().SetActive(IsTween);
    IsTween ? Sprite_Damaged->Play() : Sprite_Damaged->ResetToBeginning();
}

// The mark is an index into the layout's list; at() throws when the layout has fewer sprites than
// the enum has marks.
void NearByTargetSlotUI::Object_Ctrl(Mark mark, bool Control) { Sprite_Group_fx.at(mark)->SetActive(Control); }

bool NearByTargetSlotUI::IsMarkShown(Mark mark) const { return Sprite_Group_fx.at(mark)->IsActive(); }

void NearByTargetSlotUI::Set_Flikering(int Rotatiotcnt, float FlickeringSpeed) {
    // A count of 0 stops the flicker, since OnUpdate returns at once. The phase is left alone, so
    // a click during a flicker carries on from the current alpha without a jump.
    _IsRealRotionCnt = Rotatiotcnt;
    _isRealSpeed = FlickeringSpeed;
}

void NearByTargetSlotUI::AlphaReset() {
    timing = 0;
    Selected_alphacolor = WithAlpha(Sprite_Selected->GetColor(), 0);
    fx_alphacolor = WithAlpha(Sprite_Group_fx.at(kFlicker)->GetColor(), 0);
    Sprite_Group_fx.at(kFlicker)->SetColor(fx_alphacolor);
}

void NearByTargetSlotUI::OnUpdate() {
    if (_IsRealRotionCnt <= 0) return;
    // The defaults give 720 degrees a second, so a half-wave of 180 degrees lasts 0.25 s and the
    // two of them half a second.
    timing += Time::Delta() * _isRealSpeed;
    if (timing >= 180) {
        // Restarting at 0 makes the wave 0 in this frame. On the last half-wave that leaves the
        // flicker sprite transparent, and no later frame touches the colours.
        timing = 0;
        --_IsRealRotionCnt;
    }
    const float wave = std::sin(timing * std::numbers::pi_v<float> / 180);
    // The mark of the target pulses with the flicker, and is whole again once it ends.
    const float selected = _IsRealRotionCnt > 0 ? wave * _selectedAlpha : _selectedAlpha;
    Selected_alphacolor = WithAlpha(Sprite_Selected->GetColor(), selected);
    fx_alphacolor = WithAlpha(Sprite_Group_fx.at(kFlicker)->GetColor(), wave * _flickerAlpha);
    Sprite_Selected->SetColor(Selected_alphacolor);
    Sprite_Group_fx.at(kFlicker)->SetColor(fx_alphacolor);
}

void NearByTargetSlotUI::OnClick_Slot() {
    Character* actor = _slotCharacter;
    WorldManager* world = WorldManager::Instance;
    if (!actor || !world) return;
    // The first click makes the actor the target; a click on the row of the current target attacks
    // it.
    if (actor == world->TargetCharacter()) {
        if (VirtualPadUI::Instance) VirtualPadUI::Instance->OnBaseAttackButtonClick();
    } else {
        world->SetTargetChracter(actor);
    }
    Set_Flikering(_isRotaionCnt, _isFlickeringSpeed);
}

void NearByTargetSlotUI::Draw() {
    const WorldManager* world = WorldManager::Instance;
    const Character* actor = _slotCharacter;
    const Character* player = world ? world->_playerCharacter.Get() : nullptr;
    if (!actor || !player) return Object().SetActive(false);
    if (actor->IsDead()) {
        Object_Ctrl(kTargetGlow, false);
        // Draw works out the glow anew each time but never the leader's mark, so without this line
        // the mark would pass to the next actor bound to the row.
        Object_Ctrl(kLeaderTarget, false);
        Set_Flikering(0, 0);
        AlphaReset();
        return Object().SetActive(false);
    }
    const int cells = WorldManager::GetDistance(player->_curPos, actor->_curPos);
    if (actor->IsMonster() && actor->_npcTableData) {
        DrawMonster(*actor, cells);
    } else if (actor->IsPlayer()) {
        DrawPlayer(*actor, cells);
    }
    const bool isTarget = actor == world->TargetCharacter();
    Object_Ctrl(kTargetGlow, isTarget);
    Sprite_Selected->SetActive(isTarget);
}

void NearByTargetSlotUI::DrawMonster(const Character& actor, int cells) {
    const NPCTableData& row = *actor._npcTableData;
    Label_TargetName->SetText(row.Name);
    Label_TargetName->SetColor(Cr_Comman);
    ShowIcon(row.Icon.empty() || row.Icon == "0" ? kNoIcon : row.Icon);
    Sprite_TargetIconBG->SetActive(false);
    Label_SubTypeInfo->SetText(GetText("Scan_TargetGroupInfo", GetText(KindKey(row.NPCSubType)), cells));
}

void NearByTargetSlotUI::DrawPlayer(const Character& actor, int cells) {
    // Without move info the guild is -1, which counts as no guild.
    const int64_t guild = actor._characterMoveInfo ? actor._characterMoveInfo->guildUID : -1;
    const int32_t emblem = actor._characterMoveInfo ? actor._characterMoveInfo->guildMark : 0;
    const bool isPartyMember = nearby::IsPartyMember(actor.GetUID());
    // The first match decides: party, then own or allied guild, then enemy guild. A party member
    // from an enemy guild therefore gets the party colour.
    Color color = Cr_Comman;
    if (isPartyMember) {
        color = Cr_PartyMember;
    } else if (guild > 0 && (nearby::IsAllianceGuild(guild) || nearby::IsOwnGuild(guild))) {
        color = Cr_AllianceAndMember;
    } else if (guild > 0 && nearby::IsEnemyGuild(guild)) {
        color = Cr_Enemy;
    }
    if (guild > 0) {
        // An earlier monster or guildless player in this row may have left the background off, so
        // it is switched on before the emblem is set.
        Sprite_TargetIconBG->SetActive(true);
        Sprite_TargetIcon->SetActive(true);
        GuildUI::SetGuildEmblem(emblem, *Sprite_TargetIconBG, *Sprite_TargetIcon);
    } else {
        ShowIcon(kNoIcon);
        Sprite_TargetIconBG->SetActive(false);
    }
    Label_TargetName->SetText(actor.GetNickname());
    Label_TargetName->SetColor(color);
    Label_SubTypeInfo->SetText(GetText("Scan_TargetGroupInfo_Player") + Format(" / {0}m", cells));
}

void NearByTargetSlotUI::ShowIcon(std::string_view sprite) {
    Sprite_TargetIcon->SetActive(true);
    Sprite_TargetIcon->SetSpriteName(sprite);
}

}  // namespace vosk
