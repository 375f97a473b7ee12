#pragma once

#include "ui/shared/RedDotGroup.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemCollection;
class ItemCollectionItemSlotUI;
class Sprite;
class Toggle;
struct ItemCollectionTableData;

enum Item_Collection_Regist_Result : int16_t {
    kItem_Collection_Regist_Result_Success,
    kItem_Collection_Regist_Result_AlreadyRegist,
    kItem_Collection_Regist_Result_ItemIsLock,
    kItem_Collection_Regist_Result_ItemIsEquipped,
    kItem_Collection_Regist_Result_InvalidAccess,
};

/// The item collection window, and the red dots of its tabs.
class ItemCollectionUI : public WindowUI {
    VOSK_COMPONENT(ItemCollectionUI, WindowUI)

public:
    /// A row's `MainTapID` is one more.
    enum Type { None = -1, Grade_1, Grade_2, Grade_3, GemStone, Quest, ETC };
    static constexpr int kTabCount = ETC + 1;

    /// The slot that the item panel shows: a collection and a slot number, whichever page shows it.
    struct SelectedSlot {
        int32_t tableID = -1;
        int slotNumber = -1;
        bool IsSet() const { return tableID >= 0; }
    };

    static inline Ref<ItemCollectionUI> Instance;

    ItemCollectionUI();

    void OnCreate() override;
    void Show() override;
    void Hide() override;
    void OnClick_Btn_Close() { Hide(); }
    void OnChange_MainTab() { _tabs.OnChange(); }

    void OnChange_SelectItem(const ItemCollectionItemSlotUI& slot);
    void ClearSelection();
    /// Whether a substitute of the selected slot (an entry after the first) has a fill candidate.
    bool CheckCollectionSubsItemInInven() const;
    void OnClick_Btn_CollectionRegist();
    void OnClick_Btn_ItemSubstitute();
    void OnClick_Btn_ItemExchange();
    void Send_C2S_Item_Collection_Regist();
    void Send_C2S_Item_Collection_Substitute(int64_t itemUID);

    /// The selected slot's collection, or null.
    const ItemCollectionTableData* SelectedRow() const;
    /// The selected slot's templates, main first; empty without a selection.
    const std::vector<int32_t>& SelectedSlotItems() const;

    /// A tab that does not exist is ignored.
    void ShowRedDot(int tab) { SetRedDot(tab, true); }
    void HideRedDot(int tab) { SetRedDot(tab, false); }
    void SetRedDot(int tab, bool isLit);
    bool HasRedDot(Type tab) const { return _redDots.IsLit(tab); }
    /// Brings the HUD's dot up to date.
    void CheckTopTab() const { _redDots.Refresh(); }

    Ref<ItemCollection> _itemCollection;
    /// The inventory has started the late build.
    bool _bLateInit = false;
    Type _currectTab = None;
    /// The next tab change is the first after opening.
    bool isShow = true;
    SelectedSlot _currentSelectItemSlot;
    /// The item of the registration that waits for its reply, or -1.
    int64_t RegistItemUID = -1;
    std::vector<Ref<Toggle>> Toggles_Tab;
    std::vector<Ref<Sprite>> RedDot_Sprite;

private:
    void ShowTab(int tab);
    void SendRegistration(int64_t itemUID);
    void Recv_S2C_Item_Collection_Regist(int16_t result, int32_t tableID, uint8_t collectionInfo);

    /// Feeds the HUD's collection dot.
    RedDotGroup _redDots;
    TabBar _tabs;
};

}  // namespace vosk
