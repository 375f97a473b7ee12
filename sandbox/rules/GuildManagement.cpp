/*
 * Handles the life of a guild, from founding and editing through leaving and disbanding, along
 * with its raids, experience and points. Most player actions look up the member through Self, test
 * the grade, then the request, and only then pay or change anything; they answer with 0 for
 * success and otherwise a number whose meaning differs from function to function. A raid passes
 * from opened to cleared through state stored in the guild: its close time, the uid of its boss
 * and the set of cleared raids. The scripted variants skip the grade checks but share the same
 * Disband and Rename.
 */
#include "sandbox/rules/GuildManagement.h"

#include "engine/text/Utf.h"
#include "guild/core/GuildTable.h"
#include "guild/raid/GuildRaidTable.h"
#include "platform/Clock.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Monsters.h"
#include "sandbox/rules/Travel.h"
#include "wire/ConnectionMessages.h"
#include "wire/GuildContentMessages.h"
#include "wire/GuildMessages.h"
#include "world/actor/NPCTable.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr uint8_t kSubMaster = 2, kMaster = 3;
// Counted in UTF-16 units, not in bytes of the UTF-8 text.
constexpr size_t kLongestName = 8, kLongestProfile = 60, kLongestNotice = 100;
constexpr int64_t kFirstFoundedUID = 6001;
constexpr int32_t kGoldTID = 1001;

// Allows ASCII letters, digits and the hyphen, then the Hangul syllables and a range of CJK
// ideographs. Spaces are refused, so "Red Fox" fails while "Red-Fox" passes.
bool IsNameCharacter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'-' ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x4E00 && c <= 0x9FA5);
}

bool IsGoodName(std::string_view name) {
    // NextCodePoint moves the offset on, which is why the loop has no step of its own. An empty
    // name would pass, so callers test for that first.
    for (size_t offset = 0; offset < name.size();) {
        if (!IsNameCharacter(NextCodePoint(name, offset))) return false;
    }
    return true;
}

// Gives null for a scripted member and for a player without a session, so the caller sends only to
// someone connected.
const Player* OnlineMember(World& world, const GuildMember& member) {
    if (member.isScripted) return nullptr;
    for (const Player* player : world.Players()) {
        if (player->info._chrUID == member.chrUID && player->session) return player;
    }
    return nullptr;
}

/// Tells the members in the game, but one.
template <class... Fields>
void TellMembers(World& world, const StoredGuild& guild, int64_t exceptUID, MessageWriter<Fields...> writer,
                 std::type_identity_t<Fields>... fields) {
    // The field types are deduced from the writer alone, and the arguments convert to them. The
    // exception is usually the player who acted and gets the result as an answer; scripted callers
    // pass -1 to leave nobody out.
    for (const GuildMember& member : guild.members) {
        if (member.chrUID == exceptUID) continue;
        if (const Player* player = OnlineMember(world, member)) player->Send(writer, fields...);
    }
}

// Sets guild even when the result is null. A non-null result means guild is non-null too, and
// callers rely on that when they dereference it after testing only the member.
const GuildMember* Self(World& world, const Player& player, StoredGuild*& guild) {
    guild = GuildOf(world, player);
    return guild ? MemberOf(*guild, player.info._chrUID) : nullptr;
}

bool IsManager(const GuildMember* member) { return member && member->grade >= kSubMaster; }

/// Players who are no longer members forget the guild, the guild its members' links.
void Disband(World& world, StoredGuild& guild, int64_t dissolverUID) {
    // The members must be told while the list still exists. After this function the guild
    // reference is dead, so callers may not touch it again.
    TellMembers(world, guild, dissolverUID, S2C_Guild_DestroyNotify_Send);
    for (const GuildMember& member : guild.members) {
        for (Player* player : world.Players()) {
            if (player->info._chrUID == member.chrUID) player->info._guildUID = -1;
        }
    }
    // Copied out because the guild that holds it is erased at the end, and a key should not be
    // read from what is being removed.
    const int64_t uid = guild.info.uid;
    // Without this sweep, other guilds would keep enemies, allies and alliance requests pointing
    // to a uid that FoundGuild may hand out again.
    for (auto& [otherUID, other] : Guilds(world)) {
        other.enemies.erase(uid);
        other.allies.erase(uid);
        other.askedForAlliance.erase(uid);
    }
    Guilds(world).erase(uid);
}

