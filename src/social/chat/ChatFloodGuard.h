#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace vosk {

/// The limits of sending, from the game's parameters; all in seconds but the two counts.
struct ChatRestriction {
    float inputTimeRange = 0, inputCount = 0, restrictionTime = 0;
    float overlapTime = 0, overlapCount = 0, overlapBanTime = 0;

    /// The longer of the two windows: older lines no longer count.
    float InputMaxTime() const { return std::max(inputTimeRange, overlapTime); }
    static ChatRestriction FromGlobalTable();
};

/// What the player sent lately, and the block that too many lines, or too many repetitions, bring.
/// Times are seconds of real time.
class ChatFloodGuard {
public:
    enum class Verdict { kPass, kBlocked };

    void SetRestriction(const ChatRestriction& restriction) { _restriction = restriction; }

    bool IsBlocked(double time) const { return time < _blockTime; }
    /// Whole seconds, rounded up.
    int RemainingSeconds(double time) const;

    /// Counts the lines before sending one at `time`, and blocks when there were too many. The line being sent does
    /// not count. With no history there is nothing to count.
    Verdict Judge(double time);
    void Record(double time, std::string text) { _history.push_back({time, std::move(text)}); }
    void ForgetHistory() { _history.clear(); }
    size_t HistorySize() const { return _history.size(); }

private:
    struct Entry {
        double time;
        std::string text;
    };

    ChatRestriction _restriction;
    std::vector<Entry> _history;
    double _blockTime = 0;
};

}  // namespace vosk
