/*
 * Exchanges owned doll and card copies for others and pays rewards for failed syntheses. The three
 * exchanges share one path: Takings checks the request without changing any stack, CompanionDice
 * and Pick choose the gains, and Apply alone moves copies, so a refusal returns an empty outcome
 * with every stack untouched. Synthesise also raises the player's fail counts, which
 * ClaimFailReward later checks and lowers.
 */
#include "sandbox/rules/CompanionSynthesis.h"

#include <algorithm>
#include <map>

#include "companions/data/CompanionTables.h"
#include "engine/text/Format.h"
#include "sandbox/rules/Mail.h"

namespace vosk::sandbox {
namespace {

constexpr int kFirstCountedGrade = 4, kLastGrade = 6;
// kSynthesisGradeEnd is exclusive, so grade 4 is the highest that goes in. With sets of 4 and at
// most 11 of them, one synthesis takes up to 44 copies.
constexpr int kSynthesisSetSize = 4, kSynthesisGradeEnd = 5, kBlessFirstGrade = 4, kMaxSets = 11;
constexpr int64_t kMaxDecomposed = 8;
constexpr float kSynthesisSuccessRate = 0.5f;
/// The scrolls that a grade's reward mails, for each grade above 3.
constexpr int64_t kRewardScrollsPerGrade = 5;

std::map<int32_t, MagicDollInfo>& StacksOf(Player& player, CompanionKind kind) {
    return kind == CompanionKind::kDoll ? player.dolls : player.cards;
}

std::string_view Prefix(CompanionKind kind) { return kind == CompanionKind::kDoll ? "MagicDoll" : "Transform"; }

const CompanionTableData* RowOf(const World& world, CompanionKind kind, int32_t tableID) {
    if (kind == CompanionKind::kDoll) return world.data.Find<MagicDollTableData>(tableID);
    return world.data.Find<TransformTableData>(tableID);
}

/// The rows of a grade, blessed or not; the figures of grade 0 are never given.
std::vector<int32_t> RowsOfGrade(const World& world, CompanionKind kind, int grade, bool blessed) {
    // Ids keep the order of the table rows and Pick indexes into it, so reordering rows changes
    // what the same dice give.
    std::vector<int32_t> ids;
    const auto add = [&](const CompanionTableData& row) {
        if (row.Grade == grade && (row.BlessType == kBlessType_Bless) == blessed) ids.push_back(row.ID);
    };
    if (kind == CompanionKind::kDoll) {
        for (const MagicDollTableData& row : world.data.Rows<MagicDollTableData>()) add(row);
    } else {
        for (const TransformTableData& row : world.data.Rows<TransformTableData>()) add(row);
    }
    return ids;
}

/// The copies a request takes, by table id, once it holds: every uid owned, unlocked, each stack keeping one copy
/// and every row passing `accepts`. Repeated uids add up. Empty when anything fails.
std::map<int32_t, int64_t> Takings(const World& world, Player& player, CompanionKind kind,
                                   std::span<const MDSynthesisInfo> used,
                                   const std::function<bool(const CompanionTableData&)>& accepts) {
    auto& stacks = StacksOf(player, kind);
    std::map<int32_t, int64_t> takings;
    for (const MDSynthesisInfo& entry : used) {
        const auto stack =
            std::ranges::find_if(stacks, [&](const auto& item) { return item.second._uid == entry._uid; });
        if (stack == stacks.end() || entry._count <= 0 || stack->second._isLock) return {};
        const CompanionTableData* row = RowOf(world, kind, stack->first);
        if (!row || !accepts(*row)) return {};
        // The test with >= is what leaves one copy behind. From a stack of 5, entries of 3 and 1
        // pass and take 4; a further 1 meets 5 - 4 = 1 and voids the whole request.
        int64_t& taken = takings[stack->first];
        // Compared before adding, so that no count, however large, wraps the sum.
        if (entry._count >= stack->second._itemCount - taken) return {};
        taken += entry._count;
    }
    return takings;
}

int64_t Total(const std::map<int32_t, int64_t>& takings) {
    int64_t total = 0;
    for (const auto& [tableID, count] : takings) total += count;
    return total;
}

/// The grade that every row taken shares, or 0.
int SharedGrade(const World& world, CompanionKind kind, const std::map<int32_t, int64_t>& takings) {
    int grade = 0;
    for (const auto& [tableID, count] : takings) {
        // Takings has already found each of these rows, hence no null check. 0 can stand for a
        // mixed or empty request because the callers' filters let in no grade below 1.
        const int rowGrade = RowOf(world, kind, tableID)->Grade;
        if (grade != 0 && rowGrade != grade) return 0;
        grade = rowGrade;
    }
    return grade;
}

/// Takes the copies and gives the new ones; the outcome lists each changed stack once, with its final count.
CompanionOutcome Apply(World& world, Player& player, CompanionKind kind, const std::map<int32_t, int64_t>& takings,
                       const std::vector<int32_t>& gains, int grade) {
    CompanionOutcome outcome{.grade = static_cast<uint8_t>(grade)};
    auto& stacks = StacksOf(player, kind);
    // Taking comes before giving and the stacks are copied out last, so a kind both spent and
    // gained shows its net count: 10 copies less 4 plus 1 is listed as 7. A stack that only lost
    // copies appears in spent alone.
    for (const auto& [tableID, count] : takings) {
        MagicDollInfo& stack = stacks.at(tableID);
        stack._itemCount -= count;
        outcome.spent.push_back({._uid = stack._uid, ._count = count});
    }
    std::vector<int32_t> changed;
    for (const int32_t tableID : gains) {
        GiveCompanion(world, player, kind, tableID, 1);
        if (std::ranges::find(changed, tableID) == changed.end()) changed.push_back(tableID);
    }
    for (const int32_t tableID : changed) outcome.stacks.push_back(stacks.at(tableID));
    return outcome;
}

// Needs a non-empty list, and relies on Range leaving out its upper bound: 3 ids give index 0, 1
// or 2.
int32_t Pick(RandomSource& dice, const std::vector<int32_t>& ids) {
    return ids[static_cast<size_t>(dice.Range(0, static_cast<int>(ids.size())))];
}

}  // namespace

// Index 0 is grade 4 and index 2 grade 6. Writing through the reference changes the player's own
// counts.
std::array<int64_t, 3>& FailCounts(Player& player, CompanionKind kind) {
    return kind == CompanionKind::kDoll ? player.dollFails : player.cardFails;
}

CompanionOutcome Synthesise(World& world, Player& player, CompanionKind kind, std::span<const MDSynthesisInfo> used) {
    const int gradeMax = world.data.Note(Format("{0}RetryGradeMax", Prefix(kind)));
    const auto takings = Takings(world, player, kind, used, [&](const CompanionTableData& row) {
        return row.BlessType != kBlessType_Bless && row.Grade >= 1 && row.Grade < kSynthesisGradeEnd &&
               row.Grade < gradeMax;
    });
    const int64_t total = Total(takings);
    const int grade = SharedGrade(world, kind, takings);
    // An empty, mixed or refused request has grade 0 and ends here. 8 copies of one grade make 2
    // sets; 6 are refused, not rounded down.
    if (grade == 0 || total % kSynthesisSetSize != 0 || total / kSynthesisSetSize > kMaxSets) return {};
    const std::vector<int32_t> better = RowsOfGrade(world, kind, grade + 1, false);
    const std::vector<int32_t> same = RowsOfGrade(world, kind, grade, false);
    // Made after the checks, because making the dice advances the player's draw count; a refused
    // synthesis must not shift the next result.
    RandomSource dice = CompanionDice(world, player);
    std::vector<int32_t> gains;
    for (int64_t set = 0; set < total / kSynthesisSetSize; ++set) {
        // Without any row a grade up, no chance is drawn and the set goes the way of a failure.
        if (!better.empty() && dice.Value() < kSynthesisSuccessRate) {
            gains.push_back(Pick(dice, better));
            continue;
        }
        gains.push_back(Pick(dice, same));
        // Failures count under the grade aimed at: a failed set of grade 3 raises index 0, one of
        // grade 4 index 1, while grades 1 and 2 aim below 4 and count nothing.
        if (grade + 1 >= kFirstCountedGrade && grade + 1 <= kLastGrade) {
            ++FailCounts(player, kind)[grade + 1 - kFirstCountedGrade];
        }
    }
    return Apply(world, player, kind, takings, gains, grade);
}

CompanionOutcome BlessSynthesise(World& world, Player& player, CompanionKind kind,
                                 std::span<const MDSynthesisInfo> used) {
    const auto takings = Takings(world, player, kind, used, [](const CompanionTableData& row) {
        return row.BlessType != kBlessType_Bless && row.Grade >= kBlessFirstGrade && row.Grade <= kLastGrade;
    });
    const int grade = SharedGrade(world, kind, takings);
    if (grade == 0) return {};
    const int64_t size = world.data.Note(Format("{0}BlessSynthesisCount_Grade{1}", Prefix(kind), grade));
    const int64_t total = Total(takings);
    // The size is tested first, since 0 would make the remainder a division by zero.
    if (size <= 0 || total % size != 0 || total / size > kMaxSets) return {};
    std::vector<int32_t> blessed = RowsOfGrade(world, kind, grade, true);
    // A grade without blessed rows falls back to its unblessed ones, which include the rows just
    // taken, so Pick never gets an empty list.
    if (blessed.empty()) blessed = RowsOfGrade(world, kind, grade, false);
    RandomSource dice = CompanionDice(world, player);
    std::vector<int32_t> gains;
    for (int64_t set = 0; set < total / size; ++set) gains.push_back(Pick(dice, blessed));
    return Apply(world, player, kind, takings, gains, grade);
}

CompanionOutcome Decompose(World& world, Player& player, CompanionKind kind, std::span<const MDSynthesisInfo> used) {
    const auto takings = Takings(world, player, kind, used, [](const CompanionTableData& row) {
        return row.BlessType == kBlessType_Bless && row.Grade >= 1 && row.Grade <= kLastGrade;
    });
    const int64_t total = Total(takings);
    if (total == 0 || total > kMaxDecomposed) return {};
    RandomSource dice = CompanionDice(world, player);
    std::vector<int32_t> gains;
    for (const auto& [tableID, count] : takings) {
        // Grade 1 has nothing below it and gives grade 1 again. Taking 3 copies of a grade 5 row
        // adds 6 picks of grade 4.
        const int grade = std::max(RowOf(world, kind, tableID)->Grade - 1, 1);
        const std::vector<int32_t> lower = RowsOfGrade(world, kind, grade, false);
        // One grade without rows refuses the whole request; Apply runs only after the loop, so no
        // copy has been taken yet.
        if (lower.empty()) return {};
        for (int64_t unit = 0; unit < 2 * count; ++unit) gains.push_back(Pick(dice, lower));
    }
    return Apply(world, player, kind, takings, gains, 0);
}

FailRewardResult ClaimFailReward(World& world, Player& player, CompanionKind kind, uint8_t grade) {
    if (grade < kFirstCountedGrade || grade > kLastGrade) return FailRewardResult::kLowCount;
    int64_t& count = FailCounts(player, kind)[grade - kFirstCountedGrade];
    const int64_t threshold = world.data.Note(Format("{0}SynthesisFailCount_Grade{1}", Prefix(kind), grade));
    // A threshold of 0 or less could be claimed without end, so it counts as not reached.
    if (threshold <= 0 || count < threshold) return FailRewardResult::kLowCount;
    // Only the threshold comes off, so a count of 12 against 10 leaves 2 towards the next claim.
    // The mail carries 5, 10 or 15 scrolls for grades 4, 5 and 6.
    count -= threshold;
    const bool isDoll = kind == CompanionKind::kDoll;
    Post(player, isDoll ? MailKind::kDollSynthesisFailReward : MailKind::kCardSynthesisFailReward,
         isDoll ? kDollScrollTID : kCardScrollTID, kRewardScrollsPerGrade * (grade - 3));
    return FailRewardResult::kSuccess;
}

}  // namespace vosk::sandbox
