/*
 * Carries out what managers, members and scripted characters do to a StoredGuild, which holds the
 * shared state: members, applicants, invited and history. Requests from a player go through
 * Membership, which yields the guild and the player's own entry, and are then checked against
 * grade before anything changes. Characters are looked up first among the accounts' players and
 * then in the fixed wanderer table, since a wanderer has no Player or session. After a change,
 * notices go to the affected player, or through TellGuild to members in the game. The Scripted
 * functions skip the manager checks and are driven by guild UID or by whispered lines.
 */
#include "sandbox/rules/GuildMembers.h"

#include "engine/text/Utf.h"
#include "guild/core/GuildTable.h"
#include "platform/Clock.h"
#include "sandbox/rules/Guild.h"
#include "wire/GuildMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// The values ascend with authority, and the code relies on it: IsManager compares with >=, and
// ChangeMemberType and ScriptedSetGrade test ranges. The same numbers are sent to the client in
// grade notices.
constexpr uint8_t kProbation = 0, kMember = 1, kSubMaster = 2, kMaster = 3;
// The first limit applies to one guild's open invitations, the second to one character's
// invitations across all guilds. The message limit counts code points, not bytes.
constexpr size_t kMaxGuildInvitations = 30, kMaxReceivedInvitations = 5, kMaxMessage = 12;

bool IsManager(const GuildMember& member) { return member.grade >= kSubMaster; }

// Searches only the players the world lists, so null means the character is not in the game there.
// Code that must also reach others asks the accounts instead.
Player* PlayerOf(World& world, int64_t chrUID) {
    for (Player* player : world.Players()) {
        if (player->info._chrUID == chrUID) return player;
    }
    return nullptr;
}

// The pointer goes into the constant table, so it stays valid for the whole run; null means the
// UID belongs to no wanderer.
const Wanderer* WandererOf(int64_t chrUID) {
    const auto found = std::ranges::find(kWanderers, chrUID, &Wanderer::chrUID);
    return found != std::end(kWanderers) ? &*found : nullptr;
}

// The projection wraps the table's C string in a string_view, so text is compared rather than
// pointers. The match is exact, including case.
const Wanderer* WandererNamed(std::string_view nickname) {
    const auto found =
        std::ranges::find(kWanderers, nickname, [](const Wanderer& w) { return std::string_view(w.nickname); });
    return found != std::end(kWanderers) ? &*found : nullptr;
}

// Scans the member lists instead of reading a player's _guildUID, so it also answers for
// wanderers, who have no player record.
bool IsInAnyGuild(World& world, int64_t chrUID) {
    for (auto& [uid, guild] : Guilds(world)) {
        if (MemberOf(guild, chrUID)) return true;
    }
    return false;
}

/// Tells the members of a guild who are in the game; managers only when asked.
template <class... Fields>
void TellGuild(World& world, const StoredGuild& guild, bool managersOnly, int64_t except,
               MessageWriter<Fields...> writer, std::type_identity_t<Fields>... fields) {
    for (const GuildMember& member : guild.members) {
        // Scripted members have no client to send to. Callers with nobody to leave out pass -1 as
        // `except`.
        if (member.isScripted || member.chrUID == except || (managersOnly && !IsManager(member))) continue;
        if (const Player* player = PlayerOf(world, member.chrUID)) player->Send(writer, fields...);
    }
}

// A level without a row in the guild table falls back to 30 members.
int32_t Capacity(World& world, const StoredGuild& guild) {
    const GuildData* row = world.data.Find<GuildData>(guild.info.level);
    return row ? row->MemberNumber : 30;
}

/// The guild of the player and the player's membership of it.
std::pair<StoredGuild*, GuildMember*> Membership(World& world, const Player& player) {
    // Without a guild both pointers are null. The second points into guild.members, so it must not
    // be used after a member has been added or erased.
    StoredGuild* guild = GuildOf(world, player);
    return {guild, guild ? MemberOf(*guild, player.info._chrUID) : nullptr};
}

