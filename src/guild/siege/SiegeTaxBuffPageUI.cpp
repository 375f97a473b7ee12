#include "guild/siege/SiegeTaxBuffPageUI.h"

namespace vosk {

void SiegeTaxBuffPageUI::Declare(ClassInfo&) {}

void SiegeTaxBuffPageUI::Show() {
    SetActive(true);
    VOSK_UNBUILT();
}

void SiegeTaxBuffPageUI::Hide() { SetActive(false); }

void SiegeTaxBuffPageUI::SiegeTimeSetting(int64_t) { VOSK_UNBUILT(); }

}  // namespace vosk
