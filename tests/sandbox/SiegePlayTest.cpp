/*
 * Plays castle sieges on the PlayTest fixture: who holds a castle, who may declare, how a siege
 * runs and ends, and who may change the tax. Requests go through ASK as a client would send them,
 * while the Director's methods put the guild, the grade and the siege phase in place. From rest,
 * one MoveSiegePhase opens the declaration window, the next starts the siege and a third ends it,
 * and its seconds set how long the new phase lasts. A few checks read or set the stored guild and
 * castles directly.
 */
#include "sandbox/rules/Guild.h"
#include "tests/sandbox/PlayTest.h"
#include "wire/GuildContentMessages.h"
#include "wire/GuildMessages.h"

namespace vosk::sandbox {
namespace {

using SandboxSiege = PlayTest;
using namespace PacketHelper;

// Guild grades: in the tests below a sub master may declare and change the tax, and a plain member
// may not.
constexpr uint8_t kMember = 1, kSubMaster = 2;
/// A declaration's result and the number of guilds it lists.
using Answer = std::pair<uint8_t, size_t>;

TEST_F(SandboxSiege, MonstersHoldTheFirstCastleAndIronwoodTheSecondUntilTheWeeklySiege) {
    Visitor& ann = Visit("ann");
    const auto [castles] = ASK(ann, Siege_Info);
    ASSERT_EQ(castles.size(), 2u);
    EXPECT_EQ(castles[0]._tid, 1);
    EXPECT_EQ(castles[0]._guildUID, -1);
    EXPECT_EQ(castles[1]._tid, 2);
    EXPECT_EQ(castles[1]._guildName, "Ironwood");
    EXPECT_EQ(castles[1]._guildMasterNickname, "Gorm");
    for (const SiegeInfo& castle : castles) {
        // -1 marks a period that is not running; neither castle is under siege or in its tax
        // window at the start.
        EXPECT_EQ(castle._siegeEndTimeSeconds, -1);
        EXPECT_EQ(castle._changeTaxEndTimeSeconds, -1);
        // The manual clock starts on a Tuesday at 22:13:20 UTC.
        EXPECT_EQ(castle._siegeStartTimeSeconds, 4 * 86400 + 20 * 3600 - (22 * 3600 + 13 * 60 + 20));
    }
    const auto [siegeTID, entries] = ASK(ann, Siege_Entry_List, 2);
    EXPECT_EQ(siegeTID, 2);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]._guildName, "Duskmoor");
    // An unknown castle gets an empty list, not an error.
    EXPECT_EQ(std::get<1>(ASK(ann, Siege_Entry_List, 9)).size(), 0u);
}

TEST_F(SandboxSiege, AMemberIsToldItsGuildsEnemiesAndAlliesUnaskedOnJoiningAndOnEntering) {
    const auto told = [](Visitor& visitor) {
        const auto [enemies] = visitor.Expect(VOSK_MESSAGE(S2C_Guild_Enemy_LightList));
        const auto [allies] = visitor.Expect(VOSK_MESSAGE(S2C_Guild_Alliance_LightList));
        return std::pair(enemies, allies);
    };
    const auto oakheart = std::pair(std::vector<int64_t>{kDuskmoor}, std::vector<int64_t>{kWillow});
    Player& loner = NewCharacter("loner", kKnight);
    Visitor& alone = Enter(loner);
    // This exchange gives the server frames in which to send the lists, so their absence means
    // something.
    ASK(alone, Siege_Info);
    EXPECT_FALSE(alone.Got("S2C_Guild_Enemy_LightList")) << "no guild, no relations";

    Visitor& ann = Visit("ann");
    ann.JoinGuild(kSubMaster);
    EXPECT_EQ(told(ann), oakheart);
    // Enter is used because Visit would clear the pending messages, and these lists with them. The
    // older reference stays valid, since the visitors are kept in a std::list.
    EXPECT_EQ(told(Enter(ann.player)), oakheart);
}

