#pragma once

#include "companions/collection/CompanionCollection.h"

namespace vosk {

/// The doll window's collection book.
class MagicDollCollection : public CompanionCollection {
    VOSK_COMPONENT(MagicDollCollection, CompanionCollection)

public:
    static inline Ref<MagicDollCollection> Instance;
};

inline void MagicDollCollection::Declare(ClassInfo&) {}

}  // namespace vosk
