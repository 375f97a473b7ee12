#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/config/LoginServerInfo.h"
#include "wire/LightUserCharacterInfo.h"

namespace vosk {

/// What a connection or the start-up has come to. The connections only say so; the front end decides what the
/// player sees.
enum class ConnectionOutcome {
    /// A connect attempt began; the connecting overlay covers the screen until `kAttemptEnded`.
    kAttemptStarted,
    kAttemptEnded,
    /// A request waits for its reply: the busy overlay, until `kRepliesArrived`.
    kAwaitingReply,
    kRepliesArrived,
    /// The disconnection box, and automatic play goes off.
    kLost,
    /// The same box, in the game after a failed send: automatic play stays as it was.
    kLostInGame,
    /// The server's host has no address: "NetworkNotFound", whose OK quits.
    kHostUnknown,
    /// Start-up: the device has no network ("NetworkNotFound", again every second), then has one again.
    kNoNetwork,
    kNetworkBack,
    /// Start-up: the configuration did not come in time; OK quits.
    kNoConfiguration,
    /// Start-up: the servers are closed (`text`, OK quits), or the store has a newer version (`text`).
    kMaintenance,
    kUpdateRequired,
    /// The interface scene: loading, loaded (server selection follows), or failed (OK quits).
    kInterfaceLoading,
    kInterfaceLoaded,
    kInterfaceFailed,
    kReadyForServerSelection,
    /// The login server answered. `kLoginAnswered` comes first when the answer let the player in.
    kLoginAnswered,
    kLoginAccepted,
    /// `result` holds the refusal, with `blockEndTime` for a blocked account.
    kLoginRefused,
    kGameServerRefused,
    /// The account was taken over by another device; OK quits.
    kLoggedInElsewhere,
    /// The chat connection begins an attempt; it is open and wants its introduction; the chat server accepted it.
    kChatAttemptStarted,
    kChatConnected,
    kChatIntroduced,
};

struct ConnectionReport {
    ConnectionOutcome outcome;
    int16_t result = 0;
    int64_t blockEndTime = 0;
    std::string text;
    /// Of an accepted login.
    std::string id;
    uint8_t chrSlot = 0;
    std::vector<LightUserCharacterInfo> characters;
};

/// What the connections learn from the layers above them, and whom they tell.
struct ConnectionShell {
    /// Hears every report, on the main thread, as it happens.
    std::function<void(const ConnectionReport&)> present;
    /// The entry chosen in server selection, or none.
    std::function<const LoginServerInfo*()> selectedServer;
    /// Received packets wait while a scene loads.
    std::function<bool()> isSceneLoading;
    /// The chat connection opens again while the player is logged in.
    std::function<bool()> isLoggedIn;
    /// Whether something covers the connecting overlay's spinner already.
    std::function<bool()> isSpinnerCovered;
    /// Once a second while the chat connection is open.
    std::function<void()> reportPosition;
};

/// Empty at the start of a run; the front end fills it in when an engine starts.
ConnectionShell& TheConnectionShell();

void Report(const ConnectionReport& report);
inline void Report(ConnectionOutcome outcome) { Report(ConnectionReport{.outcome = outcome}); }

}  // namespace vosk
