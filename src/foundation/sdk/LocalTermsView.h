#pragma once

#include "foundation/sdk/TermsForm.h"

namespace vosk {

class Label;

/// The terms view of the local platform SDK. It covers everything until the terms are accepted.
class LocalTermsView : public TermsForm {
    VOSK_COMPONENT(LocalTermsView, TermsForm)

public:
    void OnCreate() override;

private:
    void Show(const std::string& remark);
    void OnOkButtonClick();
    void OnAllOkButtonClick();

    Ref<Label> _remark;
};

}  // namespace vosk
