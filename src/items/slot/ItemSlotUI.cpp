#include "items/slot/ItemSlotUI.h"

#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"

namespace vosk {

void ItemSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(itemToggle, itemButton, Obj_Selected, Obj_BlessEffect);
    VOSK_FIELDS(Sprite_Slot, Sprite_Icon, Sprite_IsLock, Sprite_IsLearn, Sprite_CoolTime, Sprite_RedDot, Sprite_Replace,
                Sprite_MouseDown);
    VOSK_FIELDS(Label_Enchant, Label_Count, Label_Equipped, Label_SlotAction, Label_On, Label_CoolTime);
    VOSK_METHODS(OnChangeToggle, OnSlotClick, OnClick_InSkillRankUpReplace, OnClickWorldMapDropItem);
}

void ItemSlotUI::OnCreate() {}

}  // namespace vosk