void Rename(World& world, StoredGuild& guild, std::string_view name, int64_t renamerUID) {
    // Stored before telling the members, since the message carries the name from the guild itself.
    guild.info.guildName = std::string(name);
    TellMembers(world, guild, renamerUID, S2C_Change_GuildName_Notify_Send, guild.info.guildName);
}

/// An open raid whose time has run out is closed again.
bool IsOpen(StoredGuild& guild, int32_t raidTID) {
    const auto found = guild.raidCloseTime.find(raidTID);
    if (found == guild.raidCloseTime.end()) return false;
    // An end equal to the current second already counts as closed. The expired entry is then
    // erased, so asking has a side effect, and a true answer means the entry exists in
    // raidCloseTime.
    if (found->second > Clock::UnixSeconds()) return true;
    guild.raidCloseTime.erase(found);
    return false;
}

}  // namespace

int16_t FoundGuild(World& world, Player& player, int32_t mark, std::string_view name, std::string_view profile,
                   uint8_t joinType, uint8_t playRule) {
    // The checks run from the player to the name to the profile, and paying comes last, so a
    // refused founding costs nothing.
    if (GuildOf(world, player)) return 7;
    if (player.info._chrLevel < world.data.Note("Guild_Create_Level")) return 8;
    if (name.empty()) return 3;
    if (Utf16Length(name) > kLongestName) return 4;
    if (!IsGoodName(name)) return 12;
    if (profile.empty()) return 5;
    if (Utf16Length(profile) > kLongestProfile) return 6;
    if (FindGuildByName(world, name)) return 1;
    if (!Pay(player, kGoldTID, world.data.Note("Guild_Create_SpendPercell"))) return 2;
    player.Send(S2C_CharacterInfo_Send, player.info);
    auto& guilds = Guilds(world);
    // The search takes the first free uid: with 6001 and 6002 in use, the new guild gets 6003. A
    // uid freed by disbanding can be used again.
    int64_t uid = kFirstFoundedUID;
    while (guilds.contains(uid)) ++uid;
    StoredGuild& guild = guilds[uid];
    // Values from the client are brought into range: a joinType of 5 is stored as 2, and any
    // nonzero playRule as 1. The single ticket allows one rename.
    guild.info = {.uid = uid,
                  .level = 1,
                  .guildName = std::string(name),
                  .guildNotice = "",
                  .guildProfile = std::string(profile),
                  .joinType = static_cast<uint8_t>(std::min<uint8_t>(joinType, 2)),
                  .guildmark = mark,
                  .playRule = static_cast<uint8_t>(playRule != 0),
                  .changeNameTicket = 1};
    // The guild must already be in the map under this uid, as the founder joins it by uid, as its
    // master.
    JoinGuild(world, player, uid, kMaster);
    return 0;
}

uint8_t ModifyGuildInfo(World& world, const Player& player, std::string_view notice, std::string_view profile,
                        uint8_t joinType, uint8_t playRule) {
    StoredGuild* guild = nullptr;
    const GuildMember* self = Self(world, player, guild);
    if (!self) return 2;
    if (!IsManager(self)) return 1;
    // Texts that are too long are cut, not refused as in FoundGuild: a profile of 75 units keeps
    // its first 60.
    guild->info.guildNotice = TruncateUtf16(notice, kLongestNotice);
    guild->info.guildProfile = TruncateUtf16(profile, kLongestProfile);
    guild->info.joinType = std::min<uint8_t>(joinType, 2);
    guild->info.playRule = playRule != 0;
    return 0;
}

uint8_t RenameGuild(World& world, const Player& player, std::string_view name, uint8_t& tickets) {
    StoredGuild* guild = nullptr;
    const GuildMember* self = Self(world, player, guild);
    // Filled before the checks, so the caller learns the remaining tickets on a refusal too;
    // outside a guild it is 0.
    tickets = guild ? guild->info.changeNameTicket : 0;
    if (!IsManager(self)) return 2;
    if (tickets == 0) return 1;
    if (name.empty()) return 5;
    if (Utf16Length(name) > kLongestName) return 4;
    if (!IsGoodName(name)) return 6;
    if (FindGuildByName(world, name)) return 3;
    // The ticket is spent only after the new name has passed every check.
    tickets = --guild->info.changeNameTicket;
    Rename(world, *guild, name, player.info._chrUID);
    return 0;
}

uint8_t ChangeGuildMark(World& world, Player& player, int32_t mark) {
    StoredGuild* guild = nullptr;
    const GuildMember* self = Self(world, player, guild);
    if (!self) return 2;
    if (!IsManager(self)) return 1;
    // The gold comes from the manager who asks, not from the guild, and the mark changes only once
    // it is paid.
    if (!Pay(player, kGoldTID, world.data.Note("Guild_Create_MarkChangePercellCost"))) return 3;
    player.Send(S2C_CharacterInfo_Send, player.info);
    guild->info.guildmark = mark;
    return 0;
}

