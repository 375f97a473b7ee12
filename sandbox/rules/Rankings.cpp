/*
 * Works out who stands where among a server's characters each time a ranking is asked for.
 * LevelRanking and HonorRanking filter and sort the characters, build numbered rows with Record
 * and hand them to Update, which replaces the stored ranking only when the places differ. The next
 * call compares with that stored ranking, so the index and the previous ranks depend on when
 * clients ask. ResetDropPenalty stands apart: it sells the clearing of a character's honour
 * penalty.
 */
#include "sandbox/rules/Rankings.h"

#include "sandbox/rules/Inventory.h"
#include "social/pvp/HonorLevelTable.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

/// The fields that say who stands where; the previous rank is not one of them.
template <class Row>
auto Place(const Row& row) {
    return std::tie(row._rank, row._chrUID, row._chrTID, row._nickname, row._guildUID, row._guildMark, row._guildName);
}

bool SamePlaces(const RankChrInfo& x, const RankChrInfo& y) { return Place(x) == Place(y); }
// Points count here, so a gain moves the index even when nobody changes rank. In the level
// ranking, a level gained without passing anyone does not.
bool SamePlaces(const HonorRankInfo& x, const HonorRankInfo& y) {
    return Place(x) == Place(y) && x._honorPoint == y._honorPoint;
}

template <class Row>
Row Record(const Player& player, int16_t rank) {
    Row row{};
    row._rank = rank;
    row._chrUID = player.info._chrUID;
    row._chrTID = static_cast<int16_t>(player.info._tableID);
    row._nickname = player.info._nickName;
    // Nobody belongs to a guild.
    row._guildUID = -1;
    return row;
}

/// Replaces the ranking when its places changed, with a new index and the old ranks as the previous ones.
template <class Row>
void Update(Ranking<Row>& ranking, std::vector<Row> fresh) {
    // The index check lets the first ranking through even when it is empty, so one that has been
    // worked out has an index of at least 1. The early return keeps the previous ranks as they
    // were.
    if (std::ranges::equal(fresh, ranking.rows, [](const Row& x, const Row& y) { return SamePlaces(x, y); }) &&
        ranking.index > 0) {
        return;
    }
    for (Row& row : fresh) {
        const auto before = std::ranges::find(ranking.rows, row._chrUID, &Row::_chrUID);
        // Must read the old rows before they are replaced below. A character that moves from rank
        // 5 to 3 gets 5; one that was not in the old rows gets 0.
        row._prevRank = before != ranking.rows.end() ? before->_rank : 0;
    }
    ranking.rows = std::move(fresh);
    ++ranking.index;
}

}  // namespace

const Ranking<RankChrInfo>* Rankings::LevelRanking(size_t server, uint8_t listType) {
    if (listType >= kListTypes) return nullptr;
    std::vector<const Player*> players;
    for (const Player* player : _accounts.Players(server)) {
        if (listType == 0 || player->info._tableID == listType) players.push_back(player);
    }
    std::ranges::sort(players, [](const Player* x, const Player* y) {
        // Negation puts the highest first: level 50 sorts as -50, before -49. The uid settles
        // ties, so equal characters cannot swap places between calls.
        return std::tuple(-x->info._chrLevel, -x->info._chrExp, x->info._chrUID) <
               std::tuple(-y->info._chrLevel, -y->info._chrExp, y->info._chrUID);
    });
    std::vector<RankChrInfo> fresh;
    for (size_t i = 0; i < players.size() && i < kMaxRows; ++i) {
        fresh.push_back(Record<RankChrInfo>(*players[i], static_cast<int16_t>(i + 1)));
    }
    Ranking<RankChrInfo>& ranking = _levels[{server, listType}];
    Update(ranking, std::move(fresh));
    return &ranking;
}

const Ranking<HonorRankInfo>& Rankings::HonorRanking(size_t server) {
    std::vector<const Player*> players;
    for (const Player* player : _accounts.Players(server)) {
        if (player->honorPoint > 0) players.push_back(player);
    }
    std::ranges::sort(players, [](const Player* x, const Player* y) {
        return std::tuple(-x->honorPoint, x->info._chrUID) < std::tuple(-y->honorPoint, y->info._chrUID);
    });
    std::vector<HonorRankInfo> fresh;
    for (size_t i = 0; i < players.size() && i < kMaxRows; ++i) {
        HonorRankInfo row = Record<HonorRankInfo>(*players[i], static_cast<int16_t>(i + 1));
        row._honorPoint = players[i]->honorPoint;
        fresh.push_back(std::move(row));
    }
    Ranking<HonorRankInfo>& ranking = _honor[server];
    Update(ranking, std::move(fresh));
    return ranking;
}

PenaltyResetResult ResetDropPenalty(World& world, Player& player) {
    if (player.honorDropPenaltyRate <= 0) return PenaltyResetResult::kNoPenalty;
    const HonorLevelTableData* level = nullptr;
    for (const HonorLevelTableData& row : world.data.Rows<HonorLevelTableData>()) {
        if (row.Honor_Min <= player.honorPoint && player.honorPoint <= row.Honor_Max) {
            level = &row;
            break;
        }
    }
    // Points that fall in no level's range also end here, with nothing charged.
    if (!level || !Pay(player, level->Reset_CostItemTID, level->Reset_CostItemCount)) {
        return PenaltyResetResult::kNotEnoughPayment;
    }
    player.honorDropPenaltyRate = 0;
    player.Send(PacketHelper::S2C_Honor_Info_Send, player.honorPoint, player.honorDropPenaltyRate);
    return PenaltyResetResult::kSuccess;
}

}  // namespace vosk::sandbox
