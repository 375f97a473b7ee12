#include "foundation/tables/TableCatalog.h"
#include "items/data/ItemTable.h"
#include "platform/Log.h"
#include "platform/RunState.h"
#include "quests/steps/QuestProgressTable.h"
#include "tests/support/game/TableText.h"

namespace vosk {

namespace {

/// Turns lines of "<one byte that picks an attribute><value>" into rows; an empty line starts the next row. Raw XML
/// alone would seldom get past the element names.
std::vector<std::string> RowsFrom(const TableFile& file, std::string_view input) {
    const std::vector<std::string> attributes = file.attributes();
    std::vector<std::string> rows(1);
    while (!input.empty()) {
        const std::string_view line = input.substr(0, input.find('\n'));
        input.remove_prefix(std::min(line.size() + 1, input.size()));
        if (line.empty()) {
            rows.emplace_back();
        } else {
            rows.back() +=
                fmt::format(" {}='{}'", attributes[static_cast<uint8_t>(line[0]) % attributes.size()], line.substr(1));
        }
    }
    return rows;
}

void WalkChains() {
    for (const ItemTableData& item : ItemTable::TableList()) {
        if (ItemTable::GetProperty(item.ID) > &item || !ItemTable::GetBaseItem(item.ID)) std::abort();
        ItemTable::GetPrevNextItemsID(item.ID);
        item.GetName();
    }
    for (const QuestProgressTableData& step : QuestProgressTable::TableList()) {
        QuestProgressTable::GetChain(QuestProgressTable::GetChainStart(step.ID));
    }
}

void Fuzz(uint8_t table, std::string_view input) {
    const TableFile& file = TableCatalog::All()[table % TableCatalog::All().size()];
    const std::string texts[] = {std::string(input), test::TableText(file.name, RowsFrom(file, input))};
    for (const std::string& text : texts) {
        TableCatalog::Load(TableSet::Client(), file.name, text);
        WalkChains();
    }
    ResetRunState();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Debug::SetSink([](LogLevel, std::string_view) {});
    if (size > 0) Fuzz(data[0], {reinterpret_cast<const char*>(data + 1), size - 1});
    return 0;
}

}  // namespace vosk
