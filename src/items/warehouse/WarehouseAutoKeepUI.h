#pragma once

#include "ui/shared/RowList.h"

namespace vosk {

class ItemSlotUI;
class Label;
class Toggle;
class ToggleGroup;
struct WarehouseTableData;

/// One kind of item that can be marked for automatic deposit.
class WarehouseSettingSlotUI : public Component {
    VOSK_COMPONENT(WarehouseSettingSlotUI, Component)

public:
    void Init(const WarehouseTableData& data);
    const WarehouseTableData& Data() const { return *_data; }
    bool IsCheck() const;
    void EnableCheck(bool isCheck);

private:
    const WarehouseTableData* _data = nullptr;
    Ref<ItemSlotUI> _itemSlotUI;
    Ref<Label> label_Name;
    Ref<Toggle> _check;
};

/// The warehouse's view for marking kinds of items. The server keeps the marks, as ids of warehouse-table rows.
class WarehouseAutoKeepUI : public Component {
    VOSK_COMPONENT(WarehouseAutoKeepUI, Component)

public:
    void OnCreate() override;
    void Show();
    void Send_Warehouse_AutoKeep_List();
    /// The item templates of the marks, in their order.
    std::vector<int32_t> MarkedTemplates() const;

private:
    void CreateSlots();
    void ShowMarks();
    bool IsMarked(int32_t rowID) const;
    void OnChangeWarehouseSetting();
    void OnClick_Btn_AutoSettingConfirm();
    void OnClick_Btn_AutoSettingReset();
    void Recv_S2C_Warehouse_AutoKeep_List(std::vector<int32_t> marks);

    std::vector<int32_t> _warehouseAutoKeepItemTIDList;
    RowList<WarehouseSettingSlotUI> _warehouseSettingItemSlotList;
    /// All marks were cleared.
    Event _onReset;

    Ref<ToggleGroup> Toggle_WarehouseSetting;
    Ref<SceneObject> Table_WarehouseSettingItemList;
    Ref<WarehouseSettingSlotUI> Res_SettingSlot;
    Ref<Label> Label_WarehouseInvenSetCount;
};

}  // namespace vosk
