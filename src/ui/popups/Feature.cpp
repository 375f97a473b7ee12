#include "engine/scene/Registry.h"
#include "ui/popups/InputMessageBoxUI.h"
#include "ui/popups/MessageBoxUI.h"
#include "ui/popups/PaymentMessageUI.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"

namespace vosk {

VOSK_FEATURE(ui_popups) {
    registry.Add<BoxButtons, InputMessageBoxUI, ItemBuyMessageBoxUI, MessageBoxUI, PaymentMessageUI, PopupMessageLarge,
                 PopupMessageNormal>();
}

}  // namespace vosk
