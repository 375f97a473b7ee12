/*
 * Names the kinds, subtypes and equipment slots that item rows and records are sorted by. Members
 * without a number count on from the one before, so inserting one shifts those after it up to the
 * next explicit number. `ItemTableData` tests subtypes by range, which makes their order matter:
 * weapons lie strictly between 100 and `kWeaponTypeEnd`, here 106, and the gems must stay together
 * from amber to emerald.
 */
#pragma once

#include "foundation/tables/NamedEnum.h"

namespace vosk {

// A value-initialised field holds 0, which is `kEtc` and not `kItemTypeNone`.
VOSK_ENUM(ItemTypeEnum, kItemTypeNone = -1, kEtc, kUseItem, kEquipItem);

// The default of 0 is no blessing; the other two each put their own word before an item's name.
VOSK_ENUM(BlessTypeEnum, kBlessType_None, kBlessType_Bless, kBlessType_Curse);

// `ClientItemInfo::GetName` writes an attribute prefix for every value except
// `kAttributeTypeEnum_None`, which is 0.
VOSK_ENUM(AttributeTypeEnum, kAttributeTypeEnum_None, kAttributeTypeEnum_Water, kAttributeTypeEnum_Fire,
          kAttributeTypeEnum_Earth, kAttributeTypeEnum_Wind);

/// The `...Start` and `...End` members only mark ranges.
VOSK_ENUM(ItemSubTypeEnum, kItemSubTypeNone = -1, kWeaponTypeStart = 100, kWeapon_Dagger, kWeapon_OneHandSword,
          kWeapon_TwoHandSword, kWeapon_Bow, kWeapon_Wand, kWeaponTypeEnd, kArmorTypeStart = 200, kHelm, kArmor, kCloak,
          kGlove, kBoots, kTshirt, kSubEquipment, kArmorTypeEnd, kAccessoryTypeStart = 300, kBelt, kNecklace, kEarring,
          kRing, kPendant, kRunes, kGem_Amber, kGem_Onyx, kGem_Garnet, kGem_Zircon, kGem_Iolite, kGem_Emerald,
          kBracelet, kAnklet, kPanel, kAccessoryTypeEnd, kArrow = 350, kEquipTypeMax, kItemSubType_MagicDoll = 400,
          kItemSubType_Transform = 500, kUseItemStart = 3000, kItem_EnchantStone, kItemSubType_MagicBook,
          kItemSubType_KnightSkillBook, kItem_Potion, kItem_SpeedPotion, kItemSubType_RandomBox, kItemSubType_ItemBox,
          kItemSubType_Teleport, kItemSubType_ElfSkillBook, kItemSubType_TransformScroll, kItem_OptionResetScroll,
          kItem_GemEnchantScroll, kItem_AttributeChange, kItemSubType_SummonMagicDoll, kItemSubType_MagicDollRandomBox,
          kItemSubType_Restore, kItemSubType_SummonNPC, kItemSubType_ExpPlus, kItemSubType_TransformScroll_Set,
          kItemSubType_TransformRandomBox, kItem_LawfulRecoveryBook, kItemSubType_MagicDollBox,
          kItemSubType_TransformBox, kItemSubType_CharacterBless, kItemSubType_DungeonTimePlus, kUseItemEnd,
          kItem_ReturnTown, kItemSubType_EtcStart = 10000, kItemSubType_Goods, kItemSubType_Material,
          kItemSubType_SiegeSwitch, kItemSubType_EtcEnd, kItemSubType_QuestItem = 20000);

/// Also the index into a character's equipped items. 23 and 24 are not slots.
VOSK_ENUM(ItemEquipSlotTypeEnum, kEquipSlot_None = -1, kEquipSlot_Weapon, kEquipSlot_Helm, kEquipSlot_Armor,
          kEquipSlot_Cloak, kEquipSlot_Glove, kEquipSlot_Boots, kEquipSlot_Tshirt, kEquipSlot_Belt, kEquipSlot_Shield,
          kEquipSlot_Necklace, kEquipSlot_Earring1, kEquipSlot_Earring2, kEquipSlot_Ring1, kEquipSlot_Ring2,
          kEquipSlot_Ring3, kEquipSlot_Ring4, kEquipSlot_Pendant, kEquipSlot_Arrow, kEquipSlot_Runes,
          kEquipSlot_Bracelte1, kEquipSlot_Bracelte2, kEquipSlot_Anklet, kEquipSlot_Panel, kEquipSlot_Amber = 25,
          kEquipSlot_Onyx, kEquipSlot_Garnet, kEquipSlot_Zircon, kEquipSlot_Iolite, kEquipSlot_Emerald, kEquipSlotMax);

// Independent constants rather than states of one thing. The enumeration is unscoped, so they
// serve as plain numbers without a cast. Give a new member its own value: added at the end without
// one, it would become 21.
enum ItemInfoEnum : int32_t {
    kItemInfoEnum_CashItemGrade = 7,
    kDropItemRandomValue = 1000000,
    kDropItem_MaxCount = 10,
    kMax_AdditionalOption = 5,
    kMax_ItmeEnchantMultipleCount = 20,
};

}  // namespace vosk
