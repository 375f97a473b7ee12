/*
 * Keeps the settings in a sorted map in memory and moves them to and from one text file. The
 * static `Settings` methods share one `Store`, which lives for one run: `Open` replaces its
 * content with what `Parse` finds in the file, the setters mark it as changed, and `Save` rewrites
 * the whole file if it is. `Escape` and `Unescape` keep the blanks and line ends that separate
 * fields and lines out of keys and texts.
 */
#include "platform/Settings.h"

#include <charconv>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/RunState.h"

// The file is a header line, one line `kind key value` per entry, and a closing line that shows it is complete.
// In keys and texts, blanks, control characters and the percent sign are written as %XX.
namespace vosk {
namespace {

constexpr std::string_view kHeader = "vosk-settings 1\n";
constexpr std::string_view kFooter = "end\n";

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// `c` is unsigned so that bytes from 0x80 up, as in UTF-8 text, pass unchanged rather than compare
// as below a blank. "a b%" becomes "a%20b%25".
std::string Escape(std::string_view text) {
    std::string result;
    for (unsigned char c : text) {
        if (c <= ' ' || c == '%') {
            result += fmt::format("%{:02X}", c);
        } else {
            result += static_cast<char>(c);
        }
    }
    return result;
}

template <class T, class... Base>
std::optional<T> ReadNumber(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The number has to fill the whole text, so "12x" and an empty text both give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        // For a `%` at the very end `substr` gives an empty view, which `ReadNumber` refuses.
        const auto byte = ReadNumber<uint8_t>(text.substr(i + 1, 2), 16);
        if (!byte) return std::nullopt;
        result += static_cast<char>(*byte);
        i += 2;
    }
    return result;
}

std::optional<Value> ReadValue(std::string_view kind, std::string_view text) {
    if (kind == "int") return ReadNumber<int>(text);
    if (kind == "float") return ReadNumber<float>(text);
    if (kind == "text") return Unescape(text);
    return std::nullopt;
}

/// Removes and returns what precedes the first `separator`, or everything when there is none.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // The separator goes too, if there is one: "int volume 7" gives "int" and leaves "volume 7".
    // Without one, the length plus 1 exceeds the text, and `min` keeps the removal within it.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

struct Parsed {
    Values values;
    int damagedLines = 0;
};

/// Nothing for a file that is cut short or is no settings file. In a whole file a damaged line is dropped alone.
std::optional<Parsed> Parse(std::string_view text) {
    if (!text.starts_with(kHeader) || !text.ends_with(kFooter)) return std::nullopt;
    text.remove_prefix(kHeader.size());
    text.remove_suffix(kFooter.size());
    Parsed parsed;
    while (!text.empty()) {
        std::string_view line = TakeUntil(text, '\n');
        const std::string_view kind = TakeUntil(line, ' ');
        const auto key = Unescape(TakeUntil(line, ' '));
        const auto value = ReadValue(kind, line);
        if (key && value) {
            // A key that occurs twice keeps its later value.
            parsed.values[*key] = *value;
        } else {
            ++parsed.damagedLines;
        }
    }
    return parsed;
}

// The first word that each overload writes has to be a kind that `ReadValue` knows, or the entry
// would count as damaged when read back.
std::string Describe(int value, std::string_view key) { return fmt::format("int {} {}\n", key, value); }
std::string Describe(float value, std::string_view key) { return fmt::format("float {} {}\n", key, value); }
std::string Describe(const std::string& value, std::string_view key) {
    return fmt::format("text {} {}\n", key, Escape(value));
}

struct Store {
    Values values;
    std::filesystem::path file;
    bool changed = false;

    // `RunState` destroys the store at shutdown, and this writes what is still unsaved.
    ~Store() { Save(); }

    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        // Kinds are not converted: a key set as an int gives null when looked up as a float.
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void Set(std::string_view key, Value value) {
        const auto [entry, added] = values.try_emplace(std::string(key));
        // A new entry starts as the int 0, so without `added` setting a new key to 0 would look
        // like no change and would not be saved. Setting an equal value leaves the file alone.
        changed |= added || entry->second != value;
        entry->second = std::move(value);
    }

    void Save() {
        if (!changed || file.empty()) return;
        std::string text(kHeader);
        for (const auto& entry : values)
            text += std::visit([&](const auto& value) { return Describe(value, Escape(entry.first)); }, entry.second);
        // A failed write leaves `changed` set, so the next `Save` tries again.
        changed = !Files::WriteAtomic(file, text += kFooter, Files::Access::kOwnerOnly);
        if (changed) Debug::LogError("Cannot save the settings to {}", file.string());
    }
};

RunState<Store> g_store;

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) {
    const int* value = g_store->Find<int>(key);
    return value ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const float* value = g_store->Find<float>(key);
    return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = g_store->Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Settings::SetInt(std::string_view key, int value) { g_store->Set(key, value); }
void Settings::SetFloat(std::string_view key, float value) { g_store->Set(key, value); }
void Settings::SetString(std::string_view key, std::string_view value) { g_store->Set(key, std::string(value)); }
bool Settings::HasKey(std::string_view key) { return g_store->values.contains(key); }
void Settings::Delete(std::string_view key) { g_store->changed |= g_store->values.erase(std::string(key)) > 0; }
void Settings::Save() { g_store->Save(); }

void Settings::DeleteAll() {
    g_store->values.clear();
    g_store->changed = true;
}

void Settings::Open(const std::filesystem::path& file) {
    Store& store = *g_store;
    // Whatever was set before is dropped here, unsaved. With no file yet, the store stays empty
    // and writes nothing until something changes.
    store.values.clear();
    store.file = file;
    store.changed = false;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    const std::string aside = file.string() + ".damaged";
    // A file that exists but cannot be read counts as empty, and so is treated like one that is
    // cut short.
    auto parsed = Parse(Files::Read(file).value_or(""));
    if (!parsed) {
        std::filesystem::rename(file, aside, ignored);
        return Debug::LogError("The settings file is damaged and was set aside as {}", aside);
    }
    store.values = std::move(parsed->values);
    if (parsed->damagedLines == 0) return;
    // The rest is sound, and the next save writes it without the damaged lines.
    std::filesystem::copy_file(file, aside, std::filesystem::copy_options::overwrite_existing, ignored);
    store.changed = true;
    Debug::LogError("{} damaged lines of the settings file were dropped; the file was copied to {}",
                    parsed->damagedLines, aside);
}

}  // namespace vosk