// Checks neither capacity nor existing membership, and leaves applications and invitations alone;
// callers settle those first. The wanderer starts as a full member, not on probation.
void AddWanderer(StoredGuild& guild, const Wanderer& wanderer) {
    guild.members.push_back({.chrUID = wanderer.chrUID,
                             .nickname = wanderer.nickname,
                             .level = wanderer.level,
                             .characterTypeID = wanderer.classID,
                             .grade = kMember,
                             .isScripted = true});
}

}  // namespace

void TellNewMember(World& world, const StoredGuild& guild, int64_t chrUID, const std::string& nickname) {
    TellGuild(world, guild, false, chrUID, S2C_Guild_Join_NewMember_Send, chrUID, nickname);
}

void SeedHistory(StoredGuild& guild) {
    const int64_t now = Clock::UnixSeconds();
    // Entries are an hour apart with the oldest first: i = 0 lies 40 hours back and i = 39 one
    // hour back. ListHistory depends on this order. Every fourth entry is type 1, giving 10 of
    // type 1 and 30 of type 2. The guild needs at least one member, because the index is taken
    // modulo the member count.
    for (int i = 0; i < 40; ++i) {
        const GuildMember& member = guild.members[static_cast<size_t>(i) % guild.members.size()];
        guild.history.push_back({._memberType = member.grade,
                                 ._actionType = static_cast<uint8_t>(i % 4 == 3 ? 1 : 2),
                                 ._actionTime = now - 3'600 * (40 - i),
                                 ._chrNickname = member.nickname});
    }
}

void RecordDonation(StoredGuild& guild, const GuildMember& member, bool isRuby) {
    // Appending keeps the newest entry last, as ListHistory expects. The limit of 100 is applied
    // there, to the returned copy, not here.
    guild.history.push_back({._memberType = member.grade,
                             ._actionType = static_cast<uint8_t>(isRuby ? 2 : 1),
                             ._actionTime = Clock::UnixSeconds(),
                             ._chrNickname = member.nickname});
}

std::vector<GuildJoinUserInfo> ListJoinRequests(World& world, Accounts& accounts, const Player& manager) {
    std::vector<GuildJoinUserInfo> list;
    const auto [guild, member] = Membership(world, manager);
    // A player without a guild and a member who is no manager both get an empty list, with no
    // error to tell them apart.
    if (!member || !IsManager(*member)) return list;
    for (const auto& [chrUID, when] : guild->applicants) {
        // An applicant found neither among the accounts nor among the wanderers is left out of the
        // list but stays in applicants.
        if (const Player* player = accounts.FindPlayer(chrUID)) {
            list.push_back({.chrUID = chrUID,
                            .level = player->info._chrLevel,
                            .nickname = player->info._nickName,
                            .characterTypeID = player->info._tableID,
                            .lastLoginTime = player->session ? 0 : 7'200,
                            .isLogon = player->session != nullptr,
                            .actionTime = when});
        } else if (const Wanderer* wanderer = WandererOf(chrUID)) {
            // Login data is derived from the UID, so it is the same on each call. For 9'100'002
            // the remainder by 5 is 2, giving 7'200, and the even UID shows as logged on.
            list.push_back({.chrUID = chrUID,
                            .level = wanderer->level,
                            .nickname = wanderer->nickname,
                            .characterTypeID = wanderer->classID,
                            .lastLoginTime = 3'600 * (chrUID % 5),
                            .isLogon = chrUID % 2 == 0,
                            .actionTime = when});
        }
    }
    return list;
}

std::vector<GuildInviteChrInfo> ListGuildInvitations(World& world, Accounts& accounts, const Player& manager) {
    std::vector<GuildInviteChrInfo> list;
    const auto [guild, member] = Membership(world, manager);
    if (!member || !IsManager(*member)) return list;
    // Resolves names as ListJoinRequests does: an account's player first, then a wanderer, and an
    // unknown UID is skipped.
    for (const auto& [chrUID, when] : guild->invited) {
        if (const Player* player = accounts.FindPlayer(chrUID)) {
            list.push_back({._chrUID = chrUID,
                            ._characterTableID = player->info._tableID,
                            ._actionTime = when,
                            ._chrNickname = player->info._nickName});
        } else if (const Wanderer* wanderer = WandererOf(chrUID)) {
            list.push_back({._chrUID = chrUID,
                            ._characterTableID = wanderer->classID,
                            ._actionTime = when,
                            ._chrNickname = wanderer->nickname});
        }
    }
    return list;
}

