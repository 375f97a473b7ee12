/*
 * Numbers that the login and connection messages exchange with the servers, each enum fixed to 16
 * bits.
 */
#pragma once

#include <cstdint>

namespace vosk {

/// The `version` of the login and game-server requests.
inline constexpr int32_t kProtocolVersion = 1008;

enum class ServerTypeEnum : int16_t { eLoginServer, eGameServer, eChattingServer };

// Values follow from position, starting at 0, so inserting or reordering an entry renumbers those
// after it; `eLoginServerConnect_InvalidToken` is 10.
enum class LoginServerResult : int16_t {
    eLoginServerConnect_Success,
    eLoginServerConnect_VersionError,
    eLoginServerConnect_MakeIDLimited,
    eLoginServerConnect_MakeIDDBError,
    eLoginServerConnect_Unregist,
    eLoginServerConnect_Block,
    eLoginServerConnect_CS,
    eLoginServerConnect_ServerCheck,
    eLoginServerConnect_InvalidBuild,
    eLoginServerConnect_InvalidDB,
    eLoginServerConnect_InvalidToken,
};

// Numbered explicitly because the values have gaps. They do not match the login results: an
// invalid token is 9 here.
enum class GameServerConnectResult : int16_t {
    eSuccess = 0,
    VersionError = 1,
    PasswordError = 3,
    AlreayLogin = 4,
    eGameServerCheck = 7,
    eGameServerConnect_InvalidToken = 9,
};

}  // namespace vosk
