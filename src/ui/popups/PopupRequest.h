#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vosk {

class ClientItemInfo;

/// What the general pop-up is to ask or tell, by name:
/// `PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm, .text = GetText("Msg_GameExit"), .confirm =
/// Quit});` Texts are shown as given, so callers pass looked-up messages; an empty title or caption shows its default.
/// The texts are views: show the request in the statement that builds it.
struct PopupRequest {
    /// Also the order of the pop-up's content groups.
    enum Kind { kMessage, kConfirm, kPayment, kInput, kItemBuy, kTimer, kItemCollection };
    /// The currency or item template that pays, and how much.
    struct Cost {
        int32_t paymentTID = 0;
        int64_t amount = 0;
    };

    Kind kind = kMessage;
    std::string_view title;
    /// The question or message; over an item to collect, the warning (its default when empty).
    std::string_view text;
    /// The tip of a question or an input, the line under an invitation, the heading over an item to collect.
    std::string_view note;
    /// What an empty input field shows.
    std::string_view placeholder;
    /// The item of a purchase or a collection.
    std::shared_ptr<ClientItemInfo> item;
    /// The price of a payment or a purchase.
    Cost payment;
    /// How long an invitation waits before it cancels itself.
    float seconds = 0;
    std::string_view confirmText;
    /// Every kind but the input.
    std::function<void()> confirm;
    /// The input's confirm, with the typed text.
    std::function<void(const std::string&)> confirmInput;
    std::string_view cancelText;
    /// A question, an input, an invitation or a collection; the others have none.
    std::function<void()> cancel;
    /// The back key leaves the pop-up standing: for a message whose button is the only way on.
    bool keepsBackKey = false;
};

}  // namespace vosk
