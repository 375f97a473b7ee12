#pragma once

#include "sandbox/rules/World.h"

namespace vosk::sandbox {

enum class CollectionResult : int16_t { kSuccess, kAlreadyRegistered, kLocked, kWorn, kInvalidAccess };

struct Registered {
    CollectionResult result = CollectionResult::kSuccess;
    /// The collection's filled slots after the registration.
    uint8_t mask = 0;
};

/// Gives up one unit of the item to fill a slot of an active collection that takes its template. The item leaves
/// without a notice, as the client takes the unit itself.
Registered RegisterToCollection(World& world, Player& player, int32_t tableID, uint8_t slot, int64_t uid);

}  // namespace vosk::sandbox
