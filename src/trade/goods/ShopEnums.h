#pragma once

#include "foundation/tables/NamedEnum.h"

namespace vosk {

/// A is the layout with a strip of recommendations, B the one with sub tabs.
VOSK_ENUM(ShopDisplayType, eDisplayType_A, eDisplayType_B);

VOSK_ENUM(ShopItemType, kShop_ItmeTypeNone, kShop_Ruby, kShop_Item, kShop_Package, kShop_MagicDollRandomBox,
          kShop_TransformCardRandomBox, kShop_QuestProgress_Pet, kShop_QuestProgress_Transform, kShop_CharacterSlotOpen,
          kShop_Guild);

/// Diamond is rubies, Purcell gold and Cash real money.
VOSK_ENUM(ShopItemPayType, ePayType_None, ePayType_Diamond, ePayType_Mileage, ePayType_Cash, ePayType_Purcell,
          ePayType_HonorCoin, ePayType_RedDiamond);

VOSK_ENUM(ShopBuyLimitType, kShopBuyLimitType_None, kShopBuyLimitType_CountLimit, kShopBuyLimitType_Daily,
          kShopBuyLimitType_Monthly, kShopBuyLimitType_Weekly, kShopBuyLimitType_Character);

VOSK_ENUM(ShopPopupType, kPopupType_Cash, kPopupType_Goods_Changeable, kPopupType_Goods_Immutable);

VOSK_ENUM(ShopPackageType, kNonePackage, kMonthPackage, kGrowthPackage, kNormalPackage, kGuildPackage);

}  // namespace vosk
