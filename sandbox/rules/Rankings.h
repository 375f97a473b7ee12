#pragma once

#include <map>

#include "sandbox/Accounts.h"
#include "wire/HonorRankInfo.h"
#include "wire/RankChrInfo.h"

// The level and honour rankings of each listed server, worked out from its characters whenever a client asks.

namespace vosk::sandbox {

/// A ranking as last worked out. Its index moves each time the places change, and each row keeps the rank it had
/// in the ranking before.
template <class Row>
struct Ranking {
    int64_t index = 0;
    std::vector<Row> rows;
};

class Rankings {
public:
    /// The client shows at most this many.
    static constexpr size_t kMaxRows = 100;
    /// All classes, then the classes by their row id.
    static constexpr uint8_t kListTypes = 4;

    explicit Rankings(Accounts& accounts) : _accounts(accounts) {}

    /// By level, then experience, then age. Null for a list type that does not exist.
    const Ranking<RankChrInfo>* LevelRanking(size_t server, uint8_t listType);
    /// Those with any honour, by honour, then age.
    const Ranking<HonorRankInfo>& HonorRanking(size_t server);

private:
    Accounts& _accounts;
    std::map<std::pair<size_t, uint8_t>, Ranking<RankChrInfo>> _levels;
    std::map<size_t, Ranking<HonorRankInfo>> _honor;
};

enum class PenaltyResetResult : uint8_t { kSuccess, kNoPenalty, kNotEnoughPayment };
/// Pays the reset price of the character's honour level and clears its drop penalty.
PenaltyResetResult ResetDropPenalty(World& world, Player& player);

}  // namespace vosk::sandbox
