/*
 * Gives derived windows the state of a list of check boxes by meaning instead of by position.
 */
#include "foundation/sdk/TermsForm.h"

#include "widgets/Toggle.h"

namespace vosk {

namespace {

// These values index _toggle, so the list must keep this order; at() throws if an entry is absent.
enum Agreement { kTerms, kPrivacy, kPush, kPushAtNight };

}  // namespace

void TermsForm::Declare(ClassInfo& type) { VOSK_FIELDS(_toggle); }

bool TermsForm::HasRequiredAgreements() const { return _toggle.at(kTerms)->Value() && _toggle.at(kPrivacy)->Value(); }

PushSettings TermsForm::ChosenPush() const { return {_toggle.at(kPush)->Value(), _toggle.at(kPushAtNight)->Value()}; }

void TermsForm::SetAll(bool on) {
    for (const Ref<Toggle>& toggle : _toggle) toggle->SetValue(on);
}

void TermsForm::OnChoiceChange(std::function<void()> handler) {
    // Each check box gets its own copy of the handler.
    for (const Ref<Toggle>& toggle : _toggle) toggle->onChange.Add(this, handler);
}

}  // namespace vosk
