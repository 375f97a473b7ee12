#pragma once

#include "ui/shared/RowList.h"
#include "wire/ShopAutoBuyInfo.h"

namespace vosk {

class ItemSlotUI;
class Label;
class ScrollView;
class Slider;
struct NPCShopTableData;

/// One shop line's amount to keep, set with a slider or typed.
class NPCAutoPurchaseSlotUI : public Component {
    VOSK_COMPONENT(NPCAutoPurchaseSlotUI, Component)

public:
    /// `count` is the saved amount, 0 without one.
    void Set(const NPCShopTableData& line, int32_t count);
    /// Typed amounts may pass the line's most; the slider then stands at its end.
    void OnInputValue(int32_t value);
    const NPCShopTableData& Line() const { return *_line; }

    int32_t Count = 0;

private:
    void UpdateCount();
    void OnclickLabel();

    const NPCShopTableData* _line = nullptr;
    Ref<ItemSlotUI> _itemSlot;
    Ref<Label> Label_Name, Label_Count;
    Ref<Slider> _slider;
};

/// The shop's panel of amounts to keep, which the server stores per character, and the order it fills from them.
class NPCShopAutoBuyUI : public Component {
    VOSK_COMPONENT(NPCShopAutoBuyUI, Component)

public:
    static inline Ref<NPCShopAutoBuyUI> Instance;

    void OnCreate() override;
    /// Tops the shop's order up to the saved amounts.
    void FillBuyList();
    /// Opens the panel once the amounts have come.
    void ShowSettings();
    /// Leaves the panel; what was moved but not saved is dropped.
    void CloseSettings();
    /// Forgets the amounts, for the next opening of a shop.
    void ClearSettings();
    /// Buys what is missing at once, without the order.
    void Send_C2S_NPCShop_AutoBuy();

    bool IsReceived() const { return _isReceived; }
    /// Every shop's, in the order they were added.
    const std::vector<ShopAutoBuyInfo>& Settings() const { return _settings; }

private:
    /// How many of the setting's line to buy for this shop; 0 when none.
    int64_t Missing(int32_t lineID, int32_t count) const;
    void BuildRows();
    void OnClick_AutoSetting();
    void OnClick_BtnAutoReset();
    void Recv_S2C_NPCShop_AutoBuy_List(const std::vector<ShopAutoBuyInfo>& shopAutoBuyInfoList);

    ShopAutoBuyInfo* Find(int32_t lineID);

    std::vector<ShopAutoBuyInfo> _settings;
    bool _isReceived = false;
    RowList<NPCAutoPurchaseSlotUI> _rows;

    Ref<ScrollView> _settingScrollView;
    Ref<SceneObject> _settingTable;
    Ref<NPCAutoPurchaseSlotUI> Res_SettingSlot;
};

}  // namespace vosk
