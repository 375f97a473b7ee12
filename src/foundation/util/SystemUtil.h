#pragma once

#include <bit>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/text/Dates.h"
#include "platform/Random.h"
#include "wire/Packed.h"

namespace vosk {

class Button;
class SceneObject;

/// Helpers that nearly every feature uses.
class SystemUtil {
public:
    /// Enables a button, or disables it and dims its sprites and labels. Objects named "Selected" and
    /// "Label_SlotAction" keep their colour.
    static void SetButtonEnable(Ref<Button> button, bool enableFlag);
    /// The same with the sprites in grey mode, and every label dimmed.
    static void SetButtonGrayEnable(Ref<Button> button, bool enableFlag);

    /// The first object of that name, depth first, `cur` included.
    static Ref<SceneObject> FindChild(Ref<SceneObject> cur, std::string_view name);
    static Ref<SceneObject> GetChildObjectByName(Ref<SceneObject> parent, std::string_view name);
    static void SetActiveRecursively(Ref<SceneObject> root, bool active);
    static void SetLayer(Ref<SceneObject> root, int layer);

    /// The two largest units; seconds alone up to a minute.
    static std::string TimeString(double seconds);
    /// The seconds within which `TimeString` of a whole number of seconds, counted from a multiple of them, reads the
    /// same: an hour while it shows days, a minute while it shows hours, else one.
    static int64_t TimeStringUnit(int64_t seconds);
    /// Those of days, hours, minutes and seconds that are above zero.
    static std::string TimeStringParse(double seconds);
    /// The same without minutes and seconds from one day on.
    static std::string TimeStringParseForSiege(double seconds);
    /// `TimeStringParse` with tenths of a second.
    static std::string TimeMilliSecondsStringParse(double milliseconds);
    /// "hh:mm" from one hour on, else "mm:ss".
    static std::string TimeStringColon(double seconds);

    /// The origin of the servers' timestamps, in local time.
    static DateTime GetDefaultTime() { return DateTime::Local(0); }
    /// A timestamp in local time, by a `DateTime::ToString` pattern or else by the message "TradeTimeSpan".
    static std::string DateTimeString(int64_t seconds, std::optional<std::string_view> format = {});
    static std::string DateTimeMilliSecondsString(int64_t milliseconds, std::optional<std::string_view> format = {});

    static bool IsYes(std::string_view text) { return text.find('Y') != text.npos; }
    /// Whether any character lies beyond Latin-1.
    static bool ContainsUnicodeCharacter(std::string_view text);

    /// Base64 of the text in the named encoding, and back. What is not Base64 decodes to the empty text.
    static std::string Base64Encode(std::string_view text, const std::string& encoding = "euc-kr");
    static std::string Base64Decode(std::string_view text, const std::string& encoding = "euc-kr");
    static std::string EncodeTo64(std::string_view text) { return Base64Encode(text, "ascii"); }
    static std::string DecodeFrom64(std::string_view text) { return Base64Decode(text, "ascii"); }

    static uint32_t EncodeFloat(float value) { return std::bit_cast<uint32_t>(value); }
    static float DecodeFloat(uint32_t bits) { return std::bit_cast<float>(bits); }

    template <WireRecord T>
    static std::vector<uint8_t> ClassToByteArray(const T& record) {
        return ToPackedBytes(record);
    }

    template <WireNumber T>
    static std::vector<uint8_t> StructToByteArray(T value) {
        return ToPackedBytes(value);
    }

    /// As many random swaps as the list or array has elements.
    template <class List>
    static void ShuffleList(List& list) {
        const auto count = static_cast<int>(std::size(list));
        for (int round = 0; round < count; ++round) {
            const int i = Random::Range(0, count);
            const int j = Random::Range(0, count);
            std::swap(list[i], list[j]);
        }
    }
};

}  // namespace vosk
