#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemSlotUI;
class MonsterSlotUI;
class DungeonUI : public WindowUI {
    VOSK_COMPONENT(DungeonUI, WindowUI)

public:
    static inline Ref<DungeonUI> Instance;
    /// What a slot of the drop list does while the window is shown.
    static void OnClick_DropItem(ItemSlotUI& slot);
    void Show() override { VOSK_UNBUILT(); }
    void OnClickDropItem(ItemSlotUI& slot) { VOSK_UNBUILT(); }
    void OnClickMonsterInfo(MonsterSlotUI& slot) { VOSK_UNBUILT(); }
};

inline void DungeonUI::Declare(ClassInfo&) {}

}  // namespace vosk
