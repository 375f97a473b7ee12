// What a guild's members do with each other: applications, invitations, grades, expelling, the mastership, comments
// and the activity history.

#include "sandbox/rules/GuildMembers.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "wire/GuildMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// The world holds no direct way in here: like most handlers of this family, this one also passes
// the sandbox's accounts. ChangeMessage and History work from the world and the player alone.
void JoinList(Session& session) {
    session.Reply(S2C_Guild_JoinList_Send,
                  ListJoinRequests(session.GetWorld(), session.sandbox.GetAccounts(), *session.player));
}

// The user's UID goes back with every result, so the client can find the row of its request list
// that the answer is about. AcceptJoin does the same.
void RejectJoin(Session& session, int64_t userUID) {
    session.Reply(S2C_Guild_JoinReject_Send,
                  RejectJoinRequest(session.GetWorld(), session.sandbox.GetAccounts(), *session.player, userUID),
                  userUID);
}

void AcceptJoin(Session& session, int64_t userUID) {
    session.Reply(S2C_Guild_JoinAccept_Send,
                  AcceptJoinRequest(session.GetWorld(), session.sandbox.GetAccounts(), *session.player, userUID),
                  userUID);
}

// An invitation is sent to a nickname but cancelled by a character UID, so this reply has only the
// result to give.
void Invite(Session& session, const std::string& nickname) {
    session.Reply(S2C_Guild_Invite_Send,
                  InviteToGuild(session.GetWorld(), session.sandbox.GetAccounts(), *session.player, nickname));
}

void InviteList(Session& session) {
    session.Reply(S2C_Guild_Management_Invite_List_Send,
                  ListGuildInvitations(session.GetWorld(), session.sandbox.GetAccounts(), *session.player));
}

// Invitations are identified by character UID, join requests by user UID. Both are int64_t, so
// passing one for the other compiles but looks up the wrong kind of ID.
void CancelInvite(Session& session, int64_t chrUID) {
    session.Reply(S2C_Guild_Invite_Cancel_Send,
                  WithdrawGuildInvitation(session.GetWorld(), session.sandbox.GetAccounts(), *session.player, chrUID),
                  chrUID);
}

void ChangeMessage(Session& session, const std::string& message) {
    // The request's text is const, so the rule works on a copy that it may change. The reply sends
    // the copy, which shows the client the text as the rule left it rather than as typed.
    std::string kept = message;
    const int16_t result = ChangeMemberMessage(session.GetWorld(), *session.player, kept);
    session.Reply(S2C_Guild_ChangeMessage_Send, result, kept);
}

void Ban(Session& session, int64_t userUID) {
    session.Reply(S2C_Guild_MemberBan_Send,
                  ExpelMember(session.GetWorld(), session.sandbox.GetAccounts(), *session.player, userUID));
}

// Members are named by guildMemberUID here and in PassMastership, while Ban takes a user UID. This
// reply and Ban's carry no UID; PassMastership's does.
void ChangeGrade(Session& session, int64_t guildMemberUID, int16_t type) {
    session.Reply(S2C_Guild_ChangeMemberType_Send, ChangeMemberType(session.GetWorld(), session.sandbox.GetAccounts(),
                                                                    *session.player, guildMemberUID, type));
}

void PassMastership(Session& session, int64_t guildMemberUID) {
    session.Reply(S2C_Guild_ChangeMaster_Send,
                  ChangeMaster(session.GetWorld(), session.sandbox.GetAccounts(), *session.player, guildMemberUID),
                  guildMemberUID);
}

// The history type is echoed ahead of the entries, so the client can tell which of its lists the
// reply fills.
void History(Session& session, uint8_t historyType) {
    session.Reply(S2C_Guild_History_List_Send, historyType,
                  ListHistory(session.GetWorld(), *session.player, historyType));
}

}  // namespace

VOSK_FAMILY(GuildMembers) {
    VOSK_ROUTE(kGame, C2S_Guild_JoinList, JoinList);
    VOSK_ROUTE(kGame, C2S_Guild_JoinReject, RejectJoin);
    VOSK_ROUTE(kGame, C2S_Guild_JoinAccept, AcceptJoin);
    VOSK_ROUTE(kGame, C2S_Guild_Invite, Invite);
    VOSK_ROUTE(kGame, C2S_Guild_Management_Invite_List, InviteList);
    VOSK_ROUTE(kGame, C2S_Guild_Invite_Cancel, CancelInvite);
    VOSK_ROUTE(kGame, C2S_Guild_ChangeMessage, ChangeMessage);
    VOSK_ROUTE(kGame, C2S_Guild_MemberBan, Ban);
    VOSK_ROUTE(kGame, C2S_Guild_ChangeMemberType, ChangeGrade);
    VOSK_ROUTE(kGame, C2S_Guild_ChangeMaster, PassMastership);
    VOSK_ROUTE(kGame, C2S_Guild_History_List, History);
}

}  // namespace vosk::sandbox
