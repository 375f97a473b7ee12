#pragma once

#include "foundation/sdk/TermsForm.h"

namespace vosk {

class Widget;

/// The game's own terms window. Nothing opens it: the start-up sequence uses the platform SDK's terms view.
class TermOfServiceUI : public TermsForm {
    VOSK_COMPONENT(TermOfServiceUI, TermsForm)

public:
    static inline Ref<TermOfServiceUI> Instance;

    void OnCreate() override { Hide(); }
    void Show();
    void Hide() { SetActive(false); }
    bool IsAceeptTerm() const { return _isAcceptTerms; }

private:
    Routine Introduce();
    void OnOkButtonClick();
    void OnAllOkButtonClick();
    void OnClick_Btn_Close();

    bool _isAcceptTerms = false;

    Ref<SceneObject> Obj_AgeGuide;
    Ref<Widget> Widget_AgeGuide;
};

}  // namespace vosk
