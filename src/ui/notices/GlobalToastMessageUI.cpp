/*
 * Shows the server's announcements in a banner that fades in, holds and fades out, and passes the
 * text on through `NoticeShown`.
 */
#include "ui/notices/GlobalToastMessageUI.h"

#include "network/PacketManager.h"
#include "widgets/Label.h"
#include "widgets/Tween.h"
#include "wire/SocialMessages.h"

namespace vosk {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr double kHoldSeconds = 8;

}  // namespace

void GlobalToastMessageUI::Declare(ClassInfo& type) { VOSK_FIELDS(Obj_InGameNotice, Label_InGameNotice); }

void GlobalToastMessageUI::OnCreate() {
    Obj_InGameNotice->SetActive(false);
    VOSK_HANDLE(S2C_InGameNotice);
}

void GlobalToastMessageUI::Recv_S2C_InGameNotice(const std::string& msg) {
    Label_InGameNotice->SetText(msg);
    Obj_InGameNotice->SetActive(true);
    TweenAlpha::Begin(*Obj_InGameNotice, kFadeSeconds, 1);
    NoticeShown(msg);
    // A newer notice restarts the hold: with one at 0 s and another at 5 s, the fade-out begins at
    // 13 s, not at 8.
    _holdTimer.Stop();
    _holdTimer = RunAfter(kHoldSeconds, [this] { TweenAlpha::Begin(*Obj_InGameNotice, kFadeSeconds, 0); });
}

}  // namespace vosk
