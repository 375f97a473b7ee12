#pragma once

#include "ui/shared/RedDotGroup.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemCollection;

/// The item collection window, and the red dots of its tabs.
class ItemCollectionUI : public WindowUI {
    VOSK_COMPONENT(ItemCollectionUI, WindowUI)

public:
    /// A row's `MainTapID` is one more.
    enum Type { None = -1, Grade_1, Grade_2, Grade_3, GemStone, Quest, ETC };
    static constexpr int kTabCount = ETC + 1;

    static inline Ref<ItemCollectionUI> Instance;

    ItemCollectionUI();

    void Show() override { VOSK_UNBUILT(); }
    void Send_C2S_Item_Collection_Substitute(int64_t itemUID) { VOSK_UNBUILT(); }

    /// A tab that does not exist is ignored.
    void ShowRedDot(int tab) { SetRedDot(tab, true); }
    void HideRedDot(int tab) { SetRedDot(tab, false); }
    void SetRedDot(int tab, bool isLit) { _redDots.Set(tab, isLit); }
    bool HasRedDot(Type tab) const { return _redDots.IsLit(tab); }
    /// Brings the HUD's dot up to date.
    void CheckTopTab() const { _redDots.Refresh(); }

    Ref<ItemCollection> _itemCollection;
    /// The inventory has started the late build.
    bool _bLateInit = false;

private:
    /// Feeds the HUD's collection dot.
    RedDotGroup _redDots;
};

}  // namespace vosk
