/*
 * Fixes the shared companion-get window to dolls: OnCreate sets `_family` before the base's
 * OnCreate runs, so the base can already read it.
 */
#pragma once

#include "companions/inventory/CompanionFamily.h"
#include "companions/window/CompanionGetUI.h"

namespace vosk {

class MagicDollGetUI : public CompanionGetUI {
    VOSK_COMPONENT(MagicDollGetUI, CompanionGetUI)

public:
    static inline Ref<MagicDollGetUI> Instance;

    void OnCreate() override {
        _family = &kDollFamily;
        CompanionGetUI::OnCreate();
    }
};

inline void MagicDollGetUI::Declare(ClassInfo&) {}

}  // namespace vosk
