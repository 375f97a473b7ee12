#pragma once

#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemSlotUI;
class Label;
class ScrollView;
class Toggle;
struct ItemTableData;

/// One acceptable material, with the player's stock of it.
class ItemSubstituteSlotUI : public Component {
    VOSK_COMPONENT(ItemSubstituteSlotUI, Component)

public:
    void SetSlot(const ItemTableData& data, int idx, std::string_view countText, bool hasRedDot);
    bool IsSelected() const;
    int32_t TableID() const { return _tableID; }
    /// Its position in the list that the pop-up was given.
    int Index() const { return _idx; }

private:
    int32_t _tableID = 0;
    int _idx = 0;
    Ref<Toggle> _selection;
    Ref<ItemSlotUI> _itemSlotUI;
    Ref<Label> Label_ItemName, Label_ItemCount;
    Ref<SceneObject> Sprite_RedDot;
};

/// Lets the player pick one of several acceptable materials.
class PopupItemSubstituteList : public WindowUI {
    VOSK_COMPONENT(PopupItemSubstituteList, WindowUI)

public:
    enum class Type { ItemCollection, ItemCreate, Grace, SKillRankUp };

    static inline Ref<PopupItemSubstituteList> Instance;

    using WindowUI::Show;
    void OnCreate() override;
    void Hide() override;
    /// `maxCount` is the amount that crafting needs.
    void Show(Type type, const std::vector<int32_t>& ItemTID, int64_t maxCount);

    /// Crafting sets this after `Show`; it is told the chosen position.
    std::function<void(uint8_t)> _actionItemCreate;

private:
    std::string CountText(int32_t tableID, int64_t maxCount) const;
    void OnClickConfirm();

    Type _type = Type::ItemCollection;
    RowList<ItemSubstituteSlotUI> _itemList;
    Ref<ScrollView> ScrollView_List;
    Ref<SceneObject> Table_List;
    Ref<ItemSubstituteSlotUI> Res_ItemSubstituteSlot;
};

}  // namespace vosk
