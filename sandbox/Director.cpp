/*
 * Changes the state of one character and its world on command, by calling the same rule functions
 * that can be called directly, and sends the client a message itself where it edits the player's
 * fields directly. Its methods work on the world and player references it was built with, so both
 * must outlive it. The guild methods look up the guilds by name or membership, then run a scripted
 * action that reports whether it was possible, and turn a refusal into an exception. Placement
 * goes through FreeCellAt, which counts from where the character stands at the time of the call.
 */
#include "sandbox/Director.h"

#include "platform/Clock.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Character.h"
#include "sandbox/rules/Combat.h"
#include "sandbox/rules/Companions.h"
#include "sandbox/rules/Drops.h"
#include "sandbox/rules/Guild.h"
#include "sandbox/rules/GuildManagement.h"
#include "sandbox/rules/GuildMembers.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Missions.h"
#include "sandbox/rules/Monsters.h"
#include "sandbox/rules/Pvp.h"
#include "sandbox/rules/Siege.h"
#include "sandbox/rules/Skills.h"
#include "sandbox/rules/Travel.h"
#include "wire/ItemMessages.h"
#include "wire/QuestMessages.h"
#include "wire/SocialMessages.h"
#include "world/actor/NPCTable.h"

namespace vosk::sandbox {

// `at(0)` throws when nobody is in the game. A delegating constructor cannot initialise members as
// well, so the sandbox pointer is set in the body.
Director::Director(Sandbox& played) : Director(played.GetWorld(), *played.Sessions(Stage::kGame).at(0)->player) {
    sandbox = &played;
}

Townsperson& Director::CallTownsperson() {
    // The pointer is null in a director made from a world and a player.
    if (!sandbox) throw std::logic_error("the townsperson is called through the sandbox");
    return sandbox->CallTownsperson();
}

void Director::GiveDoll(int32_t tableID, int64_t count) {
    GiveCompanion(world, player, CompanionKind::kDoll, tableID, count);
}

void Director::GiveCard(int32_t tableID, int64_t count) {
    GiveCompanion(world, player, CompanionKind::kCard, tableID, count);
}

int64_t Director::Give(int32_t itemTID, int64_t count) {
    // The qualifier is needed: a plain `Give` would find this method and hide the rule of the same
    // name. The member called `sandbox` does not interfere, since a name before `::` is looked up
    // only among namespaces and types. The same holds for the other rules that share a method's
    // name.
    sandbox::Give(world, player, itemTID, count);
    int64_t newest = kNoUID;
    for (const ItemInfo& item : player.bag.items) {
        // No break, so with several entries of this template the last in the bag's order wins.
        // With none, the result stays `kNoUID`.
        if (item._tableID == itemTID) newest = item._uid;
    }
    return newest;
}

void Director::Learn(int32_t skillTID) { sandbox::Learn(player, skillTID); }

void Director::AddBuff(int32_t buffTID) { sandbox::AddBuff(world, player, buffTID); }

void Director::SetLevel(int level) {
    // Cleared before the rule runs, so that the new level does not start with experience left from
    // the old one.
    player.info._chrExp = 0;
    sandbox::SetLevel(world, player, level);
}

void Director::SetHp(int hp) {
    if (hp > 0) return sandbox::SetHp(player, hp);
    // A death goes through the damage rule rather than a plain write: with 350 HP left it is a hit
    // of 350, with no attacker. Negative values end here too.
    Hurt(world, player, player.stats._hp, nullptr);
}

void Director::RecordLoss(int64_t exp, int64_t itemUID, double keepSeconds) {
    const double deleteAt = Clock::Now() + keepSeconds;
    // Only the record is made; the character's present experience is not lowered. It is kept even
    // when the item below is not found.
    player.lostExp.push_back(
        {.info = {.uid = world.NewUID(), .exp = exp, .deadLevel = player.info._chrLevel}, .deleteAt = deleteAt});
    const ItemInfo* item = player.bag.Find(itemUID);
    if (!item) return;
    // The item is copied whole into the record before Consume takes the entire stack, because
    // `item` points into the bag and must not be relied on after that.
    player.lostItems.push_back({.info = {.uid = world.NewUID(),
                                         .itemTableID = item->_tableID,
                                         .attributeType = item->_attributeType,
                                         .attributeEnchant = item->_attributeEnchant},
                                .item = *item,
                                .deleteAt = deleteAt});
    player.Send(PacketHelper::S2C_Item_Count_Send, itemUID, Consume(player, itemUID, item->_itemCount));
}

void Director::SetMp(int mp) { sandbox::SetMp(player, mp); }

void Director::SetQuest(const QuestInfo& quest) {
    // Overwrites the current quest as it is; no step of the old or new one is played through here.
    player.quest = quest;
    player.Send(PacketHelper::S2C_QuestInfo_Send, quest);
}

void Director::SetHonor(int32_t honorPoint, int32_t dropPenaltyRate) {
    player.honorPoint = honorPoint;
    player.honorDropPenaltyRate = dropPenaltyRate;
    player.Send(PacketHelper::S2C_Honor_Info_Send, honorPoint, dropPenaltyRate);
}

void Director::MoveTo(int32_t mapID, Cell cell) {
    // The free cell is sought on the target map, which need not be the one the character is on.
    Teleport(world, player, {mapID, world.GetMap(mapID).RandomFreeCell(cell, 0, world.random)});
}

Npc& Director::Spawn(int32_t npcTID, int dx, int dz) {
    // With the character at (48, 20), offsets 2 and 0 aim at (50, 20) on its current map. The
    // template is looked up by its id in the world's data.
    return sandbox::Spawn(world, world.data.Get<NPCTableData>(npcTID), GetMap(), FreeCellAt(dx, dz));
}

int64_t Director::Drop(int32_t itemTID, int64_t count, int dx, int dz) {
    // The character's UID in the drop is what makes it its own.
    return PlaceDrop(world, GetMap(), FreeCellAt(dx, dz),
                     {._itemTableID = itemTID, ._itemCount = count, ._chrUID = player.uid});
}

void Director::ClearMonsters() {
    world.npcs.remove_if([&](Npc& npc) {
        // The world lets go of the monster while the list still holds it; the list then destroys
        // it. References to monsters got earlier from Find are invalid afterwards, while other
        // NPCs stay.
        if (npc.IsMonster()) world.Remove(npc);
        return npc.IsMonster();
    });
}

Npc& Director::Find(int32_t npcTID) {
    for (Npc& npc : world.npcs) {
        // Dead ones are passed over, so a corpse does not hide a living one further on in the
        // list.
        if (npc.row->ID == npcTID && !npc.IsDead()) return npc;
    }
    throw std::out_of_range("there is no NPC " + std::to_string(npcTID));
}

Cell Director::FreeCellAt(int dx, int dz) {
    return GetMap().RandomFreeCell({player.info._x + dx, player.info._z + dz}, 0, world.random);
}

Player& Director::Duelist() {
    if (world.duelists.empty()) throw std::logic_error("no fighter waits in this world");
    // The first in the list is used, however many wait.
    return world.duelists.front().player;
}

void Director::Duel(bool isWon) {
    Player& duelist = Duelist();
    // The fighter passed first is the winner, so a lost duel swaps the two.
    isWon ? sandbox::Duel(world, player, duelist) : sandbox::Duel(world, duelist, player);
}

void Director::JoinGuild(uint8_t grade, bool attendedYesterday, int64_t prevWeeklyPoint) {
    sandbox::JoinGuild(world, player, kOakheart, grade);
    // The history follows the joining, so that it is set on a character who is already a member.
    SetGuildHistory(world, player, attendedYesterday, prevWeeklyPoint);
}

void Director::GuildAsksForAlliance(std::string_view guildName) {
    const StoredGuild* other = FindGuildByName(world, guildName);
    const StoredGuild* own = GuildOf(world, player);
    // The scripted call is itself the last condition: it runs only when both guilds exist, so
    // neither pointer is read while null, and its refusal throws the same exception as an unknown
    // name. The asking guild is passed first. The guild methods below follow this pattern.
    if (!other || !own || !ScriptedAskForAlliance(world, other->info.uid, own->info.uid)) {
        throw std::invalid_argument("that guild cannot ask the character's guild");
    }
}

void Director::GuildAnswersAlliance(std::string_view guildName, bool isAccepted) {
    const StoredGuild* other = FindGuildByName(world, guildName);
    const StoredGuild* own = GuildOf(world, player);
    // The named guild, which answers, comes first, and the character's guild, which asked, second.
    if (!other || !own || !ScriptedAnswerAlliance(world, other->info.uid, own->info.uid, isAccepted)) {
        throw std::invalid_argument("the character's guild has not asked that guild");
    }
}

void Director::GuildInvites(std::string_view guildName) {
    const StoredGuild* guild = FindGuildByName(world, guildName);
    if (!guild || !ScriptedInvite(world, guild->info.uid, player)) {
        throw std::invalid_argument("that guild cannot invite the character");
    }
}

void Director::GuildWithdrawsInvitation(std::string_view guildName) {
    const StoredGuild* guild = FindGuildByName(world, guildName);
    if (!guild || !ScriptedWithdrawInvitation(world, guild->info.uid, player)) {
        throw std::invalid_argument("that guild has not invited the character");
    }
}

void Director::GuildAnswersApplication(std::string_view guildName, bool isAccepted) {
    const StoredGuild* guild = FindGuildByName(world, guildName);
    if (!guild || !ScriptedAnswerApplication(world, guild->info.uid, player, isAccepted)) {
        throw std::invalid_argument("the character has no application that guild can answer");
    }
}

namespace {

// Gives the UID of the character's guild or throws, so that callers can pass the result straight
// on. A missing guild is thus reported with its own message, apart from a refusal by the scripted
// action.
int64_t OwnGuild(World& world, const Player& player) {
    const StoredGuild* guild = GuildOf(world, player);
    if (!guild) throw std::invalid_argument("the character is in no guild");
    return guild->info.uid;
}

}  // namespace

void Director::WandererApplies(std::string_view nickname) {
    if (!ScriptedApply(world, OwnGuild(world, player), nickname))
        throw std::invalid_argument("that wanderer cannot apply");
}

void Director::WandererWithdraws(std::string_view nickname) {
    if (!ScriptedWithdrawApplication(world, OwnGuild(world, player), nickname)) {
        throw std::invalid_argument("that wanderer has not applied");
    }
}

void Director::WandererAnswersInvitation(std::string_view nickname, bool isAccepted) {
    if (!ScriptedAnswerInvitation(world, OwnGuild(world, player), nickname, isAccepted)) {
        throw std::invalid_argument("that wanderer has no invitation it can answer");
    }
}

void Director::GuildSetsGrade(uint8_t grade) {
    if (!ScriptedSetGrade(world, player, grade)) throw std::invalid_argument("the character's grade cannot change");
}

void Director::GuildExpels() {
    // The player is passed without a guild lookup here, so being in no guild is left for the rule
    // to judge.
    if (!ScriptedExpel(world, player)) throw std::invalid_argument("the character cannot be expelled");
}

void Director::FillGuild() { sandbox::FillGuild(world, OwnGuild(world, player)); }

void Director::GuildDisbands() {
    const StoredGuild* own = GuildOf(world, player);
    if (!own || !ScriptedDisband(world, own->info.uid)) throw std::invalid_argument("the character has no guild");
}

void Director::GuildRenames(std::string_view name) {
    const StoredGuild* own = GuildOf(world, player);
    if (!own || !ScriptedRename(world, own->info.uid, name)) throw std::invalid_argument("the guild cannot take it");
}

void Director::SetGuildRaidKeys(int32_t keys) { sandbox::SetGuildRaidKeys(world, player, keys); }

void Director::SetGuildLevel(int16_t level) { sandbox::SetGuildLevel(world, player, level); }

void Director::MoveSiegePhase(int32_t castleTID, int64_t seconds) {
    sandbox::MoveSiegePhase(world, castleTID, seconds);
}

void Director::SetMission(int32_t missionID, int32_t actionCount) {
    // A copy of the list, so changing an element does not change what the player has stored.
    std::vector<MissionInfo> missions = Missions(world, player);
    for (MissionInfo& mission : missions) {
        if (mission.tableID != missionID) continue;
        // The count is written twice: to the stored entry, which later lookups start from, and to
        // the copy, whose other fields complete the message. The client gets a list of this one
        // mission, not all of them.
        player.missions[missionID].info.actionCount = actionCount;
        mission.actionCount = actionCount;
        player.Send(PacketHelper::S2C_Mission_List_Send, std::vector<MissionInfo>{mission});
        return;
    }
    throw std::invalid_argument("the character has no such mission");
}

}  // namespace vosk::sandbox
