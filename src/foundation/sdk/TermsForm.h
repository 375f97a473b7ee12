#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "foundation/sdk/PushSettings.h"

namespace vosk {

class Toggle;

/// The base of a window that holds the check boxes of TermsChoices.xml.
class TermsForm : public Component {
    VOSK_COMPONENT(TermsForm, Component)

protected:
    /// The terms of service and the privacy policy.
    bool HasRequiredAgreements() const;
    PushSettings ChosenPush() const;
    void SetAll(bool on);
    /// Runs after any check box changes.
    void OnChoiceChange(std::function<void()> handler);

private:
    std::vector<Ref<Toggle>> _toggle;
};

}  // namespace vosk
