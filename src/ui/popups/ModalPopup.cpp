/*
 * Swaps one request for the next in the same pop-up: it ends old routines, shows one content group
 * and stores the actions its buttons will run.
 */
#include "ui/popups/ModalPopup.h"

#include "foundation/tables/InGameSystemMessageTable.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"

namespace vosk {

void ModalPopup::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_Type, Obj_BtnClose, Lab_Title);
    VOSK_METHODS(OnClickConfirm, OnClickCancel, OnClickClose);
}

void ModalPopup::Open(int kind, std::string_view title, bool hasCloseButton, Action confirm, Action cancel) {
    // Comes first, or a countdown left from the last request would later cancel this one.
    StopAllRoutines();
    SetActive(true);
    for (int i = 0; i < std::ssize(Obj_Type); ++i) Obj_Type[i]->SetActive(i == kind);
    Obj_BtnClose->SetActive(hasCloseButton);
    Lab_Title->SetText(title.empty() ? GetText("Msg_Empty_Title") : title);
    _actionConfirm = std::move(confirm);
    _actionCancel = std::move(cancel);
}

// Works on its own copy, since the action may call Open, which overwrites the stored actions while
// it runs.
void ModalPopup::HideAndRun(Action action) {
    Hide();
    if (action) action();
}

std::string_view ConfirmCaption(std::string_view given) {
    return given.empty() ? InGameSystemMessageTable::GetPropertyFromLanguage("MessageBox_OK") : given;
}

std::string_view CancelCaption(std::string_view given) {
    return given.empty() ? InGameSystemMessageTable::GetPropertyFromLanguage("MessageBox_Cancel") : given;
}

}  // namespace vosk
