/*
 * Plays the sandbox's world through visitors: each enters with a character, pushes requests and
 * reads the messages that come back, while the tests also look straight into the world's players,
 * monsters and drops. Messages queue up per visitor, so a test reads the one it waits for, or
 * clears the queue before the step it wants to judge. Running the world for some seconds is how
 * respawns, expiry and the end of a drop's ownership are reached. The numbers compared with RESULT
 * are the server's answer codes, 0 being success.
 */
#include "sandbox/rules/Crowd.h"
#include "tests/sandbox/PlayTest.h"
#include "wire/QuestMessages.h"
#include "wire/SkillMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;
using SandboxWorld = PlayTest;

TEST_F(SandboxWorld, ANewCharacterIsArmedAndSeesItselfAndTheTownOnceItsMapHasLoaded) {
    for (const int32_t classID : {kKnight, kArcher, kSorcerer}) {
        Visitor& visitor = Enter(NewCharacter("hero" + std::to_string(classID), classID));
        EXPECT_GE(std::get<0>(visitor.Expect(VOSK_MESSAGE(S2C_Monster_MoveInfoList))).size(), 10u);
        // Other characters' moves may arrive first, so the loop reads on until the message carries
        // the visitor's own UID.
        CharacterMoveInfo own;
        while (own.characterUID != visitor.player.uid) std::tie(own) = visitor.Expect(VOSK_MESSAGE(S2C_Character_Move));
        // The starting weapon's ID follows from the class: a class ID of 2 would give 20201.
        EXPECT_EQ(own._equipWeaponItemTID, 20001 + 100 * classID);
        EXPECT_EQ(own.moveSpeed, 420);

        const auto [skills] = ASK(visitor, Skill_List);
        const auto [slots] = ASK(visitor, QuickSlot_Info);
        ASSERT_EQ(skills.size(), 1u);
        // The unary plus promotes the slot type to int, so that the pair compares as plain
        // numbers. The first quick slot must hold the one skill the character starts with.
        EXPECT_EQ(std::pair(+slots.at(0)._slotType, slots.at(0)._slotValue), std::pair(3, int64_t{skills[0]._tableID}));
        EXPECT_GT(visitor.player.bag.Count(kNovicePotion), 0);
        const auto [stats] = ASK(visitor, CharacterStatsInfo);
        EXPECT_GT(stats._hp, 50);
        EXPECT_EQ(stats._hp, stats._maxHp);
    }
}

TEST_F(SandboxWorld, OthersSeeStepsAndDeparturesButNoImpossibleStepIsTaken) {
    Visitor& ann = Visit("ann");
    Visitor& bob = Visit("bob", kKnight, kField, {46, 16});
    // Moves queued while the two entered would otherwise be taken for the answer to the step
    // below.
    ann.ClearPending();
    ann.Push(C2S_CharacterMove_Send, 48, 10, 17);
    EXPECT_EQ(std::get<0>(bob.Expect(VOSK_MESSAGE(S2C_Character_Move))).posZ, 17);
    ann.Expect(VOSK_MESSAGE(S2C_Character_Move));

    // A refused step is answered to its sender alone, with the cell where she still stands: z
    // stays 17. The second cell is so far off that a difference taken in 32 bits would overflow.
    for (const Cell cell : {Cell{48, 30}, Cell{INT32_MIN, INT32_MAX}}) {
        ann.Push(C2S_CharacterMove_Send, cell.x, 10, cell.z);
        EXPECT_EQ(std::get<0>(ann.Expect(VOSK_MESSAGE(S2C_Character_Move))).posZ, 17);
    }
    EXPECT_FALSE(bob.Got("S2C_Character_Move"));

    ann.Disconnect();
    EXPECT_EQ(std::get<0>(bob.Expect(VOSK_MESSAGE(S2C_Character_Remove))), ann.player.uid);
    // Entering again with the same player record must give the last accepted cell, not the
    // starting one.
    EXPECT_EQ(Enter(ann.player).player.cell, (Cell{48, 17}));
}

