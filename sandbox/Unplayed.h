#pragma once

#include <optional>

#include "wire/Catalogue.h"

namespace vosk::sandbox {

/// The result code of a refusal. No family gives it a meaning, whereas 1 is often an attempt that was paid for and
/// failed.
inline constexpr uint8_t kNotPlayed = 127;

/// What a request without a handler is told: a refusal when its reply has a result code, empty lists when the reply
/// holds nothing else, and otherwise nothing, since zeros could pass for a success.
std::optional<CPacket> UnplayedAnswer(const MessageInfo& request);

}  // namespace vosk::sandbox