TEST_F(SandboxSiege, AManagerDeclaresInTheWindowForGuildPointsOncePerSiege) {
    Visitor& ann = Visit("ann");
    const auto declare = [&](int32_t castleTID) {
        const auto [result, siegeTID, entries] = ASK(ann, Siege_Entry_JoinRequest, castleTID);
        EXPECT_EQ(siegeTID, castleTID);
        return std::pair(result, entries.size());
    };
    EXPECT_EQ(declare(1).first, 3) << "outside a guild";
    ann.JoinGuild(kMember);
    ann.ClearPending();
    EXPECT_EQ(declare(1).first, 3) << "a member who manages nothing";
    ann.GuildSetsGrade(kSubMaster);
    EXPECT_EQ(declare(1).first, 5) << "before the declaration window";
    // An unknown castle gets the same code as a closed window.
    EXPECT_EQ(declare(9).first, 5) << "a castle that does not exist";

    ann.MoveSiegePhase(1, 600);
    StoredGuild& oak = *GuildOf(world, ann.player);
    const int64_t points = oak.info.guildPoint;
    // Two entries are the scripted guild and Oakheart. A refusal lists none, as the repeated
    // declaration shows.
    EXPECT_EQ(declare(1), Answer(0, 2));
    EXPECT_EQ(oak.info.guildPoint, points - 300);
    EXPECT_EQ(declare(1), Answer(1, 0)) << "entered already";
    EXPECT_EQ(oak.info.guildPoint, points - 300);

    ann.MoveSiegePhase(2, 600);
    EXPECT_EQ(declare(2).first, 6) << "Oakheart is below the castle's level";
    // The level is checked before the price: the same request moves from 6 to 2 once the level
    // suffices.
    ann.SetGuildLevel(4);
    EXPECT_EQ(declare(2).first, 2) << "the castle costs more points than are left";
    // Exactly the price of the second castle, so a guild may spend its last point. Having entered
    // the first castle does not keep it out of the second.
    oak.info.guildPoint = 800;
    EXPECT_EQ(declare(2), Answer(0, 3));
    EXPECT_EQ(oak.info.guildPoint, 0);
    ann.MoveSiegePhase(1, 600);
    EXPECT_EQ(declare(1).first, 5) << "the siege has begun";
}

