#pragma once

#include "foundation/tables/Table.h"
#include "trade/goods/ShopEnums.h"

namespace vosk {

struct GuildShopTableData : BaseProperty {
    int32_t BuffID = 0;
    std::string Info;
    /// In seconds.
    int32_t DurationTime = 0;
    /// In guild points.
    int32_t CostCount = 0;
    /// The lowest guild level that may buy it.
    int32_t GuildLv = 0;
    ShopBuyLimitType LimitType{};
    /// 0 or less is no limit.
    int32_t LimitCount = 0;
    bool IsShow = false;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, BuffID, Info, DurationTime, CostCount, GuildLv, LimitType, LimitCount, IsShow);
    }
};

struct GuildBuffShopTable : Table<GuildShopTableData> {
    /// Shown or not.
    static List GetGuildBuffByLevel(int32_t level) { return AllWith(&Row::GuildLv, level); }
};

}  // namespace vosk