TEST_F(SandboxWorld, OneRequestFightsToTheDeathAndRepeatsDoNotHastenIt) {
    Visitor& ann = Visit("ann");
    // The gold is copied before the fight, because the reward below is checked as old total plus
    // gain.
    const int64_t boar = ann.Spawn(kBoar, 1, 0).uid, gold = ann.player.info._gold;
    for (int i = 0; i < 10; ++i) ann.Push(C2S_AttackMonster_Send, boar);
    EXPECT_EQ(ann.GetTotals().swings, 1);

    EXPECT_EQ(std::get<0>(ann.Expect(VOSK_MESSAGE(S2C_CharacterDead))), boar);
    EXPECT_TRUE(ann.Got("S2C_Character_Hp")) << "the boar hits back";
    const auto [gotExp, gotGold, level, exp, newGold, lawful] = ann.Expect(VOSK_MESSAGE(S2C_GetMonsterGoldExp));
    // The 60 points lift her to level 2 and leave 20, so the first level took 40 of them.
    EXPECT_EQ(std::tuple(gotExp, level, exp), std::tuple(60, 2, 20));
    EXPECT_EQ(newGold, gold + gotGold);
    EXPECT_EQ(std::get<6>(ann.Expect(VOSK_MESSAGE(S2C_LevelExpInfo))), 1);
    EXPECT_EQ(std::get<0>(ann.Expect(VOSK_MESSAGE(S2C_Monster_Remove))), boar);
}

TEST_F(SandboxWorld, AttacksEndOrAreRefused) {
    Visitor& ann = Visit("ann", kArcher);
    const int64_t bob = Visit("bob").player.uid;
    // One target for each ground of refusal: a slime 12 cells off, beyond even an archer; a
    // townsperson's table ID; another player; oneself; and a UID that nobody has. Reading the
    // answer inside the loop ties each refusal to its request.
    for (const int64_t uid : {ann.Spawn(kSlime, 0, 12).uid, ann.Find(110).uid, bob, ann.player.uid, int64_t{77}}) {
        ann.Push(C2S_AttackMonster_Send, uid);
        ann.Expect(VOSK_MESSAGE(S2C_CantAttack));
    }

    // Six cells is within a bow's reach. The arrows are counted before the shot, as each one flown
    // is taken from the bag.
    const int64_t boar = ann.Spawn(kBoar, 0, 6).uid, arrows = ann.player.bag.Count(kArrows);
    ann.Push(C2S_AttackMonster_Send, boar);
    EXPECT_TRUE(std::get<0>(ann.Expect(VOSK_MESSAGE(S2C_Attack))).isAttackArrow);
    EXPECT_EQ(std::get<1>(ann.Expect(VOSK_MESSAGE(S2C_Use_Arrow_Count))), arrows - 1);
    // Stepping away ends the attack: three seconds later the count of swings is still 1.
    ann.Push(C2S_CharacterMove_Send, 48, 10, 17);
    Run(3);
    EXPECT_EQ(ann.GetTotals().swings, 1);
}

TEST_F(SandboxWorld, PlayersFightEachOtherInTheCrypt) {
    Visitor& ann = Visit("ann", kKnight, kCrypt, {32, 11});
    Visitor& bob = Visit("bob", kKnight, kCrypt, {32, 12});
    // A single request is enough here too; the fight runs on by itself until Bob is dead.
    ann.Push(C2S_AttackCharacter_Send, bob.player.uid);
    EXPECT_EQ(std::get<0>(bob.Expect(VOSK_MESSAGE(S2C_CharacterDead))), bob.player.uid);
}

TEST_F(SandboxWorld, AFierceMonsterKillsAndTheRestartComesUnasked) {
    Visitor& ann = Visit("ann");
    ann.SetLevel(2);
    ann.player.info._chrExp = 50;
    ann.SetHp(5);
    // Ann sends no attack, so the wolf has to start the fight. With 5 HP she dies soon, and the
    // penalty of 6 turns her 50 experience into 44.
    ann.Spawn(kWolf, 0, 3);
    EXPECT_EQ(std::get<0>(ann.Expect(VOSK_MESSAGE(S2C_Death_Penalty))), 6);
    // Between death and restart the potion is refused, here with code 11.
    EXPECT_EQ(RESULT(ann, Item_Use, ann.UidOf(kNovicePotion)), 11);
    EXPECT_EQ(std::get<0>(ann.Expect(VOSK_MESSAGE(S2C_Restart))), kTown);
    EXPECT_EQ(ann.player.stats._hp, ann.player.stats._maxHp);
    EXPECT_EQ(ann.player.info._chrExp, 44);
}

