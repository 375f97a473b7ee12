#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vosk {

class ItemSlotUI;
class ClientItemInfo;
struct ExchangeRegistForm;

/// The registration of a bag item on the guild exchange: how many and for what total, with the unit price, the fee
/// and the ruby that the seller may expect. It is the market's registration pop-up with the guild's form.
class GuildDivideRegistWindowUI : public Component {
    VOSK_COMPONENT(GuildDivideRegistWindowUI, Component)

public:
    static inline Ref<GuildDivideRegistWindowUI> Instance;

    /// The rubies that the seller may expect of a total: nine tenths, worked out in single precision as the server
    /// does.
    static int64_t ExpectedProceeds(int64_t totalPrice);
    /// The price for one: the total shared out in whole rubies, or the total itself for fewer than two.
    static int64_t UnitPrice(int64_t totalPrice, int64_t count);
    static ExchangeRegistForm Form();
    /// What a bag slot does on the guild's register tab.
    static void OnClick_DivideInvenItem(ItemSlotUI& slot);

    void OnCreate() override;
    void Show(std::shared_ptr<ClientItemInfo> item);
    void Hide();

private:
    void Recv_S2C_GuildItem_Exchange_SellRegist(uint8_t result);
};

}  // namespace vosk
