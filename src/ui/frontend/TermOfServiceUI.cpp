/*
 * Shows a consent form after an age guide and remembers the answer in a stored setting. Show
 * starts a routine that waits for the guide, then hides the form if the setting is already 1, or
 * else clears it with SetAll(false). Both confirm buttons meet in OnOkButtonClick, which stores
 * the answer before hiding.
 */
#include "ui/frontend/TermOfServiceUI.h"

#include "foundation/tables/InGameSystemMessageTable.h"
#include "platform/Application.h"
#include "ui/frontend/AgeGuide.h"
#include "ui/popups/PopupMessageNormal.h"
#include "widgets/Widget.h"

namespace vosk {

namespace {

constexpr const char* kAcceptedSetting = "AcceptTerms";

}  // namespace

void TermOfServiceUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_AgeGuide, Widget_AgeGuide);
    VOSK_METHODS(OnOkButtonClick, OnAllOkButtonClick, OnClick_Btn_Close);
}

void TermOfServiceUI::Show() {
    SetActive(true);
    // A repeated Show would otherwise leave two introductions running, each about to hide or clear
    // the form.
    StopAllRoutines();
    StartRoutine(Introduce());
}

Routine TermOfServiceUI::Introduce() {
    co_await AgeGuide::Present(Obj_AgeGuide, Widget_AgeGuide);
    _isAcceptTerms = Settings::GetInt(kAcceptedSetting) == 1;
    _isAcceptTerms ? Hide() : SetAll(false);
}

void TermOfServiceUI::OnOkButtonClick() {
    if (!HasRequiredAgreements()) {
        return PopupMessageNormal::Instance->Show(
            {.text = InGameSystemMessageTable::GetPropertyFromLanguage("PleasePolicyAgree")});
    }
    Settings::SetInt(kAcceptedSetting, 1);
    ChosenPush().Store();
    _isAcceptTerms = true;
    Hide();
}

void TermOfServiceUI::OnAllOkButtonClick() {
    SetAll(true);
    // Goes through the single confirm path, so the agreement check still applies.
    OnOkButtonClick();
}

void TermOfServiceUI::OnClick_Btn_Close() {
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .text = InGameSystemMessageTable::GetPropertyFromLanguage("ExitGameQuestion"),
                                        .confirm = Application::Quit});
}

}  // namespace vosk
