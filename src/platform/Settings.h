#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vosk {

/// The stored settings: integers, floats and texts by key. A key that is absent, or holds another kind, reads as the
/// fallback. Changes reach the disk on `Save` and at shutdown; before `Open` they live in memory only.
class Settings {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();
    static void Save();

    /// Reads `file` and saves to it from now on. One that is cut short is reported and renamed to "<file>.damaged";
    /// damaged lines in a whole one are reported and dropped alone, leaving a copy of the file under that name.
    static void Open(const std::filesystem::path& file);
};

}  // namespace vosk
