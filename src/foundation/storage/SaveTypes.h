#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Settings.h"

// Typed access to one stored setting. The "System" classes use their key as it is; the "Game" classes put the save
// slot before it. None of them saves the store.
namespace vosk {

enum class eSystemOption { SoundOn, TestOptionDisable, SelectedControl, BgmOn, LangCode };

/// A key, given as a text, a number or an option.
struct SaveKey {
    SaveKey(const char* name) : text(name) {}
    SaveKey(std::string name) : text(std::move(name)) {}
    SaveKey(std::integral auto number) : text(std::to_string(number)) {}
    SaveKey(eSystemOption option);

    std::string text;
};

struct SystemScope {
    static std::string FullKey(const SaveKey& key) { return key.text; }
};

struct SlotScope {
    static std::string FullKey(const SaveKey& key) { return SlotKey(key.text); }

    /// Objects made earlier keep their key. Until the first call there is no prefix.
    static void SetSlot(int slot);
    static void SaveSlot(int slot);
    static void LoadSlot();
    static const std::string& SlotName();
    static std::string SlotKey(std::string_view name) { return SlotName() + std::string(name); }
};

template <class Scope>
class SaveType : public Scope {
public:
    explicit SaveType(const SaveKey& key) : _key(Scope::FullKey(key)) {}

    bool IsExist() const { return Settings::HasKey(_key); }
    void Delete() const { Settings::Delete(_key); }

    static bool CheckExist(const SaveKey& key) { return SaveType(key).IsExist(); }
    static void Create(const SaveKey& key) { Settings::SetInt(Scope::FullKey(key), 1); }
    static void DeleteDirect(const SaveKey& key) { SaveType(key).Delete(); }

protected:
    /// An array is stored as decimal numbers joined by commas. An empty text has no elements; a bad part reads as 0.
    template <class T>
    T Read() const;
    template <class T>
    void Write(const T& value) const;

private:
    std::string _key;
};

std::vector<int> SplitStoredNumbers(std::string_view text);
std::string JoinStoredNumbers(std::span<const int> numbers);

template <class Scope>
template <class T>
T SaveType<Scope>::Read() const {
    if constexpr (std::same_as<T, int>) {
        return Settings::GetInt(_key);
    } else if constexpr (std::same_as<T, float>) {
        return Settings::GetFloat(_key);
    } else if constexpr (std::same_as<T, std::string>) {
        return Settings::GetString(_key);
    } else {
        const std::vector<int> numbers = SplitStoredNumbers(Settings::GetString(_key));
        return T(numbers.begin(), numbers.end());
    }
}

template <class Scope>
template <class T>
void SaveType<Scope>::Write(const T& value) const {
    if constexpr (std::same_as<T, int>) {
        Settings::SetInt(_key, value);
    } else if constexpr (std::same_as<T, float>) {
        Settings::SetFloat(_key, value);
    } else if constexpr (std::same_as<T, std::string>) {
        Settings::SetString(_key, value);
    } else {
        Settings::SetString(_key, JoinStoredNumbers(std::vector<int>(value.begin(), value.end())));
    }
}

template <class Scope, class T>
class SaveValue : public SaveType<Scope> {
public:
    using SaveType<Scope>::SaveType;

    T Get() const { return this->template Read<T>(); }
    void Set(const T& value) const { this->Write(value); }

    /// Fills `elements` from its start with as many as are stored and fit.
    template <class Array>
    void Get(Array& elements) const {
        const T stored = Get();
        for (size_t i = 0; i < stored.size() && i < std::size(elements); ++i) elements[i] = stored[i];
    }

    static T GetDirect(const SaveKey& key) { return SaveValue(key).Get(); }
    static void SetDirect(const SaveKey& key, const T& value) { SaveValue(key).Set(value); }
};

using SystemSaveType = SaveType<SystemScope>;
using SystemSaveInt = SaveValue<SystemScope, int>;
using SystemSaveFloat = SaveValue<SystemScope, float>;
using SystemSaveString = SaveValue<SystemScope, std::string>;
using SystemSaveIntArray = SaveValue<SystemScope, std::vector<int>>;

using GameSaveType = SaveType<SlotScope>;
using GameSaveInt = SaveValue<SlotScope, int>;
using GameSaveFloat = SaveValue<SlotScope, float>;
using GameSaveString = SaveValue<SlotScope, std::string>;
using GameSaveIntArray = SaveValue<SlotScope, std::vector<int>>;
using GameSaveCharArray = SaveValue<SlotScope, std::u16string>;

}  // namespace vosk
