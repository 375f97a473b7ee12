#pragma once

#include <vector>

#include "wire/LightUserCharacterInfo.h"

namespace vosk::sandbox {

struct Account;

/// The account's characters on one of the listed servers, oldest first.
std::vector<LightUserCharacterInfo> ListCharacters(const Account& account, size_t server);

}  // namespace vosk::sandbox