int16_t RejectJoinRequest(World& world, Accounts& accounts, const Player& manager, int64_t chrUID) {
    const auto [guild, member] = Membership(world, manager);
    if (!guild) return 2;
    if (!IsManager(*member)) return 1;
    // The UIDs are collected first, because erasing from applicants inside the loop over it would
    // invalidate the iterator. If nothing matches, the result is still 0.
    std::vector<int64_t> rejected;
    for (const auto& [uid, when] : guild->applicants) {
        if (chrUID == -1 || uid == chrUID) rejected.push_back(uid);
    }
    for (int64_t uid : rejected) {
        guild->applicants.erase(uid);
        if (const Player* player = accounts.FindPlayer(uid))
            player->Send(S2C_Guild_Join_Reject_Noti_Send, guild->info.uid);
    }
    return 0;
}

// Result codes: 1 not a manager, 2 no guild, no such application or an unknown character, 3
// already in a guild, 4 the guild is full.
int16_t AcceptJoinRequest(World& world, Accounts& accounts, const Player& manager, int64_t chrUID) {
    const auto [guild, member] = Membership(world, manager);
    if (!guild) return 2;
    if (!IsManager(*member)) return 1;
    if (!guild->applicants.contains(chrUID)) return 2;
    // An application can outlast its use, since a character may have joined another guild
    // meanwhile. It is dropped here, ahead of the capacity test, so it goes even when this guild
    // is full. An applicant refused with 4 keeps the application and can be accepted later.
    if (IsInAnyGuild(world, chrUID)) {
        guild->applicants.erase(chrUID);
        return 3;
    }
    if (std::ssize(guild->members) >= Capacity(world, *guild)) return 4;
    if (Player* player = accounts.FindPlayer(chrUID)) {
        Admit(world, *player, *guild, kMember);
    } else if (const Wanderer* wanderer = WandererOf(chrUID)) {
        // A wanderer has no Player to hand to Admit, so this branch removes the application, adds
        // the member and sends the notice itself.
        guild->applicants.erase(chrUID);
        AddWanderer(*guild, *wanderer);
        TellNewMember(world, *guild, chrUID, wanderer->nickname);
    } else {
        return 2;
    }
    return 0;
}

// Result codes: 1 not a manager, 2 already in a guild, 3 nobody of that name, 4 the guild has too
// many invitations out, 5 already invited, 6 the character has received too many, 7 level too low.
uint8_t InviteToGuild(World& world, Accounts& accounts, const Player& manager, std::string_view nickname) {
    const auto [guild, member] = Membership(world, manager);
    if (!member || !IsManager(*member)) return 1;
    const Player* player = accounts.FindPlayer(nickname);
    // A player's nickname takes precedence over a wanderer's. Wanderers are also exempt from the
    // level requirement below.
    const Wanderer* wanderer = player ? nullptr : WandererNamed(nickname);
    if (!player && !wanderer) return 3;
    const int64_t chrUID = player ? player->info._chrUID : wanderer->chrUID;
    if (IsInAnyGuild(world, chrUID)) return 2;
    if (player && player->info._chrLevel < world.data.Note("Guild_Join_Level")) return 7;
    // Tested before the limits, so inviting someone twice gives 5 even when the guild already has
    // 30 invitations out.
    if (guild->invited.contains(chrUID)) return 5;
    if (guild->invited.size() >= kMaxGuildInvitations) return 4;
    // This guild cannot be among those counted, as the test for 5 has already returned. With
    // invitations from five other guilds, a sixth is refused.
    const auto received =
        std::ranges::count_if(Guilds(world), [&](const auto& entry) { return entry.second.invited.contains(chrUID); });
    if (static_cast<size_t>(received) >= kMaxReceivedInvitations) return 6;
    guild->invited[chrUID] = Clock::UnixSeconds();
    return 0;
}

