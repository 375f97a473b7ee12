#include "ui/frontend/NickNameMakeUI.h"

#include "engine/text/Utf.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "ui/frontend/Nickname.h"
#include "ui/popups/PopupMessageNormal.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"

namespace vosk {

namespace {

constexpr std::string_view kReservedWords[] = {"GM",     "ADMIN",   "MASTER",   "MANAGER", "STAFF", "SYSTEM",
                                               "NOTICE", "SUPPORT", "OPERATOR", "VOSK",    "운영자"};

bool IsReserved(std::string_view nickname) {
    const std::string upper = ToUpper(nickname);
    return std::ranges::any_of(kReservedWords, [&](std::string_view word) { return upper.find(word) != upper.npos; });
}

}  // namespace

void NickNameMakeUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_nicknameInput, Btn_Ok);
    VOSK_METHODS(OnOkButtonClick);
}

// A refused name, or a question closed without a yes, lets the player try again.
void NickNameMakeUI::OnUpdate() {
    if (!Btn_Ok->IsEnabled() && !PopupMessageNormal::Instance->IsActive()) Btn_Ok->SetEnabled(true);
}

// Each outcome is a modal pop-up. The protocol has no message for the name, so a yes only closes the window.
void NickNameMakeUI::OnOkButtonClick() {
    using System = InGameSystemMessageTable;
    Btn_Ok->SetEnabled(false);
    PopupMessageNormal& popup = *PopupMessageNormal::Instance;
    const std::string& nickname = _nicknameInput->Text();
    if (Utf16Length(nickname) > kMaxNicknameLength) {
        popup.Show({.text = System::GetPropertyFromLanguage("MakeNickNameResult.eBadNickName")});
    } else if (IsReserved(nickname)) {
        popup.Show({.text = System::GetPropertyFromLanguage("SlangTextCheck", "")});
    } else {
        popup.Show({.kind = PopupRequest::kConfirm,
                    .text = System::GetPropertyFromLanguage("MakeNicknameQuestion", nickname),
                    .confirm = [this] { SetActive(false); }});
    }
}

}  // namespace vosk
