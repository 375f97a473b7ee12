/*
 * Supplies what the typed settings share: the names of the options, the slot prefix of the game
 * keys and the comma-separated form of arrays.
 */
#include "foundation/storage/SaveTypes.h"

#include "engine/text/Utf.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

constexpr std::string_view kSlotSetting = "SaveSlot";
// In the order of `eSystemOption`, whose value is the index; an option without a name makes `at`
// throw.
constexpr std::array kOptionNames = {"SoundOn", "TestOptionDisable", "SelectedControl", "BgmOn", "LangCode"};

RunState<std::string> g_slotName;

}  // namespace

SaveKey::SaveKey(eSystemOption option) : text(kOptionNames.at(static_cast<size_t>(option))) {}

// Slot 2 gives the prefix "2_", so the key "BgmOn" becomes "2_BgmOn".
void SlotScope::SetSlot(int slot) { *g_slotName = fmt::format("{}_", slot); }

// Stores the number only; the prefix in use changes through `SetSlot`.
void SlotScope::SaveSlot(int slot) { Settings::SetInt(kSlotSetting, slot); }

void SlotScope::LoadSlot() { SetSlot(Settings::GetInt(kSlotSetting)); }

const std::string& SlotScope::SlotName() { return *g_slotName; }

std::vector<int> SplitStoredNumbers(std::string_view text) {
    std::vector<int> numbers;
    if (text.empty()) return numbers;
    // "1,x,3" gives 1, 0, 3, so later elements keep their positions.
    for (const std::string& part : Split(text, ',')) numbers.push_back(ParseInt(part).value_or(0));
    return numbers;
}

std::string JoinStoredNumbers(std::span<const int> numbers) { return fmt::to_string(fmt::join(numbers, ",")); }

}  // namespace vosk
