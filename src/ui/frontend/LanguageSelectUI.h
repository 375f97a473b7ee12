#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

/// The six game languages. A choice takes effect at the next start.
class LanguageSelectUI : public WindowUI {
    VOSK_COMPONENT(LanguageSelectUI, WindowUI)

private:
    void OnClick_Language(int languageCode);
};

}  // namespace vosk
