/*
 * Fills one box with either a plain message or the download question and opens it through
 * `ChoiceBox`, which closes it before it runs the choice. The two layouts share the box, so each
 * request shows its own part and hides the other.
 */
#include "ui/popups/MessageBoxUI.h"

#include "foundation/tables/InGameSystemMessageTable.h"
#include "network/ConnectUI.h"
#include "network/Network.h"
#include "platform/Device.h"
#include "widgets/Label.h"

namespace vosk {
namespace {

// While this holds, requests of both kinds return early: a box already showing keeps its text and
// choices, and the new request's methods are not called.
bool IsTakenOver() { return Network::Instance && Network::Instance->_isLoginOtherDevice; }

}  // namespace

void MessageBoxUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_Download, _message, Label_A, Label_B, Label_C, Label_Wifi_On, Label_Wifi_Off);
}

void MessageBoxUI::PushMessageBox(Text text, Component* target, Text method) {
    // No cancel choice, so the cancel button is hidden, and OK has the default caption.
    Push(text, {target, method}, std::nullopt);
}

void MessageBoxUI::PushMessageBox(Text text, Component* target, Text method, Text okText, Component* cancelTarget,
                                  Text cancelMethod, Text cancelText) {
    Push(text, {target, method, okText}, BoxChoice{cancelTarget, cancelMethod, cancelText});
}

void MessageBoxUI::Push(Text text, BoxChoice ok, std::optional<BoxChoice> cancel) {
    if (IsTakenOver()) return;
    Obj_Download->SetActive(false);
    _message->SetActive(true);
    _message->SetText(text);
    if (ConnectUI::Instance) ConnectUI::Instance->Hide();
    Open(std::move(ok), std::move(cancel));
}

void MessageBoxUI::PushMessageBoxDownLoad(Text line1, Text line2, Text line3, Component* target, Text method,
                                          Text okText, Component* cancelTarget, Text cancelMethod, Text cancelText) {
    if (IsTakenOver()) return;
    Obj_Download->SetActive(true);
    _message->SetActive(false);
    Label_A->SetText(line1);
    Label_B->SetText(line2);
    Label_C->SetText(line3);
    Label_Wifi_On->SetText(InGameSystemMessageTable::GetPropertyFromLanguage("PopUp_Guide_DateDownload04"));
    Label_Wifi_Off->SetText(InGameSystemMessageTable::GetPropertyFromLanguage("PopUp_Guide_DateDownload05"));
    Label_Wifi_On->SetActive(Device::IsOnLocalNetwork());
    // The opposite of the other label, so that the player sees the text for the present kind of
    // connection.
    Label_Wifi_Off->SetActive(!Label_Wifi_On->IsActive());
    Open({target, method, okText}, BoxChoice{cancelTarget, cancelMethod, cancelText});
}

}  // namespace vosk
