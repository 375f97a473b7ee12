/*
 * Decides which items the automatic choice picks, and keeps that decision per character in the
 * settings. Stored values sit under fixed names with the character's UID appended, and a separate
 * marker key tells a confirmed filter from none. Store writes the marker with the values; Load
 * looks for the marker first and falls back to the default without it.
 */
#include "upgrades/dissolve/AutoDissolutionFilter.h"

#include <fmt/format.h>

#include "items/data/ItemTable.h"
#include "platform/Settings.h"

namespace vosk {
namespace {

constexpr std::string_view kSavedKey = "DissolveAutoSetting";
// These spellings are part of the stored keys: changing one would orphan what characters have
// already saved under it.
constexpr std::string_view kGradeKeys[AutoDissolutionFilter::kGradeCount] = {
    "DissolveAutoSettingGradeComman", "DissolveAutoSettingGradeUnComman",  "DissolveAutoSettingGradeRare",
    "DissolveAutoSettingGradeHero",   "DissolveAutoSettingGradeLegendary", "DissolveAutoSettingGradeMyth",
};
constexpr std::string_view kBoundKeys[2] = {"DissolveAutoSettingEnchantValueMin", "DissolveAutoSettingEnchantValueMax"};

std::string KeyOf(std::string_view name, int64_t characterUID) { return fmt::format("{}{}", name, characterUID); }

}  // namespace

AutoDissolutionFilter AutoDissolutionFilter::Default() {
    AutoDissolutionFilter filter;
    filter._isGrade.fill(true);
    return filter;
}

bool AutoDissolutionFilter::TakesAnyGrade() const {
    for (const bool isTaken : _isGrade) {
        if (isTaken) return true;
    }
    return false;
}

bool AutoDissolutionFilter::Takes(const ItemTableData& data) const {
    // The range test must come before the index, or grade 0 or 7 would read outside the array.
    // Both enchant bounds are inclusive: with 3 and 7, levels 3 and 7 pass while 2 and 8 fail.
    if (data.Grade < 1 || data.Grade > kGradeCount || !_isGrade[data.Grade - 1]) return false;
    const int32_t low = _isEnchantValue[0], high = _isEnchantValue[1];
    if (low != kNoBound && data.Enchant < low) return false;
    return high == kNoBound || data.Enchant <= high;
}

bool AutoDissolutionFilter::IsSaved(int64_t characterUID) { return Settings::HasKey(KeyOf(kSavedKey, characterUID)); }

AutoDissolutionFilter AutoDissolutionFilter::Load(int64_t characterUID) {
    if (!IsSaved(characterUID)) return Default();
    AutoDissolutionFilter filter;
    for (int g = 0; g < kGradeCount; ++g)
        filter._isGrade[g] = Settings::GetInt(KeyOf(kGradeKeys[g], characterUID)) == 1;
    for (int b = 0; b < 2; ++b)
        filter._isEnchantValue[b] = Settings::GetInt(KeyOf(kBoundKeys[b], characterUID), kNoBound);
    return filter;
}

void AutoDissolutionFilter::Store(int64_t characterUID) const {
    Settings::SetInt(KeyOf(kSavedKey, characterUID), 1);
    for (int g = 0; g < kGradeCount; ++g) Settings::SetInt(KeyOf(kGradeKeys[g], characterUID), _isGrade[g] ? 1 : 0);
    for (int b = 0; b < 2; ++b) Settings::SetInt(KeyOf(kBoundKeys[b], characterUID), _isEnchantValue[b]);
    Settings::Save();
}

}  // namespace vosk