uint8_t WithdrawGuildInvitation(World& world, Accounts& accounts, const Player& manager, int64_t chrUID) {
    const auto [guild, member] = Membership(world, manager);
    if (!member || !IsManager(*member)) return 1;
    std::vector<int64_t> withdrawn;
    for (const auto& [uid, when] : guild->invited) {
        // As with applications, -1 selects every invitation, and a UID that was never invited
        // still ends in 0.
        if (chrUID == -1 || uid == chrUID) withdrawn.push_back(uid);
    }
    for (int64_t uid : withdrawn) {
        guild->invited.erase(uid);
        if (const Player* player = accounts.FindPlayer(uid)) {
            player->Send(S2C_Guild_Invite_Cancel_Guild_Noti_Send, guild->info.uid);
        }
    }
    return 0;
}

int16_t ChangeMemberMessage(World& world, const Player& player, std::string& message) {
    const auto [guild, member] = Membership(world, player);
    if (!member) return 1;
    // Cutting in UTF-32 keeps a multi-byte character whole: 13 characters of two bytes each become
    // 12 characters in 24 bytes. On failure `message` is left untouched.
    std::u32string text = ToUtf32(Trim(message));
    if (text.size() > kMaxMessage) text.resize(kMaxMessage);
    message = ToUtf8(text);
    member->message = message;
    return 0;
}

// Result codes: 0 member, 1 sub-master, 10 probationer; 2 too many sub-masters, 3 not the master, 5 not a member,
// 6 not a manager, 7 a manager that only the master may change, 8 the master.
int16_t ChangeMemberType(World& world, Accounts& accounts, const Player& manager, int64_t chrUID, int16_t type) {
    const auto [guild, self] = Membership(world, manager);
    if (!guild) return 4;
    if (!IsManager(*self)) return 6;
    GuildMember* target = MemberOf(*guild, chrUID);
    if (!target || target == self) return 5;
    if (target->grade == kMaster) return 8;
    // Checked on the int16_t before the cast to uint8_t, so an out-of-range value cannot wrap into
    // a valid grade. kMaster is refused too; handing over the mastership is ChangeMaster's work.
    if (type < kProbation || type > kSubMaster) return 5;
    const bool isMaster = self->grade == kMaster;
    if (target->grade == kSubMaster && !isMaster) return 7;
    if (type == kSubMaster && !isMaster) return 3;
    // Only a full member can be put on probation. A master who wants that for a sub-master has to
    // make it a member first.
    if (type == kProbation && target->grade != kMember) return 7;
    if (type == kSubMaster) {
        const GuildData* row = world.data.Find<GuildData>(guild->info.level);
        // Counted before the change: with a limit of 2, a second sub-master is accepted and a
        // third refused. A level without a table row allows one.
        const auto subMasters = std::ranges::count(guild->members, kSubMaster, &GuildMember::grade);
        if (subMasters >= (row ? row->SubMasterNumber : 1)) return 2;
    }
    target->grade = static_cast<uint8_t>(type);
    if (const Player* player = accounts.FindPlayer(chrUID)) {
        player->Send(S2C_Guild_ChangeMemberType_Noti_Send, static_cast<uint8_t>(type));
    }
    // The reply's code is not the grade that the notice carried: grade 2 answers 1, grade 1
    // answers 0 and grade 0 answers 10.
    return type == kSubMaster ? 1 : type == kMember ? 0 : 10;
}

// Result codes: 1 not a manager, 2 not a member, 4 a manager or the master.
int16_t ExpelMember(World& world, Accounts& accounts, const Player& manager, int64_t chrUID) {
    const auto [guild, self] = Membership(world, manager);
    if (!guild) return 3;
    if (!IsManager(*self)) return 1;
    GuildMember* target = MemberOf(*guild, chrUID);
    if (!target) return 2;
    // This also stops managers from expelling themselves, so no separate test for self is needed.
    if (target->grade >= kSubMaster) return 4;
    // `self` and `target` may dangle after this, which is why the rest works from chrUID.
    std::erase_if(guild->members, [&](const GuildMember& member) { return member.chrUID == chrUID; });
    if (Player* player = accounts.FindPlayer(chrUID)) {
        // The player's own record has to be cleared along with the member entry, or it would still
        // name this guild.
        player->info._guildUID = -1;
        player->Send(S2C_Guild_BanNotify_Send);
    }
    return 0;
}

