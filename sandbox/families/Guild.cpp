// The player's guild: its information and members, attendance and its rewards, donations and diplomacy.

#include "sandbox/rules/Guild.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/GuildContentMessages.h"
#include "wire/GuildMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// One StandingOf call supplies the whole reply, so its flags and points describe the same moment.
// The arguments must stay in the order the message writer expects.
void TellInfo(Session& session) {
    const GuildStanding standing = StandingOf(session.GetWorld(), *session.player);
    session.Reply(S2C_Guild_Info_Send, standing.grade, standing.info, standing.isAttendance,
                  standing.isAttendanceReward, standing.isWeeklyReward, standing.weeklyPoint, standing.prevWeeklyPoint);
}

void TellMembers(Session& session) {
    World& world = session.GetWorld();
    StoredGuild* guild = GuildOf(world, *session.player);
    // A player without a guild still gets an answer, an empty list. The empty vector names its
    // type because a bare pair of braces can't be an operand of the conditional operator.
    session.Reply(S2C_Guild_MemberList_Send, guild ? ListMembers(world, *guild) : std::vector<GuildMemberInfo>{});
}

// Attend fills count through a reference. Calling it in its own statement makes sure the reply
// reads count afterwards, since C++ leaves the order of argument evaluation unspecified. The
// starting 0 is what goes out if the rule doesn't touch it.
void AttendGuild(Session& session) {
    int16_t count = 0;
    const GuildAttendanceResult result = Attend(session.GetWorld(), *session.player, count);
    session.Reply(S2C_Guild_Attendance_Send, Code(result), count);
}

void TakeAttendance(Session& session) {
    session.Reply(S2C_Guild_AttendanceGetReward_Send, TakeAttendanceReward(session.GetWorld(), *session.player));
}

void TakeWeekly(Session& session) {
    session.Reply(S2C_Guild_WeeklyGetReward_Send, TakeWeeklyReward(session.GetWorld(), *session.player));
}

// The donation type is echoed whatever the result, so the client can match the answer to the kind
// of donation it asked for.
void DonateOnce(Session& session, uint8_t donationType) {
    World& world = session.GetWorld();
    const GuildDonationResult result = Donate(world, *session.player, donationType);
    // The counts are read after Donate, so they include a donation that has just gone through.
    // Read before it, they would be one step behind on the client.
    const auto [left, guildToday] = DonationCounts(world, *session.player);
    session.Reply(S2C_Guild_Donation_Send, Code(result), donationType, left, guildToday);
}

// The relation is a compile-time argument that each caller names, while the writer's type is
// deduced from the message passed in. A new relation list needs only a one-line wrapper and a
// route.
template <Relation relation, class Writer>
void TellRelation(Session& session, Writer writer) {
    session.Reply(writer, ListRelation(session.GetWorld(), *session.player, relation));
}

void Enemies(Session& session) { TellRelation<Relation::kEnemy>(session, S2C_Guild_Enemy_List_Send); }
void Allies(Session& session) { TellRelation<Relation::kAlly>(session, S2C_Guild_Alliance_List_Send); }
// Asked and Askers are the two directions of a pending alliance: kAsked goes with the requests
// sent, kAskers with those received. Exchanging them would still compile but show each list under
// the other's heading.
void Asked(Session& session) { TellRelation<Relation::kAsked>(session, S2C_Guild_Alliance_SendRequestList_Send); }
void Askers(Session& session) { TellRelation<Relation::kAskers>(session, S2C_Guild_Alliance_RecvRequestList_Send); }

// The light lists carry UIDs alone, so they call RelationUIDs and can't go through TellRelation,
// which is tied to ListRelation.
void EnemyUIDs(Session& session) {
    session.Reply(S2C_Guild_Enemy_LightList_Send, RelationUIDs(session.GetWorld(), *session.player, Relation::kEnemy));
}

void AllyUIDs(Session& session) {
    session.Reply(S2C_Guild_Alliance_LightList_Send,
                  RelationUIDs(session.GetWorld(), *session.player, Relation::kAlly));
}

// The target is given by name here and in Ask, while the handlers that act on an existing relation
// take a guild UID. Only the result goes back, as the client has no UID to match yet.
void Declare(Session& session, const std::string& guildName) {
    session.Reply(S2C_Guild_Enemy_Regist_Send, DeclareEnemy(session.GetWorld(), *session.player, guildName));
}

// The UID is sent back even on a refusal, so the client knows which guild the result belongs to.
// The alliance handlers that take a UID do the same.
void Undeclare(Session& session, int64_t guildUID) {
    session.Reply(S2C_Guild_Enemy_Delete_Send, RemoveEnemy(session.GetWorld(), *session.player, guildUID), guildUID);
}

void Ask(Session& session, const std::string& guildName) {
    session.Reply(S2C_Guild_Alliance_Request_Send, AskForAlliance(session.GetWorld(), *session.player, guildName));
}

// Withdraw takes back a request this guild sent, while Reject turns down one it received. The UID
// is the other guild's in both cases.
void Withdraw(Session& session, int64_t guildUID) {
    session.Reply(S2C_Guild_Alliance_RequestCancel_Send,
                  WithdrawAllianceRequest(session.GetWorld(), *session.player, guildUID), guildUID);
}

void Reject(Session& session, int64_t guildUID) {
    session.Reply(S2C_Guild_Alliance_RequestReject_Send,
                  RejectAllianceRequest(session.GetWorld(), *session.player, guildUID), guildUID);
}

