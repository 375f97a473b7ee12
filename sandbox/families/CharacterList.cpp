/*
 * Serves the lobby's character screen: creating, deleting, restoring and renaming the characters
 * of the signed-in account. Each handler checks the request, changes the account only if the
 * checks pass, and replies with a result code in either case. Deleting merely sets a time on the
 * character; the sandbox's step calls on the accounts to remove those that are due.
 * `ListCharacters` turns the stored players into what the client shows.
 */
#include "sandbox/families/CharacterList.h"

#include "engine/text/Utf.h"
#include "platform/Clock.h"
#include "sandbox/Events.h"
#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "wire/ConnectionMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// Class IDs run from 1 to this number.
constexpr int32_t kClassCount = 3;
// In UTF-16 units, not in the bytes of the UTF-8 string: eight Korean letters fit, although they
// take 24 bytes.
constexpr size_t kMaxNicknameLength = 8;
constexpr int32_t kDeleteWaitSeconds = 60;

// Creating and renaming number their first results alike.
constexpr uint8_t kSuccess = 0, kNicknameTaken = 1, kBadNickname = 2;
// From here on the codes depend on the reply: 4 means full slots when creating, but a bad length
// when renaming.
constexpr uint8_t kCreateSlotsFull = 4, kCreateInvalid = 6, kCreateNicknameLength = 7;
constexpr uint8_t kRenameNicknameLength = 4, kRenameInvalid = 5;
constexpr uint8_t kDeletePending = 2, kDeleteInvalid = 3;
constexpr uint8_t kCancelInvalid = 1;

// The caller passes its own code for a bad length, since the two replies number it differently.
// The name is looked up last, once its form is known to be valid.
uint8_t CheckNickname(Session& session, const std::string& nickname, uint8_t lengthResult) {
    if (nickname.empty() || Utf16Length(nickname) > kMaxNicknameLength) return lengthResult;
    // Brackets would be read as markup wherever the name is shown.
    const auto isForbidden = [](unsigned char c) { return c <= ' ' || c == '[' || c == ']'; };
    // Bytes are compared as `unsigned char`; as signed values, the bytes of non-ASCII letters
    // would be negative and count as below a space.
    if (std::ranges::any_of(nickname, isForbidden)) return kBadNickname;
    return session.sandbox.GetAccounts().FindPlayer(nickname) ? kNicknameTaken : kSuccess;
}

uint8_t CheckCreation(Session& session, const std::string& id, int32_t classID, const std::string& nickname) {
    const Account& account = *session.account;
    if (id != account.id || classID < 1 || classID > kClassCount) return kCreateInvalid;
    // Slots are counted for each listed server. A character waiting for deletion still fills one
    // until it is removed.
    if (ListCharacters(account, session.server).size() >= account.characterSlots) return kCreateSlotsFull;
    return CheckNickname(session, nickname, kCreateNicknameLength);
}

void Create(Session& session, const std::string& id, int32_t classID, const std::string& nickname) {
    const uint8_t result = CheckCreation(session, id, classID, nickname);
    if (result == kSuccess) {
        session.sandbox.GetAccounts().CreatePlayer(*session.account, session.server, classID, nickname);
        Events::Say("created {}", nickname);
    }
    // The list is built after the creation, so it already holds the new character; after a refusal
    // it shows the unchanged state.
    session.Reply(S2C_CreateCharacter_Send, result, ListCharacters(*session.account, session.server));
}

// A login closes the account's other sessions, so no session points at a character that is being deleted.
void Delete(Session& session, int64_t chrUID) {
    // Only the session's own account is searched, so a `chrUID` from another account is answered
    // as invalid.
    Player* player = session.account->FindPlayer(chrUID);
    if (!player) return session.Reply(S2C_Character_Delete_Send, kDeleteInvalid, chrUID, 0);
    // Asking again does not restart the wait.
    if (player->deleteTime) return session.Reply(S2C_Character_Delete_Send, kDeletePending, chrUID, 0);
    player->deleteTime = Clock::UnixSeconds() + kDeleteWaitSeconds;
    session.Reply(S2C_Character_Delete_Send, kSuccess, chrUID, kDeleteWaitSeconds);
}

void CancelDeletion(Session& session, int64_t chrUID) {
    Player* player = session.account->FindPlayer(chrUID);
    // The deletion can be cancelled for as long as the character is still in the account.
    if (!player || !player->deleteTime) return session.Reply(S2C_Character_DeleteCancel_Send, kCancelInvalid, chrUID);
    player->deleteTime.reset();
    session.Reply(S2C_Character_DeleteCancel_Send, kSuccess, chrUID);
}

void Rename(Session& session, int64_t chrUID, const std::string& nickname) {
    Player* player = session.account->FindPlayer(chrUID);
    // Without a ticket the name is not even checked.
    if (!player || player->renameTickets == 0) {
        return session.Reply(S2C_ChangeNickname_Send, kRenameInvalid, chrUID, nickname, 0);
    }
    const uint8_t result = CheckNickname(session, nickname, kRenameNicknameLength);
    if (result == kSuccess) {
        player->info._nickName = nickname;
        // A ticket is spent only on success: with 2 left, a taken name leaves 2 and a good one
        // leaves 1.
        --player->renameTickets;
    }
    session.Reply(S2C_ChangeNickname_Send, result, chrUID, nickname, player->renameTickets);
}

}  // namespace

std::vector<LightUserCharacterInfo> ListCharacters(const Account& account, size_t server) {
    std::vector<LightUserCharacterInfo> list;
    const int64_t now = Clock::UnixSeconds();
    for (const Player& player : account.players) {
        if (player.server != server) continue;
        const UserCharacterInfo& info = player.info;
        // The wait is what remains at this moment: a `deleteTime` of 1060 at 1015 gives 45.
        // Without one, `now` stands in and the result is 0.
        list.push_back({._chrUID = info._chrUID,
                        ._nickName = info._nickName,
                        ._level = info._chrLevel,
                        ._exp = info._chrExp,
                        ._tableID = info._tableID,
                        ._deleteWaitSeconds = static_cast<int32_t>(player.deleteTime.value_or(now) - now),
                        ._nicknameChange = player.renameTickets,
                        ._worldMapTID = info._mapNum,
                        ._lastLoginTime = info._lastLoginTime});
    }
    return list;
}

// All four belong to `kLobby`, past the login gate, so the handlers may use `session.account`
// without a check.
VOSK_FAMILY(CharacterList) {
    VOSK_ROUTE(kLobby, C2S_CreateCharacter, Create);
    VOSK_ROUTE(kLobby, C2S_Character_Delete, Delete);
    VOSK_ROUTE(kLobby, C2S_Character_DeleteCancel, CancelDeletion);
    VOSK_ROUTE(kLobby, C2S_ChangeNickname, Rename);
}

}  // namespace vosk::sandbox
