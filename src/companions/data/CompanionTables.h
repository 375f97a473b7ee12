#pragma once

#include <algorithm>

#include "foundation/tables/Table.h"
#include "items/data/ItemEnums.h"

namespace vosk {

VOSK_ENUM(TransformClassType, TransformClassType_None = -1, TransformClassType_Public, TransformClassType_Knight,
          TransformClassType_Archer, TransformClassType_Mage);

VOSK_ENUM(RetryContentsType, kRetryContentsType_None, kRetryContentsType_MagicDollCard,
          kRetryContentsType_TransformCard, kRetryContentsType_Max);

/// What a doll row and a card row share.
struct CompanionTableData : BaseProperty {
    float Scale = 0;
    /// The model's scale and position in previews.
    float UI_Scale = 0;
    float UI_X = 0;
    float UI_Y = 0;
    /// 1 to 6.
    int32_t Grade = 0;
    std::string Icon;
    /// A blessed doll or card is a row of its own.
    BlessTypeEnum BlessType{};
    /// The buff whose options are its stats.
    int32_t BuffID = 0;

    std::string GetColorName() const;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, Scale, UI_Scale, UI_X, UI_Y, Grade, Icon, BlessType, BuffID);
    }
};

struct MagicDollTableData : CompanionTableData {
    /// The preview is turned half-way round.
    bool Is_UIReverse = false;
    /// The model template, in the doll folder.
    std::string PrefabRes;
    std::string Tip;

    void Describe(Columns& columns) {
        CompanionTableData::Describe(columns);
        VOSK_COLUMNS(columns, Is_UIReverse, PrefabRes, Tip);
    }
};

struct TransformTableData : CompanionTableData {
    vosk::TransformClassType TransformClassType{};
    int32_t DeComposition = 0;
    /// The model templates for the three classes, in the character folder.
    std::string Res01;
    std::string Res02;
    std::string Res03;
    /// The percentage added to the move clip's speed, in three bands of move speed.
    int32_t AnimationSpeed01 = 0;
    int32_t AnimationSpeed02 = 0;
    int32_t AnimationSpeed03 = 0;
    int32_t IsSpecial = 0;
    int32_t RequireItemGroupID_1 = 0;
    int32_t RequireItemGroupID_2 = 0;
    std::string Enchant;

    /// The model that the card gives an actor of that class; empty for none.
    std::string GetResPath(int32_t classID) const;

    void Describe(Columns& columns) {
        CompanionTableData::Describe(columns);
        VOSK_COLUMNS(columns, TransformClassType, DeComposition, Res01, Res02, Res03, AnimationSpeed01,
                     AnimationSpeed02, AnimationSpeed03, IsSpecial, RequireItemGroupID_1, RequireItemGroupID_2,
                     Enchant);
    }
};

template <class Companion>
struct CompanionTable : Table<Companion> {
    static bool Sort(const Companion* x, const Companion* y) { return ByGradeThenId(x, y); }

    /// Rows without a grade are never found.
    static std::vector<const Companion*> GetSeachName(std::string_view searchName) {
        auto found = Table<Companion>::All(
            [&](const Companion& row) { return row.Grade > 0 && row.Name.find(searchName) != std::string::npos; });
        std::ranges::stable_sort(found, Sort);
        return found;
    }
};

using MagicDollTable = CompanionTable<MagicDollTableData>;
using TransformTable = CompanionTable<TransformTableData>;

/// The price of re-rolling a pending draw.
struct RetryTableData : BaseProperty {
    int32_t Grade = 0;
    vosk::RetryContentsType RetryContentsType{};
    /// The random box that lists the possible outcomes.
    int32_t UseItemTableID = 0;
    /// The re-rolls that the draw has left.
    int32_t RetryCount = 0;
    int32_t CostItem_Id = 0;
    int32_t CostItem_Count = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, Grade, RetryContentsType, UseItemTableID, RetryCount, CostItem_Id, CostItem_Count);
    }
};

struct RetryTable : Table<RetryTableData> {
    static const Row* GetRetryData(RetryContentsType type, int32_t grade, int32_t retryCount) {
        return First([&](const Row& row) {
            return row.RetryContentsType == type && row.Grade == grade && row.RetryCount == retryCount;
        });
    }
};

}  // namespace vosk
