#include <malloc.h>

#include <pugixml.hpp>

#include "benchmarks/Ratio.h"
#include "foundation/tables/TableCatalog.h"
#include "foundation/tables/TableSet.h"
#include "items/data/ItemTable.h"

namespace vosk::bench {
namespace {

int ItemId(int row) { return 100'000 + row * 10 + row % 3; }

std::string ItemFile(int rows) {
    std::string text = "<ItemTable><Items>\n";
    for (int row = 0; row < rows; ++row) {
        text += fmt::format(
            "<Item ID='{0}' Name='Weathered Longsword {0}' ItemType='kEquipItem' ItemSubType='kWeapon_OneHandSword' "
            "UseableCharacter='1,2' GroupID='{1}' PrevID='{2}' NextID='{3}' Enchant='{4}' IsStack='false' Grade='3' "
            "Exchange='true' Level='10' LevelMax='99' SellGold='{0}' BlessType='kBlessType_None' EnchantGroup='1' "
            "SafeEnchant='6' UseDelay='0' Weight='40' Warehouse='true' IconID='Icon_Sword' EnchantTID='{4}' "
            "IconAtlasNum='1' IsDelete='true' IsDisassemble='true' Dissolution_ItemTID='7001' Dissolution_Count='3' "
            "ResDropItem='Drop_Sword' ToolTip='A blade that has outlived three owners.' "
            "Option_1='eOption_AttackPoint_Small' Option_1_Value='12' Option_2='eOption_AttackPoint_Big' "
            "Option_2_Value='14' Option_3='eOption_None' Option_3_Value='0'/>\n",
            ItemId(row), row / 10, ItemId(row - 1), ItemId(row + 1), row % 10);
    }
    return text + "</Items></ItemTable>";
}

/// The client loads its tables once, into memory that it has not touched yet, and never frees them. So each round
/// frees the last round's result and hands the memory back with the clock stopped. Left alone, the allocator would
/// keep some rounds' memory and return that of others, and the page faults would land on either side by chance.
template <class Result>
void Discard(benchmark::State& state, std::unique_ptr<Result>& result) {
    state.PauseTiming();
    result.reset();
    malloc_trim(0);
    state.ResumeTiming();
}

void Load(benchmark::State& state, int rows) {
    const std::string text = ItemFile(rows);
    std::unique_ptr<TableSet> tables;
    for (auto _ : state) {
        Discard(state, tables);
        tables = std::make_unique<TableSet>();
        if (!TableCatalog::Load(*tables, "ItemTable", text)) state.SkipWithError("the table was refused");
    }
}

void ParseOnly(benchmark::State& state, int rows) {
    const std::string text = ItemFile(rows);
    std::unique_ptr<pugi::xml_document> document;
    for (auto _ : state) {
        Discard(state, document);
        document = std::make_unique<pugi::xml_document>();
        if (!document->load_buffer(text.data(), text.size())) state.SkipWithError("the text was refused");
    }
}

void LookUp(benchmark::State& state, int rows) {
    TableCatalog::Load(TableSet::Client(), "ItemTable", ItemFile(rows));
    int row = 0;
    for (auto _ : state) {
        row = (row + 7919) % rows;
        benchmark::DoNotOptimize(ItemTable::GetProperty(ItemId(row)));
    }
}

const Ratio kLoad("Loading 100,000 item rows / parsing their XML", With(Load, 100'000), With(ParseOnly, 100'000),
                  AtMost(2));
const Ratio kLookUp("Look-up among 20,000 rows / among 200", With(LookUp, 20'000), With(LookUp, 200), AtMost(3));

}  // namespace
}  // namespace vosk::bench