// The former master becomes a member.
int16_t ChangeMaster(World& world, Accounts& accounts, const Player& master, int64_t chrUID) {
    const auto [guild, self] = Membership(world, master);
    if (!guild) return 2;
    if (self->grade != kMaster) return 1;
    GuildMember* target = MemberOf(*guild, chrUID);
    // Both pointers come from the same member list, so comparing them is enough to detect a master
    // naming itself.
    if (!target || target == self) return 3;
    self->grade = kMember;
    target->grade = kMaster;
    if (const Player* player = accounts.FindPlayer(chrUID)) player->Send(S2C_Guild_ChangeMemberType_Noti_Send, kMaster);
    // Leaves out only the former master, who gets the reply instead. The new master receives this
    // as well as its grade notice.
    TellGuild(world, *guild, false, master.info._chrUID, S2C_Guild_ChangeMaster_Send, int16_t{0}, chrUID);
    return 0;
}

std::vector<GuildHistoryInfo> ListHistory(World& world, const Player& player, uint8_t type) {
    std::vector<GuildHistoryInfo> list;
    const auto [guild, member] = Membership(world, player);
    if (!member) return list;
    for (const GuildHistoryInfo& entry : guild->history) {
        if (entry._actionType == type) list.push_back(entry);
    }
    // Drops from the front, where the oldest entries are: of 130 matches the first 30 go. The
    // guild's stored history is not changed.
    if (list.size() > kMaxGuildHistorySize) list.erase(list.begin(), list.end() - kMaxGuildHistorySize);
    return list;
}

bool ScriptedApply(World& world, int64_t guildUID, std::string_view nickname) {
    StoredGuild* guild = FindGuild(world, guildUID);
    const Wanderer* wanderer = WandererNamed(nickname);
    if (!guild || !wanderer || IsInAnyGuild(world, wanderer->chrUID)) return false;
    // Applying again overwrites the time of the earlier application and still returns true.
    guild->applicants[wanderer->chrUID] = Clock::UnixSeconds();
    return true;
}

bool ScriptedWithdrawApplication(World& world, int64_t guildUID, std::string_view nickname) {
    StoredGuild* guild = FindGuild(world, guildUID);
    const Wanderer* wanderer = WandererNamed(nickname);
    // The erase runs only once guild and wanderer are known, and its count of 0 turns a missing
    // application into false.
    if (!guild || !wanderer || !guild->applicants.erase(wanderer->chrUID)) return false;
    TellGuild(world, *guild, true, -1, S2C_Guild_Join_Cancel_Character_Noti_Send, wanderer->chrUID);
    return true;
}

bool ScriptedAnswerInvitation(World& world, int64_t guildUID, std::string_view nickname, bool isAccepted) {
    StoredGuild* guild = FindGuild(world, guildUID);
    const Wanderer* wanderer = WandererNamed(nickname);
    // The invitation is used up by either answer, even when the join below fails because the guild
    // is full or the wanderer is already in one.
    if (!guild || !wanderer || !guild->invited.erase(wanderer->chrUID)) return false;
    if (!isAccepted) {
        TellGuild(world, *guild, true, -1, S2C_Guild_Invite_Reject_Character_Noti_Send, wanderer->chrUID);
        return true;
    }
    if (IsInAnyGuild(world, wanderer->chrUID) || std::ssize(guild->members) >= Capacity(world, *guild)) return false;
    // Applications are withdrawn from all guilds, this one included, so no manager still sees the
    // new member as an applicant. Invitations from other guilds remain, but accepting one fails
    // while the wanderer is in a guild.
    for (auto& [uid, other] : Guilds(world)) other.applicants.erase(wanderer->chrUID);
    AddWanderer(*guild, *wanderer);
    TellNewMember(world, *guild, wanderer->chrUID, wanderer->nickname);
    return true;
}

