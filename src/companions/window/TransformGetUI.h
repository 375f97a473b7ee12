#pragma once

#include "companions/window/CompanionGetUI.h"

namespace vosk {

class TransformGetUI : public CompanionGetUI {
    VOSK_COMPONENT(TransformGetUI, CompanionGetUI)

public:
    static inline Ref<TransformGetUI> Instance;
};

inline void TransformGetUI::Declare(ClassInfo&) {}

}  // namespace vosk
