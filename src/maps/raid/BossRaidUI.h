#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

struct BossRaidTableData;
class BossRaidUI : public WindowUI {
    VOSK_COMPONENT(BossRaidUI, WindowUI)

public:
    static inline Ref<BossRaidUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
    const BossRaidTableData* SelectedRaid() const {
        VOSK_UNBUILT();
        return {};
    }
};

inline void BossRaidUI::Declare(ClassInfo&) {}

}  // namespace vosk
