/*
 * Passes texts to the toast line or the world toast, and finds the message key for a reply's
 * result code.
 */
#include "ui/shared/Messages.h"

#include "ui/notices/ToastMessageUI.h"

namespace vosk {

void ToastText(std::string_view text) {
    if (ToastMessageUI::Instance) ToastMessageUI::Instance->AddToastMessage(text);
}

void WorldToast(std::string_view key) {
    // Without the interface the news is dropped, not queued.
    if (WorldToastUI::Instance) WorldToastUI::Instance->AddToastMessage(GetText(key));
}

std::string_view ResultKey(std::span<const ResultText> texts, int result, std::string_view fallback) {
    // The first entry wins if a code is listed twice.
    for (const ResultText& text : texts) {
        if (text.code == result) return text.key;
    }
    return fallback;
}

bool ToastResult(std::span<const ResultText> texts, int result, std::string_view fallback) {
    const std::string_view key = ResultKey(texts, result, fallback);
    // A code listed with an empty key stays silent even when there is a fallback.
    if (!key.empty()) Toast(key);
    return !key.empty();
}

}  // namespace vosk
