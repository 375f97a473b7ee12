/*
 * Runs the guilds of a world: membership, attendance, donations, rewards, relations between
 * guilds, and the commands that play the part of the other side. All of it lives in world.guilds,
 * a map by UID that is filled on first use. FindGuild, and GuildOf through it, moves the daily and
 * weekly counts on before handing a guild out, so later steps can compare against today without
 * caring when the guild was last used. A request for an alliance is stored with the guild that
 * asks, an alliance with both guilds, and an enmity only with the one that declared it.
 */
#include "sandbox/rules/Guild.h"

#include "guild/core/GuildPlayRewardTable.h"
#include "guild/core/GuildTable.h"
#include "guild/donation/GuildDonationTable.h"
#include "platform/Clock.h"
#include "sandbox/rules/Character.h"
#include "sandbox/rules/GuildDistribution.h"
#include "sandbox/rules/GuildMembers.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Mail.h"
#include "wire/ConnectionMessages.h"
#include "wire/GuildMessages.h"
#include "wire/WorldMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr int64_t kDay = 86'400;
// The order matters: IsManager compares with >=, so a grade above kSubMaster manages too.
constexpr uint8_t kMember = 1, kSubMaster = 2, kMaster = 3;
// kMaxAsked limits both the requests a guild has open and the requests that wait for one guild.
constexpr size_t kMaxEnemies = 20, kMaxAllies = 5, kMaxAsked = 5;

// Whole days since 1970 in UTC, so attendance and donations turn over at midnight UTC, not at
// local midnight.
int64_t Today() { return Clock::UnixSeconds() / kDay; }
/// Weeks start on Monday; the first of 1970 was a Thursday.
int64_t ThisWeek() { return (Today() + 3) / 7; }

bool IsManager(const GuildMember& member) { return member.grade >= kSubMaster; }

// Starts guildPoint at a quarter of the experience: 2,600 gives 650 and 500 gives 125.
StoredGuild MakeGuild(int64_t uid, int16_t level, std::string name, int32_t mark, int64_t exp, int32_t rank,
                      std::string notice, std::string profile) {
    StoredGuild guild;
    guild.info = {.uid = uid,
                  .level = level,
                  .guildName = std::move(name),
                  .guildNotice = std::move(notice),
                  .guildProfile = std::move(profile),
                  .exp = exp,
                  .guildPoint = exp / 4,
                  .guildmark = mark,
                  .rank = rank};
    return guild;
}

// A day of -1 stands for no attendance. pointWeek is the present week, so that Roll keeps the
// points given here; rolledDay is not set, which leaves attendedYesterday for the first Roll to
// work out.
void AddScripted(StoredGuild& guild, int64_t chrUID, std::string nickname, int16_t level, int32_t classID,
                 uint8_t grade, bool attendedYesterday, int64_t points) {
    const int64_t today = Today();
    guild.members.push_back({.chrUID = chrUID,
                             .nickname = std::move(nickname),
                             .level = level,
                             .characterTypeID = classID,
                             .grade = grade,
                             .isScripted = true,
                             .attendanceDay = attendedYesterday ? today - 1 : -1,
                             .weeklyPoint = points,
                             .pointWeek = ThisWeek(),
                             .totalPoint = points * 3});
}

void Seed(std::map<int64_t, StoredGuild>& guilds) {
    StoredGuild oak = MakeGuild(kOakheart, 3, "Oakheart", 31507, 2'600, 4,
                                "Raid night is Friday. Donate when you can, and say hello in guild chat!",
                                "A friendly guild of the camp by the river. All are welcome.");
    const std::pair<const char*, int32_t> crew[] = {{"Wren", 2},   {"Bramble", 1}, {"Thistle", 3}, {"Rowan", 1},
                                                    {"Hazel", 2},  {"Sorrel", 3},  {"Linden", 1},  {"Fennel", 2},
                                                    {"Marrow", 3}, {"Tansy", 1},   {"Yarrow", 2},  {"Alder", 3}};
    int64_t uid = 9'000'001;
    for (const auto& [nickname, classID] : crew) {
        const uint8_t grade = uid == 9'000'001 ? kMaster : uid == 9'000'002 ? kSubMaster : kMember;
        // Everything varies with the UID, so each run gives the same crew: 9'000'001 has level 12
        // + 14 = 26, attended yesterday and has 120 points. Every fourth member missed yesterday,
        // and every fifth has no points.
        AddScripted(oak, uid, nickname, static_cast<int16_t>(12 + uid % 17), classID, grade, uid % 4 != 0,
                    (uid % 5) * 120);
        ++uid;
    }
    // Yesterday, so that the first Roll sees a change of day and counts the attendance of
    // yesterday, which is 9 of the 12.
    oak.attendanceDay = Today() - 1;
    oak.enemies = {kDuskmoor};
    oak.allies = {kWillow};
    SeedHistory(oak);
    SeedDistributions(oak);
    guilds[kOakheart] = std::move(oak);

    const std::tuple<int64_t, int16_t, const char*, int32_t, const char*> others[] = {
        {kIronwood, 5, "Ironwood", 20312, "Gorm"},
        {kAshgrove, 4, "Ashgrove", 41003, "Cinder"},
        {kTempest, 6, "Tempest", 11805, "Vale"},
        {kDuskmoor, 2, "Duskmoor", 72610, "Nox"},
        {kWillow, 3, "Willow", 52214, "Aspen"}};
    for (const auto& [guildUID, level, name, mark, master] : others) {
        // The rank is the UID less 5000, so giving one of these guilds another UID moves its rank
        // as well.
        StoredGuild guild = MakeGuild(guildUID, level, name, mark, 500, static_cast<int32_t>(guildUID - 5000), "",
                                      "A guild of the sandbox.");
        // The UIDs go on from the crew, at 9'000'013, so no character is in two guilds.
        AddScripted(guild, uid++, master, 30, 1, kMaster, false, 0);
        AddScripted(guild, uid++, std::string(name) + "Scout", 18, 2, kMember, false, 0);
        guilds[guildUID] = std::move(guild);
    }
    // Ironwood approves its members and Tempest takes nobody; the others take anyone.
    guilds[kIronwood].info.joinType = 1;
    guilds[kTempest].info.joinType = 2;
    // Each side keeps its own list, so the mutual relations of Oakheart have to be written here a
    // second time.
    guilds[kDuskmoor].enemies = {kOakheart};
    guilds[kWillow].allies = {kOakheart};
    guilds[kAshgrove].askedForAlliance = {kOakheart};
}