TEST_F(SandboxWorld, LairMonstersStrollOnWalkableCellsAndReturn) {
    Visitor& ann = Enter(NewCharacter("ann", kKnight));
    const size_t count = world.npcs.size();
    Npc& slime = ann.Find(kSlime);
    const int64_t uid = slime.uid;
    // Setting the HP and the time of death by hand kills the slime without a fight, so only its
    // return is under test.
    slime.hp = 0;
    slime.deathTime = Clock::Now();
    std::set<std::pair<int, int>> visited;
    for (int second = 0; second < 60; ++second) {
        Run(1);
        if (slime.CanAct()) visited.emplace(slime.cell.x, slime.cell.z);
        for (const Npc& npc : world.npcs) {
            // The order of the conditions matters: an Npc without a map passes at once, before its
            // map would be dereferenced.
            ASSERT_TRUE(!npc.map || !npc.IsMonster() || npc.map->IsWalkable(npc.cell));
        }
    }
    EXPECT_EQ(world.npcs.size(), count);
    // The reference is held through death and return, so a new UID with an unchanged count shows
    // that the slime comes back in the same Npc and is not appended as another.
    EXPECT_NE(slime.uid, uid);
    EXPECT_GT(visited.size(), 3u);
}

TEST_F(SandboxWorld, ADropIsListedBelongsToItsOwnerFirstAndIsTakenOnce) {
    Visitor& ann = Visit("ann");
    Visitor& bob = Visit("bob", kKnight, kField, {47, 16});
    // The near drop, one cell off, tests ownership and the far one, six cells off, tests reach:
    // the far one is refused with 1 even to its owner, the near one with 2 to Bob until six
    // seconds have passed.
    const int64_t near = ann.Drop(kPotion, 3, 0, 1), far = ann.Drop(kPotion, 1, 0, 6);
    EXPECT_EQ(std::get<0>(bob.Expect(VOSK_MESSAGE(S2C_WorldMap_DropItemList))).size(), 2u);
    EXPECT_EQ(RESULT(ann, WorldMap_DropItem_Get, far), 1);
    EXPECT_EQ(RESULT(bob, WorldMap_DropItem_Get, near), 2);
    Run(6);
    // Read before the pick-up, since the three potions join the stack he already has and the
    // message carries the new total.
    const int64_t held = bob.player.bag.Count(kPotion);
    EXPECT_EQ(RESULT(bob, WorldMap_DropItem_Get, near), 0);
    EXPECT_EQ(std::get<0>(bob.Expect(VOSK_MESSAGE(S2C_Item_Get)))._itemCount, held + 3) << "onto the kit's stack";
    EXPECT_EQ(std::get<0>(ann.Expect(VOSK_MESSAGE(S2C_WorldMap_DropItem_Remove))), near);
    EXPECT_NE(RESULT(ann, WorldMap_DropItem_Get, near), 0);
    // Nobody takes the far drop; it has to expire by itself within the minute.
    Run(60);
    EXPECT_TRUE(world.drops.empty());
}

