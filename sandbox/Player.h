#pragma once

#include <map>
#include <optional>
#include <set>

#include "sandbox/Session.h"
#include "sandbox/rules/Actor.h"
#include "sandbox/rules/EventRecord.h"
#include "sandbox/rules/ItemBag.h"
#include "sandbox/rules/Losses.h"
#include "wire/AchievementInfo.h"
#include "wire/CharacterStatsInfo.h"
#include "wire/ItemMailInfo.h"
#include "wire/MagicDollInfo.h"
#include "wire/MagicDollTempInfo.h"
#include "wire/MissionInfo.h"
#include "wire/PVPHistoryInfo.h"
#include "wire/QuestInfo.h"
#include "wire/QuickSlotInfo.h"
#include "wire/SettingInfo.h"
#include "wire/UserCharacterInfo.h"

namespace vosk::sandbox {

/// How often a row of the goods shop was bought in the limit period numbered `period`.
struct ShopBought {
    int32_t count = 0;
    int64_t period = 0;
};

/// A mail that waits for its character; `expiresAt` counts only when the mail expires.
struct StoredMail {
    ItemMailInfo info;
    double expiresAt = 0;
    /// The item comes out with the attribute and options that the mail carries, not as a new one.
    bool isWhole = false;
};

/// A fight with another player, as its history keeps it; `actionEndsAt` closes the mock or the search.
struct PvpEntry {
    PVPHistoryInfo info;
    int64_t opponentUID = 0;
    double actionEndsAt = 0;
    bool isActionUsed = false;
};

/// What a character has done since it was made.
struct Totals {
    int kills = 0;
    int deaths = 0;
    int swings = 0;
    int skillsUsed = 0;
    int itemsUsed = 0;
    int pickUps = 0;
    int64_t exp = 0;
    int64_t gold = 0;
};

/// A character's part in one world-boss raid: the raids it has been in since the last reset, and how many of the
/// missions it has claimed.
struct RaidRecord {
    int32_t joined = 0;
    uint8_t claimed = 0;
};

/// All that the sandbox keeps of one player character. Times are those of `Clock::Now`.
struct Player : Actor {
    /// More than the client's bar has, since it can change only the slots that the list names.
    static constexpr size_t kQuickSlots = 64;

    UserCharacterInfo info;
    SettingInfo settings;
    /// Which of the listed servers it was made on.
    size_t server = 0;
    uint8_t renameTickets = 1;
    /// When a requested deletion takes effect, in Unix seconds.
    std::optional<int64_t> deleteTime;

    /// The five stats are without what gear and buffs add.
    CharacterStatsInfo stats;
    ItemBag bag;
    /// The learned skills, each with the time when it is ready again.
    std::map<int32_t, double> skills;
    /// The active buffs, each with the time when it ends.
    std::map<int32_t, double> buffs;
    /// The step reached in each grace group, by group; a group not listed is at its first step.
    std::map<int32_t, int32_t> grace;
    std::array<QuickSlotInfo, kQuickSlots> quickSlots;
    QuestInfo quest{.questID = -1};
    QuestInfo scenario{.questID = -1};
    /// A mission's progress, and the number of the period that it counts for.
    struct MissionEntry {
        MissionInfo info;
        int64_t period = 0;
    };
    std::map<int32_t, MissionEntry> missions;
    /// By group.
    std::map<int32_t, AchievementInfo> achievements;
    /// Counts by shop line.
    std::map<int32_t, int32_t> autoBuy;
    /// Earned by goods bought from the goods shop, and spent there.
    int64_t mileage = 0;
    /// The goods shop's rows that this character has bought within their limit period; the account's own limits
    /// are kept with the account.
    std::map<int32_t, ShopBought> shopBought;
    std::set<int32_t> autoKeep;
    Totals totals;
    /// -1 outside a party.
    int64_t partyUID = -1;
    /// The parties whose invitations wait for an answer.
    std::set<int64_t> invitations;
    /// The UTC day of the last daily check-in, counted from 1970, and how many there have been.
    int64_t checkInDay = -1;
    uint8_t checkIns = 0;
    /// The same for the special calendar of the game's period.
    int64_t specialCheckInDay = -1;
    uint8_t specialCheckIns = 0;
    /// In the order they came.
    std::vector<StoredMail> mails;
    int64_t lastMailUID = 0;
    int32_t honorPoint = 0;
    /// Added to its honour level's drop rate on a death, in percent, until it is paid off.
    int32_t honorDropPenaltyRate = 0;
    /// The nicknames whose chat it does not want, in the order they were blocked.
    std::vector<std::string> blackList;
    /// By raid id.
    std::map<int32_t, RaidRecord> raids;
    /// A dungeon group's time allowance, with the reset period that granted it and the day that its charges count.
    struct DungeonTime {
        double seconds = 0;
        uint8_t charges = 0;
        int64_t period = -1;
        int64_t chargeDay = -1;
    };
    /// By group.
    std::map<int32_t, DungeonTime> dungeonTimes;
    /// What deaths took and can still be bought back, oldest first.
    std::vector<LostExp> lostExp;
    std::vector<LostItem> lostItems;
    /// The UTC day of the last free restore, and how many were left after it.
    int64_t freeRestoreDay = -1;
    uint8_t freeRestoresLeft = 0;
    RestoreEventState restoreEvent;
    /// The latest fight first.
    std::vector<PvpEntry> pvpHistory;
    /// The siege's assembly point that the player has paid for and not yet gone to; 0 for none.
    int32_t paidSiegePoint = 0;
    /// By event id.
    std::map<int32_t, EventRecord> events;
    /// The filled slots of each item collection, one bit a slot.
    std::map<int32_t, uint8_t> itemCollections;
    /// The owned dolls and cards, by table id.
    std::map<int32_t, MagicDollInfo> dolls, cards;
    /// The registered slots of each doll and card collection, one bit a slot.
    std::map<int32_t, uint8_t> dollCollections, cardCollections;
    /// The failed syntheses of grades 4, 5 and 6 of dolls and of cards.
    std::array<int64_t, 3> dollFails{}, cardFails{};
    /// The drawn dolls and cards of high grade that wait to be kept or redrawn, in order of arrival.
    std::vector<MagicDollTempInfo> pendingDolls, pendingCards;
    /// How many boxes, redraws, syntheses and decompositions it has rolled for: with the world's seed and its uid, the
    /// dice of its next one.
    uint64_t companionDraws = 0;
    /// The doll that walks beside it, and the card whose figure it has; -1 for none.
    int32_t summonedDoll = -1;
    int32_t transformID = -1;

    /// Its game connection; null while it is away, and for the crowd.
    Session* session = nullptr;
    /// Played by the sandbox in town without a connection: it is in the game, and answers for itself.
    bool isScripted = false;
    /// The actors and drops that its client has been told of.
    std::set<int64_t> inView;
    bool isArriving = false;
    double nextSkillTime = 0;
    double nextRecoveryTime = 0;
    /// By item subtype.
    std::map<int32_t, double> nextUseTime;
    /// Inside a timed dungeon: when its time was last counted down, and when its client hears of it next.
    double dungeonCountedAt = 0;
    double nextDungeonNotice = 0;

    bool IsDead() const override { return stats._hp <= 0; }
    Player* AsPlayer() override { return this; }

    /// Sends a notice to its client, when there is one.
    template <class... Fields>
    void Send(MessageWriter<Fields...> writer, std::type_identity_t<Fields>... fields) const {
        if (session) session->Send(writer, fields...);
    }
};

}  // namespace vosk::sandbox
