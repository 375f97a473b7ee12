/*
 * Fixes the shared companion-get window to cards: `_family` is set first, so that the base's
 * OnCreate can already rely on it.
 */
#pragma once

#include "companions/inventory/CompanionFamily.h"
#include "companions/window/CompanionGetUI.h"

namespace vosk {

class TransformGetUI : public CompanionGetUI {
    VOSK_COMPONENT(TransformGetUI, CompanionGetUI)

public:
    static inline Ref<TransformGetUI> Instance;

    void OnCreate() override {
        _family = &kCardFamily;
        CompanionGetUI::OnCreate();
    }
};

inline void TransformGetUI::Declare(ClassInfo&) {}

}  // namespace vosk