TEST_F(SandboxWorld, PortalsTheWayfinderAndTheReturnButtonLeadThereAndBack) {
    Visitor& ann = VisitTown("ann");
    // Completes a teleport as a client would: it reads the destination, reports the map as loaded
    // and checks that the landing cell can be walked on.
    const auto arrive = [&] {
        const auto [mapID, move] = ann.Expect(VOSK_MESSAGE(S2C_Character_Teleport));
        ann.Push(C2S_WorldMap_Loaded_Send);
        EXPECT_TRUE(ann.player.map->IsWalkable({move.posX, move.posZ}));
        return mapID;
    };
    ann.Request(C2S_NPC_Talk_Send, ann.Find(151).uid);
    EXPECT_FALSE(ann.Got("S2C_Character_Teleport")) << "too far from the portal";
    // The order is a route, as each portal stands on the map the one before led to: town, field,
    // crypt, field, town.
    for (const auto& [portalTID, mapID] : {std::pair(151, kField), {153, kCrypt}, {154, kField}, {152, kTown}}) {
        const Npc& portal = ann.Find(portalTID);
        world.Move(ann.player, portal.cell);
        ann.Request(C2S_NPC_Talk_Send, portal.uid);
        EXPECT_EQ(arrive(), mapID);
    }

    const int64_t wayfinder = ann.Find(105).uid;
    EXPECT_EQ(RESULT(ann, NPC_Talk, wayfinder), 3);
    ann.player.info._gold = 39;
    EXPECT_EQ(RESULT(ann, NPC_Talk_Teleport, wayfinder), 2);
    EXPECT_EQ(RESULT(ann, Teleport_WorldMap, 202), 1);
    // The fare is 40: with 39 gold the trip is refused, with 41 it leaves 1.
    ann.player.info._gold = 41;
    EXPECT_EQ(RESULT(ann, NPC_Talk_Teleport, wayfinder), 0);
    EXPECT_EQ(arrive(), kField);
    EXPECT_EQ(std::get<0>(ann.Expect(VOSK_MESSAGE(S2C_CharacterInfo)))._gold, 1);
    ann.Push(C2S_ReturnTown_Send);
    EXPECT_EQ(arrive(), kTown);
}

TEST_F(SandboxWorld, StatPointsAreCountedAndARefusalCarriesTheTrueStats) {
    Visitor& ann = Visit("ann");
    ann.SetLevel(4);
    const CharacterStatsInfo before = ann.player.stats;
    // With 3 points to spend, 2 + 2 is one too many; -1 + 4 adds up to 3 but holds a negative
    // share; and twice INT32_MAX would wrap to -2 in 32 bits and look affordable.
    for (const auto& [str, con] : {std::pair(2, 2), {-1, 4}, {INT32_MAX, INT32_MAX}}) {
        const auto [result, stats] = ASK(ann, StatPlus, str, 0, con, 0, 0);
        EXPECT_EQ(std::tuple(result, stats._str, stats._bonusStat), std::tuple(1, before._str, 3));
    }
    // All three requests were refused, so nothing is spent yet and there is nothing to reset.
    EXPECT_EQ(RESULT(ann, StatReset), 3);
    EXPECT_EQ(std::get<1>(ASK(ann, StatPlus, 1, 0, 2, 0, 0))._maxHp, before._maxHp + 16);

    const auto [result, stats] = ASK(ann, StatReset);
    EXPECT_EQ(std::tuple(result, stats._maxHp, stats._bonusStat), std::tuple(0, before._maxHp, 3));
    EXPECT_EQ(std::get<0>(ann.Expect(VOSK_MESSAGE(S2C_CharacterInfo)))._ruby, 200);
}

TEST_F(SandboxWorld, TheCrowdKeepsMovingAndFighting) {
    Visitor& ann = Visit("ann");
    AddCrowd(world, 40);
    Run(120);
    ann.ClearPending();
    // Two minutes let the crowd spread out; only the five seconds after the clearing are counted,
    // so more than 30 attacks means over six a second.
    Run(5);
    const std::vector<std::string> seen = ann.Pending();
    EXPECT_GT(std::ranges::count(seen, "S2C_Attack"), 30);
    EXPECT_GT(std::ranges::count(seen, "S2C_Character_Move"), 10);
    // Of the 40 asked for, 20 are players, which with the visitor makes 21.
    EXPECT_EQ(world.Players().size(), 21u + world.duelists.size())
        << "the visitor, the crowd's players and the duelists";
}

TEST_F(SandboxWorld, CharactersWhoEnterTheTownTogetherEachStandOnACellOfTheirOwn) {
    std::set<std::pair<int, int>> cells;
    for (const char* name : {"ann", "bob", "cyd", "dee"}) {
        const Cell cell = Enter(NewCharacter(name, kKnight)).player.cell;
        cells.insert({cell.x, cell.z});
    }
    // Two characters on one cell would collapse into one entry of the set and leave fewer than
    // four.
    EXPECT_EQ(cells.size(), 4u);
}

TEST_F(SandboxWorld, ACouponCodeIsAnsweredAlthoughNoneIsKnown) {
    Visitor& ann = Visit("ann");
    EXPECT_EQ(RESULT(ann, Coupon_Use, "FREEGOLD"), 2);
}

}  // namespace
}  // namespace vosk::sandbox
