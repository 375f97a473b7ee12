#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class KeypadPublic;
class Label;
class ScrollView;
class Sprite;
struct ShopItemData;

/// The box that confirms a purchase of goods, with the count for goods bought in quantity. It repeats the checks
/// that the client can make and sends the purchase; the shop window takes the reply.
class ShopBuyMessageBoxUI : public WindowUI {
    VOSK_COMPONENT(ShopBuyMessageBoxUI, WindowUI)

public:
    static inline Ref<ShopBuyMessageBoxUI> Instance;
    static constexpr int kMaxCount = 100;

    void OnCreate() override;
    void PushMessageBox(const ShopItemData& shopItemData);

    /// Adds to the count and lowers it to what the limit and the purse allow, within 1 to 100.
    void BuyCountPlus(int count);
    /// The keypad's answer: a typed 0 stays 0, and the server's refusal shows.
    void SetBuyCount(int32_t count);
    int BuyCount() const { return _buyCount; }

private:
    /// How much of the row's currency the player holds; nothing for real money and free goods.
    std::optional<int64_t> Held() const;
    void UpdateBuyCountLabel();

    void OnClick_Plus() { BuyCountPlus(1); }
    void OnClick_Minus() { BuyCountPlus(-1); }
    void OnClick_Plus5() { BuyCountPlus(5); }
    void OnClick_Plus10() { BuyCountPlus(10); }
    void OnClick_Reset();
    void OnClick_KeyPad();
    void OnClick_Btn_OK();
    void OnClick_Btn_Cancel() { Hide(); }
    void OnClickDetailInfo();

    const ShopItemData* _shopItemData = nullptr;
    int _buyCount = 1;

    Ref<KeypadPublic> _keyPad;
    Ref<Label> Label_ItemName, Label_Discript, Label_PaymentItemCount, Label_HaveItemCount, Label_BuyCount;
    Ref<Sprite> Sprite_ItemIcon, Sprite_PaymentItem, Sprite_HaveItem;
    Ref<ScrollView> ScrollView_Discript;
    Ref<SceneObject> Obj_NonCashItem, Obj_Count, Obj_CashTip;
};

}  // namespace vosk
