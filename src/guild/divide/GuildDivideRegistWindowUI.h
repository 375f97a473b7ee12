#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ClientItemInfo;
class GuildDivideRegistWindowUI : public WindowUI {
    VOSK_COMPONENT(GuildDivideRegistWindowUI, WindowUI)

public:
    static inline Ref<GuildDivideRegistWindowUI> Instance;
    using WindowUI::Show;
    void Show(std::shared_ptr<ClientItemInfo> item) { VOSK_UNBUILT(); }
};

inline void GuildDivideRegistWindowUI::Declare(ClassInfo&) {}

}  // namespace vosk
