// Movement, fights, stats, drops, teleports and talking to NPCs.

#include "maps/worldmap/TeleportInfoTable.h"
#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "sandbox/rules/Character.h"
#include "sandbox/rules/Combat.h"
#include "sandbox/rules/Drops.h"
#include "sandbox/rules/Quests.h"
#include "sandbox/rules/SiegeTeleport.h"
#include "sandbox/rules/Travel.h"
#include "sandbox/rules/View.h"
#include "wire/ConnectionMessages.h"
#include "wire/ItemMessages.h"
#include "wire/TradeMessages.h"
#include "wire/WorldMessages.h"
#include "world/actor/NPCTable.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// The first field of the talk reply, which also decides what the second holds: the teleport
// table's ID for kTalkTeleport, the NPC's own ID for the other two.
constexpr int32_t kTalkPlain = 0, kTalkTeleport = 3, kTalkSell = 4;

// The player is made to arrive only when the client reports its map loaded.
void MapLoaded(Session& session) { Arrive(session.GetWorld(), *session.player); }

// The middle coordinate is left unnamed because walking uses only the ground plane: a request for
// 10, 5, 20 walks to x 10 and z 20.
void Move(Session& session, int32_t x, int32_t, int32_t z) { Walk(session.GetWorld(), *session.player, {x, z}); }

void DescribeActor(Session& session, int64_t uid) {
    Actor* actor = session.GetWorld().FindNear(*session.player, uid);
    // Only a living actor near the player is shown. For one that is gone, dead or too far away the
    // client gets no answer.
    if (actor && !actor->IsDead()) ShowTo(session.GetWorld(), *session.player, *actor);
}

// Serves the attacks on both monsters and characters, as the UID alone picks the target.
void Attack(Session& session, int64_t uid) { StartAttack(session.GetWorld(), *session.player, uid); }

// kNoUID marks a player without a target; nothing is sent back.
void StopAttack(Session& session) { session.player->target = kNoUID; }

void PickUpDrop(Session& session, int64_t uid) {
    session.Reply(S2C_WorldMap_DropItem_Get_Send, Code(PickUp(session.GetWorld(), *session.player, uid)));
}

void TellStats(Session& session) { session.Reply(S2C_CharacterStatsInfo_Send, session.player->stats); }

void TellHp(Session& session) {
    session.Reply(S2C_HpInfo_Send, session.player->stats._hp, session.player->stats._maxHp);
}

void RaiseStats(Session& session, int32_t str, int32_t dex, int32_t con, int32_t intellect, int32_t wiz) {
    // The braces fill the points by position, so the order must match that of the structure
    // SpendStatPoints takes.
    const auto result = SpendStatPoints(session.GetWorld(), *session.player, {str, dex, con, intellect, wiz});
    // The stats go out whatever the result, read after the rule, so the client can replace the
    // values it shows even on a refusal.
    session.Reply(S2C_StatPlus_Send, Code(result), session.player->stats);
}

void ForgetStats(Session& session) {
    const auto result = ResetStats(session.GetWorld(), *session.player);
    session.Reply(S2C_StatReset_Send, Code(result), session.player->stats);
}

void ReturnToTown(Session& session) {
    World& world = session.GetWorld();
    Player& player = *session.player;
    // The client's busy overlay waits for any message.
    if (!player.CanAct()) return session.Reply(S2C_Ping_Send);
    // The player is moved before the reply, which carries no result.
    Teleport(world, player, TownOf(world, player));
    session.Reply(S2C_ReturnTown_Send);
}

void TeleportByMap(Session& session, int32_t teleportTID) {
    // This reply numbers the same results differently.
    constexpr int16_t kCodes[] = {0, 3, 1, 2, 4, 5};
    World& world = session.GetWorld();
    // The row may be null, which is checked only further down, as the siege branch does not need
    // it.
    const auto* row = world.data.Find<TeleportInfoTableData>(teleportTID);
    // A siege's assembly point is paid for by the siege teleport, and reached only after it.
    if (IsSiegePoint(world, teleportTID)) {
        // There are two outcomes here: the point was paid for and is taken, or the client hears
        // kNotNow. This branch returns before the IsShowList check, which therefore does not apply
        // to siege points.
        const bool isTaken = TakeSiegeTeleport(world, *session.player, teleportTID);
        return session.Reply(S2C_Teleport_WorldMap_Send,
                             kCodes[Code(isTaken ? TripResult::kSuccess : TripResult::kNotNow)]);
    }
    // Only rows flagged for the list can be reached from the map; an unlisted one is answered as
    // if it did not exist. NPC and quest teleports call TakeTrip without this check.
    const auto result =
        row && row->IsShowList ? TakeTrip(world, *session.player, teleportTID) : TripResult::kNoSuchTrip;
    // The result's number is the index into kCodes, so 1 goes out as 3, 2 as 1 and 3 as 2. A new
    // TripResult needs an entry there, or the index runs past the end.
    session.Reply(S2C_Teleport_WorldMap_Send, kCodes[Code(result)]);
}