TEST_F(SandboxSiege, APhaseMovesOnByTimeAndByHandAndEveryPlayerHearsTheStartAndTheEnd) {
    Visitor& ann = Visit("ann");
    Visitor& bob = Visit("bob");
    ann.JoinGuild(kSubMaster);
    ann.MoveSiegePhase(1, 30);
    ASSERT_EQ(std::get<0>(ASK(ann, Siege_Entry_JoinRequest, 1)), 0);
    // Drops what joining and declaring have sent, so that the next siege notice read is the start.
    ann.ClearPending();
    bob.ClearPending();
    auto [castles] = ASK(bob, Siege_Info);
    EXPECT_EQ(castles[0]._siegeStartTimeSeconds, 30);

    // Slightly more than the 30 seconds, so that the phase ends by time and not by a call.
    Run(30.1);
    const auto [started, startRecord] = bob.Expect(VOSK_MESSAGE(S2C_Siege_Noti));
    EXPECT_EQ(started, 0);
    EXPECT_EQ(startRecord._siegeStartTimeSeconds, -1);
    EXPECT_EQ(startRecord._siegeEndTimeSeconds, 3600);
    ann.Expect(VOSK_MESSAGE(S2C_Siege_Noti));

    // At the end the castle falls to the guild of players that declared; the scripted Ashgrove declared first.
    ann.MoveSiegePhase(1);
    const auto [ended, endRecord] = bob.Expect(VOSK_MESSAGE(S2C_Siege_Noti));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(endRecord._guildUID, kOakheart);
    // The end brings two notices, 1 with the new holder's record and then 2, and they are read in
    // that order.
    EXPECT_EQ(std::get<0>(bob.Expect(VOSK_MESSAGE(S2C_Siege_Noti))), 2);
    std::tie(castles) = ASK(ann, Siege_Info);
    EXPECT_EQ(castles[0]._guildName, "Oakheart");
    EXPECT_EQ(castles[0]._guildMasterNickname, "Wren");
    EXPECT_EQ(castles[0]._cwc, 1);
    EXPECT_EQ(castles[0]._siegeEndTimeSeconds, -1);
    EXPECT_EQ(castles[0]._changeTaxEndTimeSeconds, 86'400);
    EXPECT_GT(castles[0]._siegeStartTimeSeconds, 0);
    EXPECT_EQ(std::get<1>(ASK(ann, Siege_Entry_List, 1)).size(), 0u);

    // Without a guild of players among the attackers, the lord holds the castle once more.
    ann.MoveSiegePhase(2, 5);
    // The first call opened the window and this one starts the siege with 5 seconds to go, so the
    // run below ends it by time.
    ann.MoveSiegePhase(2, 5);
    Run(5.1);
    std::tie(castles) = ASK(ann, Siege_Info);
    EXPECT_EQ(castles[1]._guildName, "Ironwood");
    EXPECT_EQ(castles[1]._cwc, 3);
    // The end of the siege also settles the tax: the running amount is back at 0 and the newest
    // payment holds 12,480.
    EXPECT_EQ(castles[1]._curTax, 0);
    EXPECT_EQ(Castles(world)[1].taxPaid.back()._paidTaxDia, 12'480);
}

TEST_F(SandboxSiege, TheLordGuildsManagersChangeTheTaxOnlyInTheirWindow) {
    Visitor& ann = Visit("ann");
    ann.JoinGuild(kSubMaster);
    // Checks on each call that the castle and the rate are echoed, for refusals too, and returns
    // the result.
    const auto change = [&](int32_t castleTID, uint8_t rate) {
        const auto [result, siegeTID, changed] = ASK(ann, Siege_ChangeExchangeTaxRate, castleTID, rate);
        EXPECT_EQ(std::tuple(siegeTID, changed), std::tuple(castleTID, rate));
        return result;
    };
    EXPECT_EQ(change(1, 4), 2) << "monsters hold it";
    // Oakheart takes the first castle.
    ann.MoveSiegePhase(1, 30);
    // Has to stand between the two moves, because declarations count only while the window is
    // open.
    ASK(ann, Siege_Entry_JoinRequest, 1);
    ann.MoveSiegePhase(1, 30);
    ann.MoveSiegePhase(1);
    EXPECT_EQ(change(2, 4), 2) << "Ironwood's castle";
    EXPECT_EQ(change(1, 0), 2) << "below 1 percent";
    EXPECT_EQ(change(1, 11), 2) << "above the highest";
    EXPECT_EQ(change(1, 4), 0);
    EXPECT_EQ(Castles(world)[0].info._exchangeTax, 4);
    // Does not use up a change: 4, 5 and 6 are the three that count, and 7 is refused.
    EXPECT_EQ(change(1, 4), 4) << "the same rate";
    EXPECT_EQ(change(1, 5), 0);
    EXPECT_EQ(change(1, 6), 0);
    EXPECT_EQ(change(1, 7), 3) << "three changes a window";
    EXPECT_EQ(Castles(world)[0].info._exchangeTax, 6);

    ann.GuildSetsGrade(kMember);
    EXPECT_EQ(change(1, 2), 2) << "a member who manages nothing";
    ann.GuildSetsGrade(kSubMaster);
    // Clears the used-up changes, so that the closed window is what gets the request refused and
    // not the limit of three.
    Castles(world)[0].taxChanges = 0;
    Clock::Advance(86'400);
    EXPECT_EQ(change(1, 2), 5) << "after the change window";
    ann.MoveSiegePhase(1, 30);
    ann.MoveSiegePhase(1, 30);
    EXPECT_EQ(change(1, 2), 1) << "while the siege runs";
}

TEST_F(SandboxSiege, ACastlesTaxHistoryListsItsPaymentsOldestFirst) {
    Visitor& ann = Visit("ann");
    const auto [siegeTID, paid] = ASK(ann, Siege_TaxPaidInfo, 2);
    EXPECT_EQ(siegeTID, 2);
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_EQ(paid[0]._roundIdx, 0);
    EXPECT_EQ(paid[2]._guildName, "Ironwood");
    EXPECT_LT(paid[0]._paidTime, paid[2]._paidTime);
    EXPECT_EQ(std::get<1>(ASK(ann, Siege_TaxPaidInfo, 1)).size(), 0u);
    // A castle number below zero is answered with an empty list, like a castle without payments.
    EXPECT_EQ(std::get<1>(ASK(ann, Siege_TaxPaidInfo, -3)).size(), 0u);
}

}  // namespace
}  // namespace vosk::sandbox
