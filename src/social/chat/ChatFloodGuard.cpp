/*
 * Decides whether a chat line may be sent, by counting recent lines and then equal texts in the
 * recorded history. Judge adds nothing to that history, so the caller has to Record each line that
 * should count.
 */
#include "social/chat/ChatFloodGuard.h"

#include <cmath>
#include <map>

#include "foundation/tables/GlobalTable.h"

namespace vosk {

ChatRestriction ChatRestriction::FromGlobalTable() {
    const auto note = [](std::string_view name) { return static_cast<float>(GlobalTable::Note(name)); };
    return {.inputTimeRange = note("ChatRestrictionInputTimeRange"),
            .inputCount = note("ChatRestrictionInputCount"),
            .restrictionTime = note("ChatRestrictionTime"),
            .overlapTime = note("ChatRestrictionOverlapTime"),
            .overlapCount = note("ChatRestrictionOverlapCount"),
            .overlapBanTime = note("ChatRestrictionOverlapBanTime")};
}

int ChatFloodGuard::RemainingSeconds(double time) const {
    // A block ending at 12.2 shows 3 seconds at time 10, and 0 once it is over.
    return std::max(0, static_cast<int>(std::ceil(_blockTime - time)));
}

ChatFloodGuard::Verdict ChatFloodGuard::Judge(double time) {
    if (_history.empty()) return Verdict::kPass;
    std::erase_if(_history, [&](const Entry& entry) { return entry.time <= time - _restriction.InputMaxTime(); });

    const auto recent = std::ranges::count_if(
        _history, [&](const Entry& entry) { return entry.time > time - _restriction.inputTimeRange; });
    // With inputCount 5 and restrictionTime 10, five recent lines at time 100 block until 110.
    // Judging again at 102 with all five still in range moves the end to 112.
    if (_restriction.inputCount <= static_cast<float>(recent)) _blockTime = time + _restriction.restrictionTime;
    if (IsBlocked(time)) return Verdict::kBlocked;

    std::map<std::string_view, int> repeats;
    int mostRepeated = 0;
    for (const Entry& entry : _history) {
        // Equal texts add up even with other lines between them.
        if (entry.time > time - _restriction.overlapTime) mostRepeated = std::max(mostRepeated, ++repeats[entry.text]);
    }
    if (_restriction.overlapCount <= static_cast<float>(mostRepeated)) _blockTime = time + _restriction.overlapBanTime;
    return IsBlocked(time) ? Verdict::kBlocked : Verdict::kPass;
}

}  // namespace vosk
