#pragma once

#include <algorithm>

#include "foundation/tables/Table.h"

namespace vosk {

/// The bonus for wearing exactly these grades of gem.
struct GemBonusBuffTableData : BaseProperty {
    int32_t BuffTID = 0;
    /// 0 is an empty slot. Emerald stands before Iolite here, unlike in the subtypes and the equipment slots.
    std::array<int32_t, 6> GemGrade{};

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, BuffTID);
        columns.Add("kGem_Amber_Grade", GemGrade[0]);
        columns.Add("kGem_Onyx_Grade", GemGrade[1]);
        columns.Add("kGem_Garnet_Grade", GemGrade[2]);
        columns.Add("kGem_Zircon_Grade", GemGrade[3]);
        columns.Add("kGem_Emerald_Grade", GemGrade[4]);
        columns.Add("kGem_Iolite_Grade", GemGrade[5]);
    }
};

struct GemBonusBuffTable : Table<GemBonusBuffTableData> {
    static const Row* FindData(std::span<const int32_t> grades) {
        return First([&](const Row& row) { return std::ranges::equal(row.GemGrade, grades); });
    }
};

struct GemRankUpTableData : BaseProperty {
    int32_t Grade = 0;
    int32_t GemID = 0;
    int32_t NextGemID = 0;
    int32_t CostItem_TID = 0;
    int32_t CostItem_Count = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, Grade, GemID, NextGemID, CostItem_TID, CostItem_Count); }
};

struct GemRankUpTable : Table<GemRankUpTableData> {
    static const Row* GetData(int32_t gemItemTableID) { return FirstWith(&Row::GemID, gemItemTableID); }
};

/// The price of re-rolling a gem's additional options with some of them locked.
struct AdditionalOptionResetTableData : BaseProperty {
    int32_t Grade = 0;
    int32_t ResetLock_Count = 0;
    int32_t CostItem_TID = 0;
    int32_t CostItem_Count = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, Grade, ResetLock_Count, CostItem_TID, CostItem_Count); }
};

struct AdditionalOptionResetTable : Table<AdditionalOptionResetTableData> {
    struct CostData {
        int32_t costID = 0;
        int32_t costValue = 0;
    };

    /// Zeros when no row prices it.
    static CostData GetData(int32_t grade, int32_t lockCount) {
        const Row* price =
            First([&](const Row& row) { return row.Grade == grade && row.ResetLock_Count == lockCount; });
        return price ? CostData{price->CostItem_TID, price->CostItem_Count} : CostData{};
    }
};

}  // namespace vosk
