#pragma once

#include <span>

#include "foundation/tables/InGameMessageTable.h"

namespace vosk {

/// The interface text of a message key, with its placeholders filled.
template <class... Args>
decltype(auto) GetText(std::string_view key, const Args&... args) {
    return InGameMessageTable::GetText(key, args...);
}

/// Shows a finished text on the toast line, if the interface exists.
void ToastText(std::string_view text);

/// Shows the text of a message key on the toast line.
template <class... Args>
void Toast(std::string_view key, const Args&... args) {
    ToastText(GetText(key, args...));
}

/// Shows the text of a message key as news of the world, under the windows.
void WorldToast(std::string_view key);

/// The message of one result code of a reply. A feature lists those of each reply in a constant array.
struct ResultText {
    template <class Code>
    constexpr ResultText(Code code, std::string_view key) : code(static_cast<int>(code)), key(key) {}

    int code;
    std::string_view key;
};

/// The key for a result; `fallback` when the list has none.
std::string_view ResultKey(std::span<const ResultText> texts, int result, std::string_view fallback = {});

/// Toasts the text for a result. False, and nothing shown, when there is neither a key nor a fallback.
bool ToastResult(std::span<const ResultText> texts, int result, std::string_view fallback = {});

}  // namespace vosk