/// Moves the day's and the week's counts on.
void Roll(StoredGuild& guild) {
    const int64_t today = Today(), week = ThisWeek();
    // The guild's attendanceDay is the day of its last roll, unlike the member field of that name,
    // which is the day the member attended. Roll never changes the latter, so the count comes out
    // right even when the guild was not touched for days. A second call on the same day changes
    // nothing.
    if (guild.attendanceDay != today) {
        guild.yesterdayAttendance = static_cast<int16_t>(std::ranges::count_if(
            guild.members, [&](const GuildMember& member) { return member.attendanceDay == today - 1; }));
        guild.attendanceDay = today;
    }
    if (guild.donationDay != today) {
        guild.donationDay = today;
        guild.donationsToday = 0;
    }
    for (GuildMember& member : guild.members) {
        // Done once a day for each member, so that values set by SetGuildHistory outlast the next
        // lookup of the guild.
        if (member.rolledDay != today) {
            member.attendedYesterday = member.attendanceDay == today - 1;
            member.rolledDay = today;
        }
        if (member.pointWeek != week) {
            // Points last rolled in week 10 become the previous week's when week 11 begins; if the
            // guild is next rolled in week 12 they are too old and 0 is kept instead.
            member.prevWeeklyPoint = member.pointWeek == week - 1 ? member.weeklyPoint : 0;
            member.weeklyPoint = 0;
            member.pointWeek = week;
        }
        if (member.donationDay != today) {
            member.donationDay = today;
            member.donations = 0;
        }
    }
}

// A player who is in the world without a session counts as offline.
const Player* OnlinePlayer(World& world, int64_t chrUID) {
    for (const Player* player : world.Players()) {
        if (player->info._chrUID == chrUID && player->session) return player;
    }
    return nullptr;
}

/// Tells the members of a guild who are in the game; managers only when asked.
template <class... Fields>
void TellGuild(World& world, const StoredGuild& guild, bool managersOnly, MessageWriter<Fields...> writer,
               std::type_identity_t<Fields>... fields) {
    for (const GuildMember& member : guild.members) {
        // Scripted members have no client to tell.
        if (member.isScripted || (managersOnly && !IsManager(member))) continue;
        if (const Player* player = OnlinePlayer(world, member.chrUID)) player->Send(writer, fields...);
    }
}

// The first fitting row in table order wins. A maximum of 0 or less means no upper end; null means
// that the count earns nothing. Group 1 is used for attendance and group 2 for weekly points.
const GuildPlayRewardData* RewardFor(World& world, int32_t group, int64_t count) {
    for (const GuildPlayRewardData& row : world.data.Rows<GuildPlayRewardData>()) {
        if (row.GroupID != group || count < row.MinRewardStandard) continue;
        if (row.MaxRewardStandard <= 0 || count <= row.MaxRewardStandard) return &row;
    }
    return nullptr;
}

GuildLightSearchInfo Light(const StoredGuild& guild) {
    const auto master = std::ranges::find(guild.members, kMaster, &GuildMember::grade);
    return {.guildUID = guild.info.uid,
            .level = guild.info.level,
            .guildName = guild.info.guildName,
            .mark = guild.info.guildmark,
            .guildMasterNickname = master != guild.members.end() ? master->nickname : ""};
}

/// The player's guild when the player manages it.
StoredGuild* ManagedGuild(World& world, const Player& player) {
    StoredGuild* guild = GuildOf(world, player);
    if (!guild) return nullptr;
    const GuildMember* member = MemberOf(*guild, player.info._chrUID);
    // Null covers both a player without a guild and a plain member; the relation functions answer
    // either with 1.
    return member && IsManager(*member) ? guild : nullptr;
}

// Each guild is told the UID of the other one, never its own.
template <class Writer>
void TellRelation(World& world, StoredGuild& one, StoredGuild& other, Writer writer) {
    TellGuild(world, one, false, writer, other.info.uid);
    TellGuild(world, other, false, writer, one.info.uid);
}

