/*
 * Feeds tables to the client's loaders, with the first input byte choosing the table. The rest is
 * used twice: as raw text, and as rows built from its lines. Each text goes through two row
 * readers that must agree, then into the table catalogue, and then the links between items and
 * between quest steps are followed. Run state is reset once both texts are done, so the second
 * loads on top of the first.
 */
#include "engine/text/XmlRows.h"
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
    // Starting with one row keeps back() valid from the first line on; an empty input yields one
    // row without attributes.
    std::vector<std::string> rows(1);
    while (!input.empty()) {
        const std::string_view line = input.substr(0, input.find('\n'));
        // The last line may lack a newline, so the count is capped at what is left.
        input.remove_prefix(std::min(line.size() + 1, input.size()));
        if (line.empty()) {
            rows.emplace_back();
        } else {
            // With three attributes, the line "Ax" picks 65 % 3 = 2, the third one, and gives it
            // the value x.
            rows.back() +=
                fmt::format(" {}='{}'", attributes[static_cast<uint8_t>(line[0]) % attributes.size()], line.substr(1));
        }
    }
    return rows;
}

using Rows = std::vector<std::vector<std::pair<std::string, std::string>>>;

void AddRow(Rows& rows, std::span<const XmlRows::Attribute> attributes) {
    auto& row = rows.emplace_back();
    for (const auto& [name, value] : attributes) row.emplace_back(name, value);
}

/// A text that the single pass reads to its end must give the document's rows.
void CompareReaders(const TableFile& file, std::string_view text) {
    PlainXmlRows plain(text, file.root, file.list, file.row);
    Rows plainRows;
    while (plain.Next()) AddRow(plainRows, plain.Attributes());
    // If the plain reader gave up partway, its rows are only a beginning and cannot be compared.
    if (!plain.Complete()) return;
    try {
        XmlRows xml(text, file.root.c_str(), file.list.c_str(), file.row.c_str());
        Rows rows;
        for (size_t row = 0; row < xml.Count(); ++row) AddRow(rows, xml.Attributes(row));
        if (rows != plainRows) std::abort();
    } catch (const std::runtime_error&) {
        // A text that the plain reader took whole but the full parser refuses is a disagreement
        // too.
        std::abort();
    }
}

void WalkChains() {
    for (const ItemTableData& item : ItemTable::TableList()) {
        // Addresses are compared: looking up an ID may lead to this row or one stored before it,
        // but a row stored after it ends the run.
        if (ItemTable::GetProperty(item.ID) > &item || !ItemTable::GetBaseItem(item.ID)) std::abort();
        ItemTable::GetPrevNextItemsID(item.ID);
        item.GetName();
    }
    for (const QuestProgressTableData& step : QuestProgressTable::TableList()) {
        // The result is dropped; what counts is that following a malformed table's links comes to
        // an end.
        QuestProgressTable::GetChain(QuestProgressTable::GetChainStart(step.ID));
    }
}

void Fuzz(uint8_t table, std::string_view input) {
    const TableFile& file = TableCatalog::All()[table % TableCatalog::All().size()];
    const std::string texts[] = {std::string(input), test::TableText(file.name, RowsFrom(file, input))};
    for (const std::string& text : texts) {
        CompareReaders(file, text);
        TableCatalog::Load(TableSet::Client(), file.name, text);
        WalkChains();
    }
    ResetRunState();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Debug::SetSink([](LogLevel, std::string_view) {});
    // An empty input has no byte to choose a table with.
    if (size > 0) Fuzz(data[0], {reinterpret_cast<const char*>(data + 1), size - 1});
    return 0;
}

}  // namespace vosk
