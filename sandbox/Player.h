#pragma once

#include <optional>

#include "wire/SettingInfo.h"
#include "wire/UserCharacterInfo.h"

namespace vosk::sandbox {

/// All that the sandbox keeps of one player character.
struct Player {
    UserCharacterInfo info;
    SettingInfo settings;
    /// Which of the listed servers it was made on.
    size_t server = 0;
    uint8_t renameTickets = 1;
    /// When a requested deletion takes effect, in Unix seconds.
    std::optional<int64_t> deleteTime;
};

}  // namespace vosk::sandbox
