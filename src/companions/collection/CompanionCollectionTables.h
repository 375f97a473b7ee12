#pragma once

#include "foundation/tables/Table.h"
#include "items/data/OptionInfo.h"

namespace vosk {

/// A collection of dolls or of cards; `OptionList` is what completing it grants.
struct CompanionCollectionData : OptionRow {
    static constexpr uint8_t kNoSlot = 255;

    int32_t GroupID = 0;
    /// The template of each slot. Slot k is bit k of the player's progress.
    std::vector<int32_t> Members;

    /// The first slot that takes the template, or `kNoSlot`.
    uint8_t GetCollectionSlot(int32_t tableID) const;

protected:
    void DescribeCollection(Columns& columns, std::string_view memberPattern);
};

struct MagicDollCollectionTableData : CompanionCollectionData {
    const std::vector<int32_t>& CollectionMagicDollList() const { return Members; }
    uint8_t GetMDCollectionSlot(int32_t tableID) const { return GetCollectionSlot(tableID); }

    void Describe(Columns& columns) { DescribeCollection(columns, "MagicDollID_{}"); }
};

struct TransformCollectionTableData : CompanionCollectionData {
    const std::vector<int32_t>& CollectionTransfromList() const { return Members; }
    uint8_t GetTFCollectionSlot(int32_t tableID) const { return GetCollectionSlot(tableID); }

    void Describe(Columns& columns) { DescribeCollection(columns, "TransformID_{}"); }
};

using MagicDollCollectionTable = Table<MagicDollCollectionTableData>;
using TransformCollectionTable = Table<TransformCollectionTableData>;

}  // namespace vosk
