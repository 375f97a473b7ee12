#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "wire/GuildHistoryInfo.h"
#include "wire/GuildInfo.h"
#include "wire/GuildItemExchangeHistoryInfo.h"
#include "wire/GuildItemExchangeInfo.h"
#include "wire/GuildRubyDistributionHistoryIdxInfo.h"
#include "wire/GuildRubyDistributionHistoryInfo.h"

namespace vosk::sandbox {

/// One member of a guild as the sandbox keeps it: a player's character, or one that the sandbox plays.
struct GuildMember {
    int64_t chrUID = -1;
    std::string nickname;
    int16_t level = 1;
    int32_t characterTypeID = 1;
    /// The client's grades: 0 probation, 1 member, 2 sub-master, 3 master.
    uint8_t grade = 1;
    bool isScripted = false;
    /// The UTC days of its last attendance and of the last attendance reward it took, counted from 1970.
    int64_t attendanceDay = -1;
    int64_t rewardDay = -1;
    /// Whether it attended on the day before `rolledDay`, the day its counts were last moved on.
    bool attendedYesterday = false;
    int64_t rolledDay = -1;
    /// Its contribution points of this week and of the week before, and the week they count for.
    int64_t weeklyPoint = 0;
    int64_t prevWeeklyPoint = 0;
    int64_t pointWeek = -1;
    int64_t totalPoint = 0;
    /// The week whose weekly reward it has taken.
    int64_t weeklyRewardWeek = -1;
    /// Its donations of `donationDay`.
    uint8_t donations = 0;
    int64_t donationDay = -1;
    /// Its comment for the guild.
    std::string message;
};

/// A listing of a guild's exchange: the record with its seconds left as of now, and whose it is.
struct GuildExchangeListing {
    GuildItemExchangeInfo info;
    /// -1 for a member that the sandbox plays.
    int64_t sellerUID = -1;
    double endsAt = 0;
};

/// One distribution of a guild's rubies, with who received how much.
struct GuildDistribution {
    GuildRubyDistributionHistoryIdxInfo record;
    std::vector<GuildRubyDistributionHistoryInfo> receivers;
};

/// A guild in memory: its record as the client reads it, its members and its relations with other guilds.
struct StoredGuild {
    GuildInfo info;
    std::vector<GuildMember> members;
    std::set<int64_t> enemies;
    std::set<int64_t> allies;
    /// The guilds that it has asked for an alliance and that have not answered.
    std::set<int64_t> askedForAlliance;
    /// The attendance of the UTC day `attendanceDay`, and of the day before it.
    int64_t attendanceDay = -1;
    int16_t yesterdayAttendance = 0;
    /// The donations of all its members on the UTC day `donationDay`.
    int32_t donationsToday = 0;
    int64_t donationDay = -1;
    /// The players who applied to it and those it invited, by character uid, with when (seconds since 1970).
    std::map<int64_t, int64_t> applicants;
    std::map<int64_t, int64_t> invited;
    /// What members did for it, oldest first.
    std::vector<GuildHistoryInfo> history;
    /// The keys that open its raids, and when each open raid closes (seconds since 1970); the raids it cleared.
    int32_t raidKeys = 2;
    std::map<int32_t, int64_t> raidCloseTime;
    std::set<int32_t> clearedRaids;
    /// The boss that each open raid raised, by raid: its fall clears the raid.
    std::map<int32_t, int64_t> raidBossUID;
    /// The buffs it bought from the guild shop, by shop row: the purchases of the row's limit period, and when each
    /// buff ends (seconds since 1970).
    struct ShopBuff {
        int32_t buyCount = 0;
        int64_t period = 0;
        int64_t endsAt = 0;
    };
    std::map<int32_t, ShopBuff> shopBuffs;
    /// Its rents, by house: when each ends (seconds since 1970), and whether its members were told that it ended.
    struct HouseRent {
        int64_t endsAt = 0;
        bool isEndTold = false;
    };
    std::map<int32_t, HouseRent> houses;
    /// Its exchange's listings in the order they came, and its finished trades, the latest first.
    std::vector<GuildExchangeListing> exchange;
    std::vector<GuildItemExchangeHistoryInfo> exchangeHistory;
    bool isExchangeSeeded = false;
    /// Its distributions of rubies, the latest first.
    std::vector<GuildDistribution> distributions;
};

}  // namespace vosk::sandbox
