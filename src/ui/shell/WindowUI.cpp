/*
 * Ties a window's visibility to the window stack: Show activates and pushes it, Hide deactivates
 * and removes it. Without a TopInfoUI the window still shows and hides, but the stack does not
 * know of it.
 */
#include "ui/shell/WindowUI.h"

#include "ui/shell/TopInfoUI.h"

namespace vosk {

void WindowUI::Declare(ClassInfo& type) { VOSK_METHODS(Show, Hide); }

void WindowUI::Show() {
    SetActive(true);
    if (TopInfoUI::Instance) TopInfoUI::Instance->ShowWindow(*this);
}

void WindowUI::Hide() {
    SetActive(false);
    if (TopInfoUI::Instance) TopInfoUI::Instance->HideWindow(*this);
}

void WindowUI::BeginFullScreen() {
    // FullScreenCovers is skipped too when there is no top bar.
    if (!TopInfoUI::Instance) return;
    TopInfoUI::Instance->HideExpInfo();
    TopInfoUI::Instance->DepthCtrl_SubInfo(TopInfoUI::kSubInfoAboveWindows);
    FullScreenCovers();
}

void WindowUI::EndFullScreen() {
    // The depth given to the currency strip is not changed here.
    if (TopInfoUI::Instance) TopInfoUI::Instance->ShowExpInfo();
}

}  // namespace vosk
