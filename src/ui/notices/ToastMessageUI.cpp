#include "ui/notices/ToastMessageUI.h"

#include "engine/text/Format.h"
#include "widgets/TextList.h"

namespace vosk {
namespace {

constexpr std::string_view COLOR = "[f5de36]{0}[-]";
constexpr double kShownSeconds = 2;

}  // namespace

void ToastMessageUI::Declare(ClassInfo& type) { VOSK_FIELDS(ToastMessageList, _banner); }

void WorldToastUI::Declare(ClassInfo&) {}

void ToastMessageUI::OnCreate() { _banner->SetActive(false); }

void ToastMessageUI::AddToastMessage(std::string_view msg) {
    // A refusal repeated while its line is still showing only keeps the line up longer.
    std::string line = Format(COLOR, msg);
    if (std::ranges::find(ToastMessageList->Entries(), line) == ToastMessageList->Entries().end()) {
        ToastMessageList->Add(std::move(line));
    }
    _banner->SetActive(true);
    _toastTimerHandle.Stop();
    _toastTimerHandle = RunAfter(kShownSeconds, [this] {
        _banner->SetActive(false);
        ToastMessageList->Clear();
    });
}

}  // namespace vosk