void Accept(Session& session, int64_t guildUID) {
    session.Reply(S2C_Guild_Alliance_RequestAccept_Send,
                  AcceptAllianceRequest(session.GetWorld(), *session.player, guildUID), guildUID);
}

void End(Session& session, int64_t guildUID) {
    session.Reply(S2C_Guild_Alliance_Cancel_Send, EndAlliance(session.GetWorld(), *session.player, guildUID), guildUID);
}

// SearchGuilds fills found through a reference and returns the result separately, so it has to
// finish before the reply is put together. If it adds nothing, the client gets the result with an
// empty list.
void Search(Session& session, const std::string& guildName) {
    std::vector<GuildSearchInfo> found;
    const int16_t result = SearchGuilds(session.GetWorld(), *session.player, guildName, found);
    session.Reply(S2C_Guild_Search_Send, result, found);
}

void Apply(Session& session, int64_t guildUID) {
    session.Reply(S2C_Guild_Join_Send, Code(AskToJoin(session.GetWorld(), *session.player, guildUID)));
}

// The ranking is computed from the world alone, without the session's player, so it doesn't depend
// on who asks.
void RankList(Session& session) { session.Reply(S2C_Guild_RankList_Send, RankGuilds(session.GetWorld())); }

void Applications(Session& session) {
    session.Reply(S2C_Guild_JoinRequestList_Send, ListApplications(session.GetWorld(), *session.player));
}

void Invitations(Session& session) {
    session.Reply(S2C_Guild_Invite_List_Send, ListInvitations(session.GetWorld(), *session.player));
}

// This message has no field for a result: the guild's UID is the whole answer and goes out
// whatever CancelApplications did. RejectInvitation follows the same pattern.
void CancelApplication(Session& session, int64_t guildUID) {
    CancelApplications(session.GetWorld(), *session.player, guildUID);
    session.Reply(S2C_Guild_JoinCancel_Send, guildUID);
}

void RejectInvitation(Session& session, int64_t guildUID) {
    RejectInvitations(session.GetWorld(), *session.player, guildUID);
    session.Reply(S2C_Guild_Invite_Reject_Send, guildUID);
}

// Unlike a rejection, accepting reports a result code, and the guild's UID is not echoed.
void AcceptInvite(Session& session, int64_t guildUID) {
    session.Reply(S2C_Guild_Invite_Accept_Send, Code(AcceptInvitation(session.GetWorld(), *session.player, guildUID)));
}

}  // namespace

// The handlers have internal linkage, so a request reaches them only through this table. Some
// names differ from their messages: Join goes to Apply, Alliance_RequestCancel to Withdraw and
// Alliance_Cancel to End.
VOSK_FAMILY(Guild) {
    VOSK_ROUTE(kGame, C2S_Guild_Search, Search);
    VOSK_ROUTE(kGame, C2S_Guild_Join, Apply);
    VOSK_ROUTE(kGame, C2S_Guild_JoinRequestList, Applications);
    VOSK_ROUTE(kGame, C2S_Guild_RankList, RankList);
    VOSK_ROUTE(kGame, C2S_Guild_Invite_List, Invitations);
    VOSK_ROUTE(kGame, C2S_Guild_JoinCancel, CancelApplication);
    VOSK_ROUTE(kGame, C2S_Guild_Invite_Reject, RejectInvitation);
    VOSK_ROUTE(kGame, C2S_Guild_Invite_Accept, AcceptInvite);
    VOSK_ROUTE(kGame, C2S_Guild_Info, TellInfo);
    VOSK_ROUTE(kGame, C2S_Guild_MemberList, TellMembers);
    VOSK_ROUTE(kGame, C2S_Guild_Attendance, AttendGuild);
    VOSK_ROUTE(kGame, C2S_Guild_AttendanceGetReward, TakeAttendance);
    VOSK_ROUTE(kGame, C2S_Guild_WeeklyGetReward, TakeWeekly);
    VOSK_ROUTE(kGame, C2S_Guild_Donation, DonateOnce);
    VOSK_ROUTE(kGame, C2S_Guild_Enemy_List, Enemies);
    VOSK_ROUTE(kGame, C2S_Guild_Alliance_List, Allies);
    VOSK_ROUTE(kGame, C2S_Guild_Alliance_SendRequestList, Asked);
    VOSK_ROUTE(kGame, C2S_Guild_Alliance_RecvRequestList, Askers);
    VOSK_ROUTE(kGame, C2S_Guild_Enemy_LightList, EnemyUIDs);
    VOSK_ROUTE(kGame, C2S_Guild_Alliance_LightList, AllyUIDs);
    VOSK_ROUTE(kGame, C2S_Guild_Enemy_Regist, Declare);
    VOSK_ROUTE(kGame, C2S_Guild_Enemy_Delete, Undeclare);
    VOSK_ROUTE(kGame, C2S_Guild_Alliance_Request, Ask);
    VOSK_ROUTE(kGame, C2S_Guild_Alliance_RequestCancel, Withdraw);
    VOSK_ROUTE(kGame, C2S_Guild_Alliance_RequestReject, Reject);
    VOSK_ROUTE(kGame, C2S_Guild_Alliance_RequestAccept, Accept);
    VOSK_ROUTE(kGame, C2S_Guild_Alliance_Cancel, End);
}

}  // namespace vosk::sandbox
