#pragma once

#include <string_view>
#include <vector>

#include "wire/CPacket.h"

namespace vosk {

class AttributionManager;
class CompanionGetUI;
class CompanionUI;
class MainUI;
class MyCharacterInfo;
struct CompanionCollectionData;
struct CompanionTableData;

/// All that tells dolls from cards, apart from their message numbers.
struct CompanionFamily {
    CompanionUI& (*window)();
    CompanionGetUI& (*resultWindow)();
    const CompanionTableData* (*row)(int32_t tableID);
    std::vector<const CompanionCollectionData*> (*collections)();

    MessageWriter<int32_t, uint8_t, int64_t> registration;
    bool (MyCharacterInfo::*isRegistered)(int32_t collectionID, int slot) const;
    void (MyCharacterInfo::*setRegistered)(int32_t collectionID, uint8_t slots);

    void (*checkHudButton)();
    void (AttributionManager::*reportGain)(int grade);
    void (AttributionManager::*reportSynthesis)();
    /// The toast for one that came out of an item box; it takes the name.
    std::string_view gainText;

    /// Whether a pending list starts the panel's marks afresh, and a re-roll can mark a kind that is not owned.
    bool renewsMarks;
};

/// The rows of a collection table, for `CompanionFamily::collections`.
template <class CollectionTable>
std::vector<const CompanionCollectionData*> CollectionsOf() {
    const auto rows = CollectionTable::DataList();
    return {rows.begin(), rows.end()};
}

}  // namespace vosk
