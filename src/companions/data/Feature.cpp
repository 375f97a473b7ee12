/*
 * Declares the doll, card and retry tables and lends PopupItem two lookups over them. One turns a
 * template ID into what a card shows; the other goes from a retry row to its random box and lists
 * the box's results by grade.
 */
#include "companions/data/CompanionTables.h"
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "items/data/ItemBoxTables.h"
#include "ui/popups/PopupItem.h"
#include "ui/shared/Messages.h"

namespace vosk {
namespace {

const CompanionTableData* FindCompanion(int32_t tableID, bool isDoll) {
    if (isDoll) return MagicDollTable::GetProperty(tableID);
    return TransformTable::GetProperty(tableID);
}

/// What the box can give, under a heading for each grade from the lowest up.
std::string PossibleResults(int32_t boxTID, bool isDoll) {
    ItemRandomBoxClientTable::List results = ItemRandomBoxClientTable::GetItemList(boxTID);
    // The headings below depend on equal grades standing side by side. The stable sort also keeps
    // the box's own order within a grade.
    std::ranges::stable_sort(results, {}, &ItemRandomBoxClientTableData::Grade);
    std::string text;
    for (size_t i = 0; i < results.size(); ++i) {
        // Grades 1, 1, 2 give a heading, two names parted by a comma, a blank line, then the
        // second heading and its name.
        if (i > 0 && results[i]->Grade == results[i - 1]->Grade) {
            text += ',';
        } else {
            text += Format("{0}●{1}\n", i > 0 ? "\n\n" : "", GetText(Format("ItemGrade_{0}", results[i]->Grade)));
        }
        if (const CompanionTableData* row = FindCompanion(results[i]->RandomItemTableID, isDoll))
            text += row->GetColorName();
    }
    return text;
}

PopupItem::Card FindCard(int32_t tableID, bool isDoll) {
    const CompanionTableData* row = FindCompanion(tableID, isDoll);
    if (!row) return {};
    return {.known = true, .grade = row->Grade, .icon = row->Icon, .colorName = row->GetColorName()};
}

// No value means that the retry row is unknown; a known row whose box lists nothing gives an empty
// text instead.
std::optional<std::string> RetryResults(int32_t retryID, bool isDoll) {
    const RetryTableData* retry = RetryTable::GetProperty(retryID);
    if (!retry) return std::nullopt;
    return PossibleResults(retry->UseItemTableID, isDoll);
}

}  // namespace

VOSK_FEATURE(companions_data) {
    DeclareTable<MagicDollTableData>(registry, {.file = "MagicDollTable", .after = "LevelTable"});
    DeclareTable<TransformTableData>(registry, {.file = "TransformTable", .after = "AchievementTable"});
    DeclareTable<RetryTableData>(registry, {.file = "RetryTable", .after = "ItemEnchantCostTable"});
    registry.AddSetUp([] {
        PopupItem::FindCard.Declare(FindCard);
        PopupItem::PossibleResults.Declare(RetryResults);
    });
}

}  // namespace vosk
