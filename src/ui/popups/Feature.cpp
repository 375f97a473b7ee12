/*
 * Registers the message boxes and, in a set-up step, ties them to the back key and to the hooks
 * through which the resource and SDK managers ask the player something. The managers hand over a
 * component with a method name, or a function, to be called for the answer.
 */
#include "engine/scene/Registry.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "ui/popups/InputMessageBoxUI.h"
#include "ui/popups/MessageBoxUI.h"
#include "ui/popups/PaymentMessageUI.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shell/WindowStack.h"

namespace vosk {

VOSK_FEATURE(ui_popups) {
    registry.Add<BoxButtons, InputMessageBoxUI, ItemBuyMessageBoxUI, MessageBoxUI, PaymentMessageUI, PopupMessageLarge,
                 PopupMessageNormal>();
    // The boxes close before any window, with no callback, unless the general pop-up's request keeps the key; the
    // mission notice (30) and the enchant result (60) sit among them.
    registry.AddSetUp([] {
        BackKey::Declare(BackRank::kPopUp, 10, [] {
            // A hidden pop-up passes, which leaves the key to the others; a visible one decides
            // for itself.
            return BackKey::IsVisible<PopupMessageNormal>() ? PopupMessageNormal::Instance->AnswerBackKey()
                                                            : BackAnswer::kPass;
        });
        BackKey::Declare(BackRank::kPopUp, 20, BackKey::CloseWhenVisible<PopupMessageLarge>);
        BackKey::Declare(BackRank::kPopUp, 40, BackKey::CloseWhenVisible<MessageBoxUI>);
        BackKey::Declare(BackRank::kPopUp, 50, BackKey::CloseWhenVisible<PaymentMessageUI>);
        // `key` is looked up in the language table, and the box shows OK alone. Without a box the
        // request is dropped and `method` is not called.
        ResourceManager::AskRetry.Declare([](std::string_view key, Component* target, const std::string& method) {
            if (!MessageBoxUI::Instance) return;
            MessageBoxUI::Instance->PushMessageBox(InGameSystemMessageTable::GetPropertyFromLanguage(key), target,
                                                   method);
        });
        using Text = MessageBoxUI::Text;
        // Here the texts arrive ready to show, and cancelling has a target and a method of its
        // own.
        ResourceManager::AskDownload.Declare([](Text line1, Text line2, Text line3, Component* target, Text method,
                                                Text okText, Component* cancelTarget, Text cancelMethod,
                                                Text cancelText) {
            MessageBoxUI::Instance->PushMessageBoxDownLoad(line1, line2, line3, target, method, okText, cancelTarget,
                                                           cancelMethod, cancelText);
        });
        PlatformSdkManager::ShowBox.Declare(
            [](std::string_view title, std::string_view text, std::function<void()> confirm) {
                // Without the pop-up, `confirm` is dropped and not called.
                if (PopupMessageNormal::Instance)
                    PopupMessageNormal::Instance->Show({.title = title, .text = text, .confirm = std::move(confirm)});
            });
    });
}

}  // namespace vosk
