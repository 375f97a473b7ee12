#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

/// The party's settings: a new master, the loot rule and the experience bonus.
class PartySettingUI : public WindowUI {
    VOSK_COMPONENT(PartySettingUI, WindowUI)

public:
    void OnCreate() override { SetActive(false); }
    void Show() override { VOSK_UNBUILT(); }
};

inline void PartySettingUI::Declare(ClassInfo&) {}

}  // namespace vosk