int16_t LeaveGuild(World& world, Player& player) {
    StoredGuild* guild = nullptr;
    const GuildMember* self = Self(world, player, guild);
    if (!self) return 2;
    // The master cannot leave and has to destroy the guild instead, so leaving never takes the
    // master away from the others.
    if (self->grade == kMaster) return 1;
    // Erasing moves or removes the member that self points to, so self must not be read after this
    // line.
    std::erase_if(guild->members, [&](const GuildMember& member) { return member.chrUID == player.info._chrUID; });
    player.info._guildUID = -1;
    return 0;
}

int16_t DestroyGuild(World& world, Player& player) {
    StoredGuild* guild = nullptr;
    const GuildMember* self = Self(world, player, guild);
    if (!self) return 2;
    if (self->grade != kMaster) return 1;
    // Goes through IsOpen, so a raid whose time has run out does not block the disbanding.
    for (const GuildRaidTableData& raid : world.data.Rows<GuildRaidTableData>()) {
        if (IsOpen(*guild, raid.ID)) return 4;
    }
    // Rubies have to be shared out first; otherwise they would vanish with the guild.
    if (guild->info.guildRuby != 0) return 5;
    Disband(world, *guild, player.info._chrUID);
    return 0;
}

std::vector<GuildRaidInfo> GuildRaids(World& world, const Player& player, int32_t& keyCount) {
    StoredGuild* guild = GuildOf(world, player);
    keyCount = guild ? guild->raidKeys : 0;
    std::vector<GuildRaidInfo> raids;
    if (!guild) return raids;
    for (const GuildRaidTableData& raid : world.data.Rows<GuildRaidTableData>()) {
        GuildRaidInfo info{._raidTID = raid.ID, ._raidState = 0, ._raidCloseTimeSeconds = 0};
        // Cleared is tested first, so it wins over an open raid. The states are 0 for closed, 1
        // for open and 2 for cleared.
        if (guild->clearedRaids.contains(raid.ID)) {
            info._raidState = 2;
        } else if (IsOpen(*guild, raid.ID)) {
            info._raidState = 1;
            // IsOpen has just confirmed the entry, so the subscript reads it and does not create
            // one, and the difference is at least 1.
            info._raidCloseTimeSeconds = guild->raidCloseTime[raid.ID] - Clock::UnixSeconds();
        }
        raids.push_back(info);
    }
    return raids;
}

uint8_t OpenGuildRaid(World& world, const Player& player, int32_t raidTID) {
    StoredGuild* guild = nullptr;
    const GuildMember* self = Self(world, player, guild);
    const GuildRaidTableData* raid = world.data.Find<GuildRaidTableData>(raidTID);
    if (!self) return 1;
    if (!raid) return 8;
    if (!IsManager(self)) return 2;
    if (guild->clearedRaids.contains(raidTID)) return 7;
    if (IsOpen(*guild, raidTID)) return 6;
    if (guild->info.level < raid->GuildLevel_Min) return 5;
    // Tested last, after level and state, so a key is spent only on a raid that will open.
    if (guild->raidKeys <= 0) return 3;
    --guild->raidKeys;
    // At least one minute, whatever the table says: a RunningTime_Min of 30 gives 1800 seconds,
    // and 0 gives 60.
    guild->raidCloseTime[raidTID] = Clock::UnixSeconds() + int64_t{std::max(raid->RunningTime_Min, 1)} * 60;
    // The boss rises in the arena for the raid's members.
    Map* arena = world.FindMap(raid->WorldMapTID);
    const NPCTableData* boss = world.data.Find<NPCTableData>(raid->BossNPCTID);
    if (arena && boss) {
        const Cell at{static_cast<int32_t>(raid->Gen_X), static_cast<int32_t>(raid->Gen_Z)};
        // The stored uid is the only link between this boss and the raid; ClearGuildRaid finds the
        // guild by it when the boss falls.
        guild->raidBossUID[raidTID] = Spawn(world, *boss, *arena, arena->RandomFreeCell(at, 1, world.random)).uid;
    }
    return 0;
}