bool ScriptedSetGrade(World& world, Player& player, uint8_t grade) {
    const auto [guild, member] = Membership(world, player);
    // The master's grade cannot be changed here, nor can anyone be made master. The sub-master
    // limit of the guild's level is not consulted.
    if (!member || member->grade == kMaster || grade > kSubMaster) return false;
    member->grade = grade;
    player.Send(S2C_Guild_ChangeMemberType_Noti_Send, grade);
    return true;
}

bool ScriptedExpel(World& world, Player& player) {
    const auto [guild, member] = Membership(world, player);
    if (!member || member->grade == kMaster) return false;
    // Compares with the player's UID rather than member->chrUID, because the erase shifts elements
    // underneath `member`.
    std::erase_if(guild->members, [&](const GuildMember& m) { return m.chrUID == player.info._chrUID; });
    player.info._guildUID = -1;
    player.Send(S2C_Guild_BanNotify_Send);
    return true;
}

void FillGuild(World& world, int64_t guildUID) {
    StoredGuild* guild = FindGuild(world, guildUID);
    if (!guild) return;
    constexpr const char* kNames[] = {"Aster", "Birch",   "Clover", "Dill",   "Elder",  "Fern",   "Gorse",  "Heath",
                                      "Iris",  "Juniper", "Kale",   "Laurel", "Moss",   "Nettle", "Olive",  "Poppy",
                                      "Reed",  "Sedge",   "Teasel", "Vetch",  "Willow", "Yew",    "Zinnia", "Basil"};
    int64_t uid = 9'200'001;
    // `i` and `uid` advance together even when a UID is skipped, so each UID keeps its name and
    // traits, and a later fill restores expelled members unchanged. UID 9'200'001 is Aster, level
    // 11, on probation, with 540 weekly points; after 24 names a number follows, so i = 24 gives
    // "Aster1". No notices are sent.
    for (size_t i = 0; std::ssize(guild->members) < Capacity(world, *guild); ++i, ++uid) {
        if (MemberOf(*guild, uid)) continue;
        guild->members.push_back({.chrUID = uid,
                                  .nickname = std::string(kNames[i % std::size(kNames)]) +
                                              (i >= std::size(kNames) ? std::to_string(i / std::size(kNames)) : ""),
                                  .level = static_cast<int16_t>(10 + uid % 40),
                                  .characterTypeID = static_cast<int32_t>(1 + uid % 3),
                                  .grade = static_cast<uint8_t>(i % 5 == 0 ? kProbation : kMember),
                                  .isScripted = true,
                                  .weeklyPoint = static_cast<int64_t>((uid % 7) * 90),
                                  .message = i % 3 == 0 ? "Hello all!" : ""});
    }
}

bool PlayGuildMemberCommand(World& world, Player& player, std::string_view line) {
    StoredGuild* guild = GuildOf(world, player);
    if (!guild) return false;
    if (line == "promote") return ScriptedSetGrade(world, player, kSubMaster);
    // Sets the grade to member whatever it was, so it also lifts a probationer.
    if (line == "demote") return ScriptedSetGrade(world, player, kMember);
    if (line == "expel") return ScriptedExpel(world, player);
    if (line == "fill") {
        FillGuild(world, guild->info.uid);
        return true;
    }
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    // Everything after the first space is the name, so a second space becomes part of it and no
    // wanderer matches. False can therefore also mean that a known command was refused.
    const std::string_view verb = line.substr(0, space), name = line.substr(space + 1);
    const int64_t guildUID = guild->info.uid;
    if (verb == "apply") return ScriptedApply(world, guildUID, name);
    if (verb == "unapply") return ScriptedWithdrawApplication(world, guildUID, name);
    if (verb == "join" || verb == "decline") return ScriptedAnswerInvitation(world, guildUID, name, verb == "join");
    return false;
}

}  // namespace vosk::sandbox
