/*
 * Gives the shared collection book its own component type and Instance, and adds no fields or
 * methods to the base.
 */
#pragma once

#include "companions/collection/CompanionCollection.h"

namespace vosk {

/// The card window's collection book.
class CharacterTransformCollection : public CompanionCollection {
    VOSK_COMPONENT(CharacterTransformCollection, CompanionCollection)

public:
    static inline Ref<CharacterTransformCollection> Instance;
};

inline void CharacterTransformCollection::Declare(ClassInfo&) {}

}  // namespace vosk