void TeleportByNpc(Session& session, int64_t npcUID) {
    World& world = session.GetWorld();
    const Npc* npc = FindTownsperson(world, *session.player, npcUID);
    // The client names only the NPC; the destination comes from that NPC's row.
    const auto result = npc ? TakeTrip(world, *session.player, npc->row->TeleportTableID) : TripResult::kNoSuchTrip;
    session.Reply(S2C_NPC_Talk_Teleport_Send, Code(result));
}

void OpenWarehouse(Session& session) {
    // The level in the note is enough by itself: if it were 10, level 9 would be refused and level
    // 10 let in.
    if (session.player->info._chrLevel < session.GetWorld().data.Note("Warehouse_Use_Level")) {
        return session.Reply(S2C_NPC_Talk_Dont_Send, 0);
    }
    // The warehouse belongs to the account, not to the character, so the account's characters see
    // the same items.
    const Warehouse& warehouse = session.account->warehouse;
    session.Reply(S2C_Warehouse_ItemList_Send, warehouse.size, warehouse.bag.items);
}

void Talk(Session& session, int64_t npcUID) {
    World& world = session.GetWorld();
    const Npc* npc = FindTownsperson(world, *session.player, npcUID);
    if (!npc) return;
    const NPCTableData& row = *npc->row;
    // Runs before the replies below, so the talk counts for the quest whatever kind of NPC this
    // is, and before a portal can move the player away.
    AdvanceQuest(world, *session.player, kMissionClearType_NPCTalk, row.ID);
    // A shop ID wins over the subtype: a warehouse keeper with a shop ID above 0 opens the shop.
    if (row.NPCShopTableID > 0) return session.Reply(S2C_Open_NPCShop_Send, npcUID, row.ID, 0);
    switch (row.NPCSubType) {
        case eNPCSubType_Portal:
            // No talk reply is sent for a portal; what follows is left to EnterPortal.
            return EnterPortal(world, *session.player, *npc);
        case eNPCSubType_Warehouse:
            return OpenWarehouse(session);
        case eNPCSubType_Teleporter:
            return session.Reply(S2C_NPC_Talk_Send, kTalkTeleport, row.TeleportTableID, npcUID);
        case eNPCSubType_SellShop:
            return session.Reply(S2C_NPC_Talk_Send, kTalkSell, row.ID, npcUID);
        default:
            return session.Reply(S2C_NPC_Talk_Send, kTalkPlain, row.ID, npcUID);
    }
}

}  // namespace

VOSK_FAMILY(World) {
    VOSK_ROUTE(kGame, C2S_WorldMap_Loaded, MapLoaded);
    VOSK_ROUTE(kGame, C2S_CharacterMove, Move);
    VOSK_ROUTE(kGame, C2S_Monster_MoveInfo, DescribeActor);
    VOSK_ROUTE(kGame, C2S_AttackMonster, Attack);
    VOSK_ROUTE(kGame, C2S_AttackCharacter, Attack);
    VOSK_ROUTE(kGame, C2S_Clear_AttackTarget, StopAttack);
    VOSK_ROUTE(kGame, C2S_WorldMap_DropItem_Get, PickUpDrop);
    VOSK_ROUTE(kGame, C2S_CharacterStatsInfo, TellStats);
    VOSK_ROUTE(kGame, C2S_HpInfo, TellHp);
    VOSK_ROUTE(kGame, C2S_StatPlus, RaiseStats);
    VOSK_ROUTE(kGame, C2S_StatReset, ForgetStats);
    VOSK_ROUTE(kGame, C2S_ReturnTown, ReturnToTown);
    VOSK_ROUTE(kGame, C2S_Teleport_WorldMap, TeleportByMap);
    VOSK_ROUTE(kGame, C2S_NPC_Talk_Teleport, TeleportByNpc);
    VOSK_ROUTE(kGame, C2S_NPC_Talk, Talk);
}

}  // namespace vosk::sandbox