uint8_t EnterGuildRaid(World& world, Player& player, int32_t raidTID) {
    StoredGuild* guild = nullptr;
    const GuildMember* self = Self(world, player, guild);
    const GuildRaidTableData* raid = world.data.Find<GuildRaidTableData>(raidTID);
    if (!self) return 4;
    // Ruling out a missing map here is what allows the dereference of FindMap further down.
    if (!raid || !world.FindMap(raid->WorldMapTID) || !player.CanAct()) return 5;
    if (guild->clearedRaids.contains(raidTID)) return 2;
    // Entering needs a raid that OpenGuildRaid has opened and that is still running, but any
    // member may enter, not only managers.
    if (!IsOpen(*guild, raidTID)) return 1;
    Map& arena = *world.FindMap(raid->WorldMapTID);
    const Cell at{static_cast<int32_t>(raid->Pos_X), static_cast<int32_t>(raid->Pos_Z)};
    Teleport(world, player, {arena.row.ID, arena.RandomFreeCell(at, 3, world.random)});
    player.Send(S2C_GuildRaid_Step_Send, 1, std::max(raid->Gen_Count, 1));
    return 0;
}

void ClearGuildRaid(World& world, const Npc& fallen) {
    for (auto& [uid, guild] : world.guilds) {
        // Searches by value, since the map leads from raid to boss. An npc that is no guild's raid
        // boss matches nothing and changes nothing.
        const auto raised =
            std::ranges::find(guild.raidBossUID, fallen.uid, [](const auto& entry) { return entry.second; });
        if (raised == guild.raidBossUID.end()) continue;
        // The raid id is read from the found entry, so that entry is erased last. From here on
        // GuildRaids reports the raid as cleared, and opening it again is refused with 7.
        guild.clearedRaids.insert(raised->first);
        guild.raidCloseTime.erase(raised->first);
        guild.raidBossUID.erase(raised);
        return;
    }
}

void RewardGuild(World& world, const Player& player, int64_t exp, int64_t points) {
    StoredGuild* guild = GuildOf(world, player);
    if (!guild) return;
    GuildInfo& info = guild->info;
    info.exp += exp;
    info.guildPoint += points;
    // The same points go into both counters, but BuyGuildBuff spends only guildPoint, so the
    // weekly figure is not lowered by purchases.
    info.weeklyPoint += points;
    while (const GuildData* row = world.data.Find<GuildData>(info.level)) {
        // Experience beyond a level carries over. If level 1 needs 100 and level 2 needs 150, a
        // guild at level 1 with 300 goes to level 3 with 50 left. Without a next row the guild
        // keeps its level and its experience goes on adding up; a LevelUpExp of 0 or less also
        // stops the loop, which could otherwise climb for free.
        if (row->LevelUpExp <= 0 || info.exp < row->LevelUpExp || !world.data.Find<GuildData>(info.level + 1)) break;
        info.exp -= row->LevelUpExp;
        ++info.level;
    }
}

void SetGuildRaidKeys(World& world, const Player& player, int32_t keys) {
    if (StoredGuild* guild = GuildOf(world, player)) guild->raidKeys = keys;
}

void SetGuildLevel(World& world, const Player& player, int16_t level) {
    // Experience stays as it is, so the next RewardGuild measures it against the row of the new
    // level.
    if (StoredGuild* guild = GuildOf(world, player)) guild->info.level = level;
}

bool ScriptedDisband(World& world, int64_t guildUID) {
    StoredGuild* guild = FindGuild(world, guildUID);
    if (!guild) return false;
    // With -1 as the dissolver, no member is left out of the notice, unlike when the master
    // disbands the guild.
    Disband(world, *guild, -1);
    return true;
}

bool ScriptedRename(World& world, int64_t guildUID, std::string_view name) {
    StoredGuild* guild = FindGuild(world, guildUID);
    // The rules for the name are those of RenameGuild, but no ticket is needed or spent.
    if (!guild || name.empty() || Utf16Length(name) > kLongestName || !IsGoodName(name) ||
        FindGuildByName(world, name)) {
        return false;
    }
    Rename(world, *guild, name, -1);
    return true;
}

bool PlayGuildManagementCommand(World& world, Player& player, std::string_view line) {
    const StoredGuild* own = GuildOf(world, player);
    if (!own) return false;
    if (line == "disband") return ScriptedDisband(world, own->info.uid);
    // The prefix with its space is 7 characters long, so "rename Birch" passes on "Birch". An
    // empty rest or a further space is refused by ScriptedRename.
    if (line.starts_with("rename ")) return ScriptedRename(world, own->info.uid, line.substr(7));
    return false;
}

}  // namespace vosk::sandbox