// Writes the alliance on both sides and clears the requests in both directions, since both guilds
// may have asked; one left behind would stay open against an ally. It checks no limits itself:
// AcceptAllianceRequest does that before it calls.
void Ally(World& world, StoredGuild& one, StoredGuild& other) {
    one.allies.insert(other.info.uid);
    other.allies.insert(one.info.uid);
    one.askedForAlliance.erase(other.info.uid);
    other.askedForAlliance.erase(one.info.uid);
    TellRelation(world, one, other, S2C_Guild_Alliance_Add_Notify_Send);
}

// Counted for one player over all guilds, not for one guild.
constexpr size_t kMaxApplications = 5;

/// How many members the guild's level holds; 30 without a row.
int32_t Capacity(World& world, const StoredGuild& guild) {
    const GuildData* row = world.data.Find<GuildData>(guild.info.level);
    return row ? row->MemberNumber : 30;
}

// The weekly points are added up from the members, not read from the guild's info. The member
// count is held at 255 because its field has one byte. The time is that of an application or
// invitation, and 0 in plain listings.
GuildSearchInfo Listing(const StoredGuild& guild, int64_t actionTime = 0) {
    const auto master = std::ranges::find(guild.members, kMaster, &GuildMember::grade);
    int64_t weeklyPoint = 0;
    for (const GuildMember& member : guild.members) weeklyPoint += member.weeklyPoint;
    return {.guildUID = guild.info.uid,
            .level = guild.info.level,
            .joinType = guild.info.joinType,
            .guildName = guild.info.guildName,
            .guildMasterNickname = master != guild.members.end() ? master->nickname : "",
            .guildProfile = guild.info.guildProfile,
            .mark = guild.info.guildmark,
            .memberCount = static_cast<uint8_t>(std::min<size_t>(guild.members.size(), 255)),
            .guildPoint = guild.info.guildPoint,
            .playRule = guild.info.playRule,
            .actionTime = actionTime,
            .prevRank = guild.info.rank,
            .weeklyPoint = weeklyPoint,
            .exp = guild.info.exp};
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

// Ends every open application and invitation of the player, those at this guild included, and then
// joins. Callers must have checked that the player has no guild and that there is room: JoinGuild
// does nothing for a player who has one, while the news to the members would still go out.
void Admit(World& world, Player& player, StoredGuild& guild, uint8_t grade) {
    for (auto& [uid, other] : Guilds(world)) {
        other.applicants.erase(player.info._chrUID);
        other.invited.erase(player.info._chrUID);
    }
    JoinGuild(world, player, guild.info.uid, grade);
    TellNewMember(world, guild, player.info._chrUID, player.info._nickName);
}

// An empty map means not yet seeded, so reading world.guilds directly could find no guilds at all.
std::map<int64_t, StoredGuild>& Guilds(World& world) {
    if (world.guilds.empty()) Seed(world.guilds);
    return world.guilds;
}

// The map does not move its elements, so the pointer stays good while other guilds are added.
// Callers may also compare two such pointers to tell whether they mean the same guild.
StoredGuild* FindGuild(World& world, int64_t guildUID) {
    auto& guilds = Guilds(world);
    const auto found = guilds.find(guildUID);
    if (found == guilds.end()) return nullptr;
    Roll(found->second);
    return &found->second;
}

// The name must match exactly, upper and lower case included, unlike in SearchGuilds. Going
// through FindGuild gets the counts rolled as well.
StoredGuild* FindGuildByName(World& world, std::string_view name) {
    for (auto& [uid, guild] : Guilds(world)) {
        if (guild.info.guildName == name) return FindGuild(world, uid);
    }
    return nullptr;
}

// Asks for both halves of a membership, the UID with the player and the entry in the guild; one
// without the other counts as no guild. That is why callers dereference MemberOf without a test
// after this.
StoredGuild* GuildOf(World& world, const Player& player) {
    StoredGuild* guild = FindGuild(world, player.info._guildUID);
    return guild && MemberOf(*guild, player.info._chrUID) ? guild : nullptr;
}

// Points into the member list, so do not hold it across a join.
GuildMember* MemberOf(StoredGuild& guild, int64_t chrUID) {
    const auto member = std::ranges::find(guild.members, chrUID, &GuildMember::chrUID);
    return member != guild.members.end() ? &*member : nullptr;
}

// Works out what the client sees of the guild now. A player without a guild gets the default
// standing.
GuildStanding StandingOf(World& world, const Player& player) {
    StoredGuild* guild = GuildOf(world, player);
    if (!guild) return {};
    const GuildMember& member = *MemberOf(*guild, player.info._chrUID);
    // A copy: the live numbers filled in below are for the answer and are not stored.
    GuildInfo info = guild->info;
    const auto master = std::ranges::find(guild->members, kMaster, &GuildMember::grade);
    if (master != guild->members.end()) info.guildMasterNickname = master->nickname;
    info.memberCount = static_cast<int16_t>(guild->members.size());
    info.todayAttendanceCount =
        static_cast<int16_t>(std::ranges::count(guild->members, Today(), &GuildMember::attendanceDay));
    info.yesterdayAttendanceCount = guild->yesterdayAttendance;
    // Scripted members are online by UID, those not divisible by 3, which makes 8 of Oakheart's
    // 12. ListMembers uses the same rule, and the two must stay alike for the number to fit the
    // list.
    info.loginMemberCount = static_cast<int32_t>(std::ranges::count_if(guild->members, [&](const GuildMember& m) {
        return m.isScripted ? m.chrUID % 3 != 0 : OnlinePlayer(world, m.chrUID) != nullptr;
    }));
    std::tie(info.donationCount, info.tDonationCount) = DonationCounts(world, player);
    const int64_t today = Today(), week = ThisWeek();
    // The reward flags are true only when RewardFor found a row, which TakeAttendanceReward and
    // TakeWeeklyReward rely on. Attendance pays a member who came yesterday, by the number who
    // came then, once a day; the weekly reward goes by the member's points of last week, once a
    // week.
    return {.grade = member.grade,
            .info = info,
            .isAttendance = member.attendanceDay == today,
            .isAttendanceReward = member.attendedYesterday && member.rewardDay != today &&
                                  RewardFor(world, 1, guild->yesterdayAttendance),
            .isWeeklyReward = member.weeklyRewardWeek != week && RewardFor(world, 2, member.prevWeeklyPoint),
            .weeklyPoint = member.weeklyPoint,
            .prevWeeklyPoint = member.prevWeeklyPoint};
}

std::vector<GuildMemberInfo> ListMembers(World& world, StoredGuild& guild) {
    std::vector<GuildMemberInfo> list;
    for (const GuildMember& member : guild.members) {
        const bool isLogon = member.isScripted ? member.chrUID % 3 != 0 : OnlinePlayer(world, member.chrUID) != nullptr;
        // The last login of an offline member follows from the UID and not from a stored time:
        // 9'000'003 gives 3 hours, in seconds.
        list.push_back({.chrUID = member.chrUID,
                        .level = member.level,
                        .nickname = member.nickname,
                        .characterTypeID = member.characterTypeID,
                        .memberType = member.grade,
                        .lastLoginTime = isLogon ? 0 : 3'600 * (member.chrUID % 30),
                        .isAttendance = member.attendanceDay == Today(),
                        .isLogon = isLogon,
                        .message = member.message,
                        .totalPoint = member.totalPoint,
                        .weeklyPoint = member.weeklyPoint});
    }
    return list;
}

void JoinGuild(World& world, Player& player, int64_t guildUID, uint8_t grade) {
    StoredGuild* guild = FindGuild(world, guildUID);
    // Does nothing for an unknown guild or for a player who already has one, and gives no sign of
    // it.
    if (!guild || GuildOf(world, player)) return;
    guild->members.push_back({.chrUID = player.info._chrUID,
                              .nickname = player.info._nickName,
                              .level = player.info._chrLevel,
                              .characterTypeID = player.info._tableID,
                              .grade = grade});
    // FindGuild rolled the guild before this entry existed; rolling again brings the newcomer's
    // day and week counters up to the present.
    Roll(*guild);
    // Must come before StandingOf, which finds the guild through this UID and would otherwise
    // answer with an empty standing.
    player.info._guildUID = guildUID;
    const GuildStanding standing = StandingOf(world, player);
    player.Send(S2C_Guild_JoinNotify_Send, standing.grade, standing.info, standing.isAttendance,
                standing.isAttendanceReward);
    TellGuildRelations(world, player);
}

void TellGuildRelations(World& world, const Player& player) {
    if (!GuildOf(world, player)) return;
    // Both lists go out even when they are empty.
    player.Send(S2C_Guild_Enemy_LightList_Send, RelationUIDs(world, player, Relation::kEnemy));
    player.Send(S2C_Guild_Alliance_LightList_Send, RelationUIDs(world, player, Relation::kAlly));
}

// Overwrites what Roll worked out. GuildOf has already rolled the member for today, so the
// attendance holds until the day changes and the points until the week does.
void SetGuildHistory(World& world, Player& player, bool attendedYesterday, int64_t prevWeeklyPoint) {
    StoredGuild* guild = GuildOf(world, player);
    if (!guild) return;
    GuildMember& member = *MemberOf(*guild, player.info._chrUID);
    member.attendedYesterday = attendedYesterday;
    member.prevWeeklyPoint = prevWeeklyPoint;
}

// The count is set on every path: 0 without a guild, otherwise today's attendance with the player
// included. With four members present the first call gives 5, and a second call gives
// kAlreadyToday and again 5.
GuildAttendanceResult Attend(World& world, Player& player, int16_t& count) {
    StoredGuild* guild = GuildOf(world, player);
    count = 0;
    if (!guild) return GuildAttendanceResult::kFirstDay;
    GuildMember& member = *MemberOf(*guild, player.info._chrUID);
    const int64_t today = Today();
    count = static_cast<int16_t>(std::ranges::count(guild->members, today, &GuildMember::attendanceDay));
    if (member.attendanceDay == today) return GuildAttendanceResult::kAlreadyToday;
    member.attendanceDay = today;
    ++count;
    return GuildAttendanceResult::kSuccess;
}

uint8_t TakeAttendanceReward(World& world, Player& player) {
    StoredGuild* guild = GuildOf(world, player);
    // The flag already covers that a row exists, that yesterday was attended and that nothing was
    // taken today, so the row below needs no test. The answer 1 stands for nothing to take.
    if (!guild || !StandingOf(world, player).isAttendanceReward) return 1;
    const GuildPlayRewardData& row = *RewardFor(world, 1, guild->yesterdayAttendance);
    // Closes the reward for today; without it the next request would pay again.
    MemberOf(*guild, player.info._chrUID)->rewardDay = Today();
    Post(player, MailKind::kGuildAttendanceReward, row.RewardItemID, row.RewardItemCount);
    return 0;
}

uint8_t TakeWeeklyReward(World& world, Player& player) {
    StoredGuild* guild = GuildOf(world, player);
    if (!guild || !StandingOf(world, player).isWeeklyReward) return 1;
    GuildMember& member = *MemberOf(*guild, player.info._chrUID);
    // Looked up with last week's points, the same number the flag was worked out from.
    const GuildPlayRewardData& row = *RewardFor(world, 2, member.prevWeeklyPoint);
    member.weeklyRewardWeek = ThisWeek();
    Post(player, MailKind::kGuildWeeklyContributionReward, row.RewardItemID, row.RewardItemCount);
    return 0;
}

// The first number is what the member may still donate today, the second what the whole guild has
// donated. They run in opposite directions, and each is kept within one byte's range at the end it
// could pass.
std::pair<uint8_t, uint8_t> DonationCounts(World& world, const Player& player) {
    StoredGuild* guild = GuildOf(world, player);
    if (!guild) return {0, 0};
    const GuildMember& member = *MemberOf(*guild, player.info._chrUID);
    // Note throws when the global table lacks the entry.
    const int32_t daily = world.data.Note("Guild_Donation_Reset_Count");
    return {static_cast<uint8_t>(std::max(0, daily - member.donations)),
            static_cast<uint8_t>(std::min(guild->donationsToday, 255))};
}

// Takes one donation: finds its kind, checks the member's limit and then the guild's, takes the
// price, and credits member and guild. The last refusal is the payment, so nothing is counted for
// a donation that was not paid.
GuildDonationResult Donate(World& world, Player& player, uint8_t donationType) {
    StoredGuild* guild = GuildOf(world, player);
    if (!guild) return GuildDonationResult::kNotGuildMember;
    const GuildDonationData* row = nullptr;
    for (const GuildDonationData& candidate : world.data.Rows<GuildDonationData>()) {
        if (static_cast<uint8_t>(candidate.GuildDonationType) == donationType) row = &candidate;
        if (row) break;
    }
    // An unknown kind of donation gets the same answer as a lack of money.
    if (!row) return GuildDonationResult::kNotEnoughCostItem;
    GuildMember& member = *MemberOf(*guild, player.info._chrUID);
    const int32_t daily = world.data.Note("Guild_Donation_Reset_Count");
    if (member.donations >= daily) return GuildDonationResult::kDonationCountMax;
    const GuildData* level = world.data.Find<GuildData>(guild->info.level);
    // The guild's limit is the daily number for each place its level has: 3 a day and 30 places
    // make 90. A level without a row has 0 places, so each donation is then refused.
    if (guild->donationsToday >= daily * (level ? level->MemberNumber : 0)) {
        return GuildDonationResult::kDonationCountMaxGuild;
    }
    if (!Pay(player, row->CostItemID, row->DonationCost)) return GuildDonationResult::kNotEnoughCostItem;
    // Sent after the payment, so that the client gets the character as it stands then.
    player.Send(S2C_CharacterInfo_Send, player.info);
    ++member.donations;
    ++guild->donationsToday;
    RecordDonation(*guild, member, row->GuildDonationType == kGuildDonationType_Dia);
    member.weeklyPoint += row->RewardGuildPoint;
    member.totalPoint += row->RewardGuildPoint;
    GuildInfo& info = guild->info;
    info.guildPoint += row->RewardGuildPoint;
    info.weeklyPoint += row->RewardGuildPoint;
    info.exp += row->RewardGuildExp;
    // A guild that reaches the experience of its level rises to the next, up to the last.
    while (const GuildData* row = world.data.Find<GuildData>(info.level)) {
        // Inside this loop `row` is the row of the guild's level and hides that of the donation,
        // which is used again below. With 1,250 experience at a level that needs 1,000, the guild
        // rises and keeps 250; the loop goes on, as one donation may be enough for several levels.
        // At the last level the experience just gathers.
        if (row->LevelUpExp <= 0 || info.exp < row->LevelUpExp || !world.data.Find<GuildData>(info.level + 1)) break;
        info.exp -= row->LevelUpExp;
        ++info.level;
    }
    // The member's own reward goes by mail, and only for kinds of donation that have one.
    if (row->RewardItemID > 0) Post(player, MailKind::kGuildDonationReward, row->RewardItemID, row->RewardItemCount);
    return GuildDonationResult::kSuccess;
}

std::vector<GuildLightSearchInfo> ListRelation(World& world, const Player& player, Relation relation) {
    std::vector<GuildLightSearchInfo> list;
    StoredGuild* guild = GuildOf(world, player);
    if (!guild) return list;
    const auto add = [&](int64_t uid) {
        // A UID that has no guild is left out of the list.
        if (const StoredGuild* other = FindGuild(world, uid)) list.push_back(Light(*other));
    };
    switch (relation) {
        case Relation::kEnemy:
            std::ranges::for_each(guild->enemies, add);
            break;
        case Relation::kAlly:
            std::ranges::for_each(guild->allies, add);
            break;
        case Relation::kAsked:
            std::ranges::for_each(guild->askedForAlliance, add);
            break;
        case Relation::kAskers:
            // The asked guild keeps no list of its askers, so they are found by going through all
            // guilds. The lookup in add never inserts, so it does not disturb this loop.
            for (const auto& [uid, other] : Guilds(world)) {
                if (other.askedForAlliance.contains(guild->info.uid)) add(uid);
            }
            break;
    }
    return list;
}

std::vector<int64_t> RelationUIDs(World& world, const Player& player, Relation relation) {
    std::vector<int64_t> uids;
    // Built from the full list, so UIDs without a guild are missing here too.
    for (const GuildLightSearchInfo& guild : ListRelation(world, player, relation)) uids.push_back(guild.guildUID);
    return uids;
}

// Answers 0 when done, 1 when the player manages no guild, 2 for an unknown name, 3 when the list
// is full, 4 for an ally, 5 for an enemy already declared, 6 for the own guild and 7 while an
// alliance request is open in either direction. Only the declaring guild changes and is told.
uint8_t DeclareEnemy(World& world, const Player& player, std::string_view guildName) {
    StoredGuild* guild = ManagedGuild(world, player);
    if (!guild) return 1;
    StoredGuild* other = FindGuildByName(world, guildName);
    if (!other) return 2;
    if (other == guild) return 6;
    if (guild->enemies.size() >= kMaxEnemies) return 3;
    if (guild->allies.contains(other->info.uid)) return 4;
    if (guild->enemies.contains(other->info.uid)) return 5;
    if (guild->askedForAlliance.contains(other->info.uid) || other->askedForAlliance.contains(guild->info.uid)) {
        return 7;
    }
    guild->enemies.insert(other->info.uid);
    TellGuild(world, *guild, false, S2C_Guild_Enemy_Add_Notify_Send, other->info.uid);
    return 0;
}

uint8_t RemoveEnemy(World& world, const Player& player, int64_t guildUID) {
    StoredGuild* guild = ManagedGuild(world, player);
    if (!guild) return 1;
    // The number erased doubles as the test. An enmity that the other guild declared stays as it
    // is.
    if (!guild->enemies.erase(guildUID)) return 2;
    TellGuild(world, *guild, false, S2C_Guild_Enemy_Delete_Notify_Send, guildUID);
    return 0;
}

// Answers 0 when asked, 1 when the player manages no guild, 2 for an unknown name, 3 for an ally,
// 4 for an enmity on either side, 5 when the guild has too many requests open, 6 when too many
// wait for the other, 7 when already asked and 8 for the own guild. If the other guild has asked
// as well, both requests stay open until one is accepted.
uint8_t AskForAlliance(World& world, const Player& player, std::string_view guildName) {
    StoredGuild* guild = ManagedGuild(world, player);
    if (!guild) return 1;
    StoredGuild* other = FindGuildByName(world, guildName);
    if (!other) return 2;
    if (other == guild) return 8;
    const int64_t otherUID = other->info.uid;
    if (guild->allies.contains(otherUID)) return 3;
    if (guild->enemies.contains(otherUID) || other->enemies.contains(guild->info.uid)) return 4;
    if (guild->askedForAlliance.contains(otherUID)) return 7;
    if (guild->askedForAlliance.size() >= kMaxAsked) return 5;
    // Requests are stored with the askers, so those waiting for the other guild have to be counted
    // over all guilds.
    const auto askers = std::ranges::count_if(
        Guilds(world), [&](const auto& entry) { return entry.second.askedForAlliance.contains(otherUID); });
    if (static_cast<size_t>(askers) >= kMaxAsked) return 6;
    guild->askedForAlliance.insert(otherUID);
    TellGuild(world, *other, true, S2C_Guild_Alliance_Request_Noti_Send);
    return 0;
}

uint8_t WithdrawAllianceRequest(World& world, const Player& player, int64_t guildUID) {
    StoredGuild* guild = ManagedGuild(world, player);
    if (!guild) return 1;
    if (!guild->askedForAlliance.erase(guildUID)) return 2;
    // The request is withdrawn even if the other guild cannot be found; then there is just nobody
    // to tell.
    if (StoredGuild* other = FindGuild(world, guildUID)) {
        TellGuild(world, *other, true, S2C_Guild_Alliance_RequestCancel_Noti_Send, guild->info.uid);
    }
    return 0;
}

uint8_t RejectAllianceRequest(World& world, const Player& player, int64_t guildUID) {
    StoredGuild* guild = ManagedGuild(world, player);
    if (!guild) return 1;
    StoredGuild* other = FindGuild(world, guildUID);
    // The request lies with the guild that asked, so it is erased there, and that guild's managers
    // hear of it.
    if (!other || !other->askedForAlliance.erase(guild->info.uid)) return 2;
    TellGuild(world, *other, true, S2C_Guild_Alliance_RequestReject_Noti_Send, guild->info.uid);
    return 0;
}

// Answers 0 when allied, 1 when the player manages no guild, 2 without a request from that guild,
// 3 when the own list of allies is full, 4 when the other's is, 5 for an ally and 6 for an enmity
// on either side. A refusal leaves the request open, so it can be accepted later once the reason
// is gone.
uint8_t AcceptAllianceRequest(World& world, const Player& player, int64_t guildUID) {
    StoredGuild* guild = ManagedGuild(world, player);
    if (!guild) return 1;
    StoredGuild* other = FindGuild(world, guildUID);
    if (!other || !other->askedForAlliance.contains(guild->info.uid)) return 2;
    if (guild->allies.contains(guildUID)) return 5;
    if (guild->enemies.contains(guildUID) || other->enemies.contains(guild->info.uid)) return 6;
    if (guild->allies.size() >= kMaxAllies) return 3;
    if (other->allies.size() >= kMaxAllies) return 4;
    Ally(world, *guild, *other);
    return 0;
}

uint8_t EndAlliance(World& world, const Player& player, int64_t guildUID) {
    StoredGuild* guild = ManagedGuild(world, player);
    if (!guild) return 1;
    StoredGuild* other = FindGuild(world, guildUID);
    if (!other || !guild->allies.erase(guildUID)) return 2;
    // An alliance is held on both sides and has to go from both, or the other guild would still
    // list this one.
    other->allies.erase(guild->info.uid);
    TellRelation(world, *guild, *other, S2C_Guild_Alliance_Delete_Notify_Send);
    return 0;
}

// Plays a guild asking for an alliance, without a manager behind it. It checks only that both
// guilds exist, differ and are not allied; the limits of AskForAlliance do not apply. Asking twice
// stores one request but sends the notice again.
bool ScriptedAskForAlliance(World& world, int64_t fromGuild, int64_t toGuild) {
    StoredGuild* from = FindGuild(world, fromGuild);
    StoredGuild* to = FindGuild(world, toGuild);
    if (!from || !to || from == to || from->allies.contains(toGuild)) return false;
    from->askedForAlliance.insert(toGuild);
    TellGuild(world, *to, true, S2C_Guild_Alliance_Request_Noti_Send);
    return true;
}

// Plays the answer of a guild that was asked; the answering guild comes first in the arguments,
// while the request is looked up with the asking one. False means that no such request is open.
bool ScriptedAnswerAlliance(World& world, int64_t answeringGuild, int64_t askingGuild, bool isAccepted) {
    StoredGuild* answering = FindGuild(world, answeringGuild);
    StoredGuild* asking = FindGuild(world, askingGuild);
    if (!answering || !asking || !asking->askedForAlliance.contains(answeringGuild)) return false;
    if (isAccepted) {
        Ally(world, *answering, *asking);
    } else {
        asking->askedForAlliance.erase(answeringGuild);
        TellGuild(world, *asking, true, S2C_Guild_Alliance_RequestReject_Noti_Send, answeringGuild);
    }
    return true;
}

// Finds guilds by a part of their name, whatever the case: "oak" finds Oakheart. An empty name
// finds them all. The player's own guild is left out, and the answer is 1 when nothing was found.
int16_t SearchGuilds(World& world, const Player& player, std::string_view name, std::vector<GuildSearchInfo>& found) {
    found.clear();
    const std::string wanted = Lower(name);
    for (auto& [uid, guild] : Guilds(world)) {
        if (uid == player.info._guildUID) continue;
        if (!wanted.empty() && Lower(guild.info.guildName).find(wanted) == std::string::npos) continue;
        found.push_back(Listing(guild));
    }
    return found.empty() ? 1 : 0;
}

// The guild's joinType decides: 0 admits at once, 1 puts the player on the waiting list and 2
// refuses. A full guild refuses before an application is stored.
GuildJoinResult AskToJoin(World& world, Player& player, int64_t guildUID) {
    StoredGuild* guild = FindGuild(world, guildUID);
    if (!guild) return GuildJoinResult::kNotFoundGuild;
    if (GuildOf(world, player)) return GuildJoinResult::kAlreadyJoinGuild;
    if (guild->info.joinType == 2) return GuildJoinResult::kRefuseJoin;
    if (std::ssize(guild->members) >= Capacity(world, *guild)) return GuildJoinResult::kFullMember;
    if (guild->info.joinType == 0) {
        Admit(world, player, *guild, kMember);
        return GuildJoinResult::kSuccess;
    }
    if (guild->applicants.contains(player.info._chrUID)) return GuildJoinResult::kAlreadyJoinWait;
    // Applications are counted over all guilds; with five waiting, a sixth is refused.
    const auto pending = std::ranges::count_if(
        Guilds(world), [&](const auto& entry) { return entry.second.applicants.contains(player.info._chrUID); });
    if (static_cast<size_t>(pending) >= kMaxApplications) return GuildJoinResult::kMaxRequest;
    // The time comes back as the actionTime of ListApplications.
    guild->applicants[player.info._chrUID] = Clock::UnixSeconds();
    return GuildJoinResult::kWait;
}

std::vector<GuildSearchInfo> ListApplications(World& world, const Player& player) {
    std::vector<GuildSearchInfo> list;
    for (auto& [uid, guild] : Guilds(world)) {
        if (const auto found = guild.applicants.find(player.info._chrUID); found != guild.applicants.end()) {
            list.push_back(Listing(guild, found->second));
        }
    }
    return list;
}

std::vector<GuildSearchInfo> ListInvitations(World& world, const Player& player) {
    std::vector<GuildSearchInfo> list;
    for (auto& [uid, guild] : Guilds(world)) {
        // The stored value is the time of the invitation.
        if (const auto found = guild.invited.find(player.info._chrUID); found != guild.invited.end()) {
            list.push_back(Listing(guild, found->second));
        }
    }
    return list;
}

std::vector<GuildSearchInfo> RankGuilds(World& world) {
    std::vector<GuildSearchInfo> list;
    for (auto& [uid, guild] : Guilds(world)) list.push_back(Listing(guild));
    // The sort is stable, so guilds with equal points keep the order of their UIDs. It has to come
    // before the cut to 50, which would otherwise drop guilds by UID and not by points.
    std::ranges::stable_sort(list, std::ranges::greater{}, &GuildSearchInfo::guildPoint);
    if (list.size() > 50) list.resize(50);
    return list;
}

void CancelApplications(World& world, const Player& player, int64_t guildUID) {
    for (auto& [uid, guild] : Guilds(world)) {
        // A UID of -1 means every guild.
        if (guildUID != -1 && uid != guildUID) continue;
        // Only a guild that really had an application tells its managers.
        if (guild.applicants.erase(player.info._chrUID)) {
            TellGuild(world, guild, true, S2C_Guild_Join_Cancel_Character_Noti_Send, player.info._chrUID);
        }
    }
}

void RejectInvitations(World& world, const Player& player, int64_t guildUID) {
    for (auto& [uid, guild] : Guilds(world)) {
        // As in CancelApplications, -1 takes in every guild.
        if (guildUID != -1 && uid != guildUID) continue;
        if (guild.invited.erase(player.info._chrUID)) {
            TellGuild(world, guild, true, S2C_Guild_Invite_Reject_Character_Noti_Send, player.info._chrUID);
        }
    }
}

GuildInviteAcceptResult AcceptInvitation(World& world, Player& player, int64_t guildUID) {
    if (GuildOf(world, player)) return GuildInviteAcceptResult::kGuildMember;
    StoredGuild* guild = FindGuild(world, guildUID);
    if (!guild) return GuildInviteAcceptResult::kNotFoundGuild;
    // An invitation is enough for any guild, as joinType is not asked here. When the guild is full
    // the invitation stays for a later try.
    if (!guild->invited.contains(player.info._chrUID)) return GuildInviteAcceptResult::kNotFoundInvite;
    if (std::ssize(guild->members) >= Capacity(world, *guild)) return GuildInviteAcceptResult::kGuildMemberMax;
    Admit(world, player, *guild, kMember);
    return GuildInviteAcceptResult::kSuccess;
}

bool ScriptedInvite(World& world, int64_t guildUID, Player& player) {
    StoredGuild* guild = FindGuild(world, guildUID);
    if (!guild || GuildOf(world, player)) return false;
    // Inviting again renews the time. No message is sent here; the invitation shows in
    // ListInvitations.
    guild->invited[player.info._chrUID] = Clock::UnixSeconds();
    return true;
}

bool ScriptedWithdrawInvitation(World& world, int64_t guildUID, Player& player) {
    StoredGuild* guild = FindGuild(world, guildUID);
    if (!guild || !guild->invited.erase(player.info._chrUID)) return false;
    // Sent to the player directly, who is not a member and would not be reached by TellGuild.
    player.Send(S2C_Guild_Invite_Cancel_Guild_Noti_Send, guildUID);
    return true;
}

bool ScriptedAnswerApplication(World& world, int64_t guildUID, Player& player, bool isAccepted) {
    StoredGuild* guild = FindGuild(world, guildUID);
    if (!guild || !guild->applicants.contains(player.info._chrUID)) return false;
    if (isAccepted) {
        // The player may have joined elsewhere or the guild filled up since the application was
        // made; it is then left as it is.
        if (GuildOf(world, player) || std::ssize(guild->members) >= Capacity(world, *guild)) return false;
        Admit(world, player, *guild, kMember);
    } else {
        guild->applicants.erase(player.info._chrUID);
        player.Send(S2C_Guild_Join_Reject_Noti_Send, guildUID);
    }
    return true;
}

// Carries out one typed line: "guild", "recruit", or a verb and the name of a guild. False means
// that the line was not understood or that nothing could be done.
bool PlayGuildCommand(World& world, Player& player, std::string_view line) {
    if (line == "guild") {
        // Joins as sub-master, a grade that IsManager accepts, so the relation requests are open
        // to the player at once. The answer is true even if the player already had a guild and
        // nothing changed.
        JoinGuild(world, player, kOakheart, kSubMaster);
        return true;
    }
    if (line == "recruit") {
        const int joinLevel = world.data.Note("Guild_Join_Level");
        // The level is only ever raised to the one needed for guilds, never lowered.
        if (player.info._chrLevel >= joinLevel) return false;
        SetLevel(world, player, joinLevel);
        return true;
    }
    // Split at the first space only, so the name of a guild may hold spaces itself.
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    const std::string_view verb = line.substr(0, space);
    const StoredGuild* other = FindGuildByName(world, line.substr(space + 1));
    if (other && (verb == "invite" || verb == "uninvite")) {
        return verb == "invite" ? ScriptedInvite(world, other->info.uid, player)
                                : ScriptedWithdrawInvitation(world, other->info.uid, player);
    }
    if (other && (verb == "admit" || verb == "refuse")) {
        return ScriptedAnswerApplication(world, other->info.uid, player, verb == "admit");
    }
    // Looked up after the verbs above, which are meant for a player without a guild; those below
    // need one.
    const StoredGuild* own = GuildOf(world, player);
    if (!other || !own) return false;
    // The named guild acts, not the player's: "ally Willow" makes Willow ask, and "accept Willow"
    // makes Willow accept what the player's guild asked.
    if (verb == "ally") return ScriptedAskForAlliance(world, other->info.uid, own->info.uid);
    if (verb == "accept" || verb == "reject") {
        return ScriptedAnswerAlliance(world, other->info.uid, own->info.uid, verb == "accept");
    }
    return false;
}

}  // namespace vosk::sandbox
