#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemSlotUI;
class ClientItemInfo;
class GuildDivideRegistWindowUI : public WindowUI {
    VOSK_COMPONENT(GuildDivideRegistWindowUI, WindowUI)

public:
    static inline Ref<GuildDivideRegistWindowUI> Instance;
    /// What a bag slot does on the guild's sharing page.
    static void OnClick_DivideInvenItem(ItemSlotUI& slot);
    using WindowUI::Show;
    void Show(std::shared_ptr<ClientItemInfo> item) { VOSK_UNBUILT(); }
};

inline void GuildDivideRegistWindowUI::Declare(ClassInfo&) {}

}  // namespace vosk
