/*
 * Asks for confirmation when a language is tapped and, on a yes, hands its code to MainUI.
 */
#include "ui/frontend/LanguageSelectUI.h"

#include "ui/hud/MainUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"

namespace vosk {

void LanguageSelectUI::Declare(ClassInfo& type) { VOSK_METHODS(OnClick_Language); }

void LanguageSelectUI::OnClick_Language(int languageCode) {
    // The confirm handler calls MainUI, so without one the question is not asked.
    if (!MainUI::Instance) return;
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kConfirm,
         .text = GetText("NoticeMessage_Language_ChangeReStart"),
         .confirm = [languageCode] { MainUI::Instance->LanguageSettingExitGame(languageCode); }});
}

}  // namespace vosk
