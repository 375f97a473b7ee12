#pragma once

#include "sandbox/rules/World.h"

namespace vosk::sandbox {

class Sandbox;
class Townsperson;

/// Arranges things for one character, and tells its client as the game would. For tests and benchmarks; the rules in
/// `sandbox/rules` can be called directly for whatever is not here.
///
///     Director director(game.GetSandbox());
///     director.MoveTo(2, {48, 20});
///     director.Spawn(1001, 2, 0);
class Director {
public:
    /// For the first character that is in the game; throws when there is none.
    explicit Director(Sandbox& sandbox);
    Director(World& playedWorld, Player& character) : world(playedWorld), player(character) {}

    /// Returns the UID of the entry that holds the item, or -1 for a currency.
    int64_t Give(int32_t itemTID, int64_t count = 1);
    /// Adds copies of a doll or a card to the owned stacks, as a draw would, without telling the client.
    void GiveDoll(int32_t tableID, int64_t count = 1);
    void GiveCard(int32_t tableID, int64_t count = 1);
    void Learn(int32_t skillTID);
    void AddBuff(int32_t buffTID);
    void SetLevel(int level);
    /// 0 is a death.
    void SetHp(int hp);
    void SetMp(int mp);
    void SetQuest(const QuestInfo& quest);
    /// The honour and the drop penalty in percent.
    void SetHonor(int32_t honorPoint, int32_t dropPenaltyRate);
    /// A teleport.
    void MoveTo(int32_t mapID, Cell cell);

    /// A monster or NPC on the free cell nearest to that offset from the character. It neither strolls nor returns.
    Npc& Spawn(int32_t npcTID, int dx, int dz);
    /// A drop of the character's own, placed in the same way. Returns its UID.
    int64_t Drop(int32_t itemTID, int64_t count, int dx, int dz);
    /// Removes every monster of every map for good.
    void ClearMonsters();
    /// The first living monster or NPC of that template, on any map; throws when there is none.
    Npc& Find(int32_t npcTID);

    /// What a death takes, as a death records it: that much experience lost at the present level, and the bag's item of
    /// that UID (none for -1), each kept for `keepSeconds`. The client hears only of the item leaving the bag.
    void RecordLoss(int64_t exp, int64_t itemUID = -1, double keepSeconds = 86'400);
    /// The scripted fighter of the crypt.
    Player& Duelist();
    /// A fight with that fighter ends at once, won or lost; both clients hear of it as of any fight.
    void Duel(bool isWon);

    /// Makes the character a member of the sample guild that the townsperson leads, with that grade, and tells its
    /// client. What it did yesterday and last week decides the rewards that wait for it.
    void JoinGuild(uint8_t grade, bool attendedYesterday = false, int64_t prevWeeklyPoint = 0);
    /// The sample guild of that name asks the character's guild for an alliance, or answers its request.
    void GuildAsksForAlliance(std::string_view guildName);
    void GuildAnswersAlliance(std::string_view guildName, bool isAccepted);
    /// The sample guild of that name invites the character, withdraws its invitation, or answers its application.
    void GuildInvites(std::string_view guildName);
    void GuildWithdrawsInvitation(std::string_view guildName);
    void GuildAnswersApplication(std::string_view guildName, bool isAccepted);
    /// A wanderer of the sandbox applies to the character's guild, withdraws its application, or answers the guild's
    /// invitation.
    void WandererApplies(std::string_view nickname);
    void WandererWithdraws(std::string_view nickname);
    void WandererAnswersInvitation(std::string_view nickname, bool isAccepted);
    /// The guild's master changes the character's grade, or expels it.
    void GuildSetsGrade(uint8_t grade);
    void GuildExpels();
    /// The character's guild takes sandbox members up to what its level holds.
    void FillGuild();
    /// The character's guild disbands or is renamed by its own, and its members hear of it.
    void GuildDisbands();
    void GuildRenames(std::string_view name);
    /// The raid keys and the level of the character's guild.
    void SetGuildRaidKeys(int32_t keys);
    void SetGuildLevel(int16_t level);
    /// Moves a castle on to its next phase, which then lasts that long: to the declaration, to the siege, to its end.
    /// Every player hears of a start and an end.
    void MoveSiegePhase(int32_t castleTID, int64_t seconds = 60);
    /// How far the character is in a mission, and tells its client.
    void SetMission(int32_t missionID, int32_t actionCount);

    const Totals& GetTotals() const { return player.totals; }
    /// The player whom the sandbox plays in the starting town, brought when there is none; only a director made from
    /// the sandbox can.
    Townsperson& CallTownsperson();

    World& world;
    Player& player;
    Sandbox* sandbox = nullptr;

private:
    Map& GetMap() { return world.GetMap(player.info._mapNum); }
    Cell FreeCellAt(int dx, int dz);
};

}  // namespace vosk::sandbox
