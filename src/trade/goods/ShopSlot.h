#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;
class Sprite;
struct ShopItemData;

/// One goods slot of the shop.
class ShopSlot : public Component {
    VOSK_COMPONENT(ShopSlot, Component)

public:
    void OnEnable() override;
    void OnDisable() override { StopCountdown(); }
    /// Stops the sale countdown until the slot is filled or enabled again.
    void StopCountdown() { _saleEnd.reset(); }
    /// The shop's clock, once a second: shows the time left of a sale that counts down. False when none counts.
    bool TickCountdown();

    void SetInfo(const ShopItemData& info);
    /// Redraws the buy-limit label.
    void UpdateBuyCount();

    /// What the goods contain, when they are sold, how often and to whom, and what their boxes can hold.
    static std::string DetailInfo(const ShopItemData& info);
    /// The description, a rule and the row's own text, as the large pop-up shows them.
    static std::string DetailPage(const ShopItemData& info, std::string_view description);
    /// The row's icon from the shop's atlases.
    static void ShowIcon(Sprite& sprite, const ShopItemData& info);

    const ShopItemData* Data = nullptr;

private:
    /// The sale's end in Unix milliseconds while the countdown runs.
    std::optional<int64_t> _saleEnd;
    /// What the time left reads as, in units of the wording's smallest part; -1 before it is shown.
    int64_t _shownUnit = 0, _shownUnits = -1;

    void StartSaleCountdown();
    void OnSlotClick();
    void OnDetailInfoClick();

    Ref<Label> Label_Name, Label_Price, Label_BuyCount, Label_Mileage, Label_SalesTime, Label_LimitLevel;
    Ref<Sprite> Sprite_Icon, Sprite_IconBG, Sprite_Currency;
    Ref<SceneObject> Obj_Price, Obj_Mileage, Obj_SalesTime, Obj_LimitLevel;
};

}  // namespace vosk
