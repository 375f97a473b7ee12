#pragma once

#include <string>

namespace vosk {

/// One entry of the configuration's server list.
struct LoginServerInfo {
    int serverNumber = 0;
    std::string name;
    std::string name_cn;
    std::string name_eng;
    /// The host of the login server and of the chat server.
    std::string ip;
    int port = 0;
    /// The host of the game server.
    std::string gip;
    bool isRealServer = false;
    bool isUse = false;
    bool isNew = false;
    bool isPVP = false;
    bool isCreateCharacter = false;
    bool isRecommendation = false;

    /// In the stored language.
    const std::string& ServerName() const;
};

}  // namespace vosk
