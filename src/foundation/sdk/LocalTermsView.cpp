/*
 * Hides itself on creation and hands the local platform SDK a callback that shows it with a
 * remark. OK either shows it again with a request to agree or hides it and passes the push choices
 * to AcceptTerms.
 */
#include "foundation/sdk/LocalTermsView.h"

#include "foundation/tables/InGameSystemMessageTable.h"
#include "platform/LocalPlatformSdk.h"
#include "widgets/Label.h"

namespace vosk {

void LocalTermsView::Declare(ClassInfo& type) {
    VOSK_FIELDS(_remark);
    VOSK_METHODS(OnOkButtonClick, OnAllOkButtonClick);
}

void LocalTermsView::OnCreate() {
    SetActive(false);
    LocalPlatformSdk::Instance().termsView = [self = Ref(this)](const std::string& remark) { self->Show(remark); };
    // The request to accept goes once both are ticked.
    OnChoiceChange([this] {
        if (HasRequiredAgreements()) _remark->SetText("");
    });
}

void LocalTermsView::Show(const std::string& remark) {
    _remark->SetText(remark);
    SetActive(true);
}

void LocalTermsView::OnOkButtonClick() {
    if (!HasRequiredAgreements()) return Show(InGameSystemMessageTable::GetPropertyFromLanguage("PleasePolicyAgree"));
    const auto [day, night] = ChosenPush();
    SetActive(false);
    // The first value is the overall push switch: night alone gives {true, false, true}.
    LocalPlatformSdk::Instance().AcceptTerms({day || night, day, night});
}

void LocalTermsView::OnAllOkButtonClick() {
    // Ticking everything first lets the check in OnOkButtonClick pass.
    SetAll(true);
    OnOkButtonClick();
}

}  // namespace vosk
