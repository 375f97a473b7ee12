#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ItemSlotUI;
class Label;

/// One row of the multiple enchant: an item and the mark of its last outcome.
class ItemEnchantSlotUI : public Component {
    VOSK_COMPONENT(ItemEnchantSlotUI, Component)

public:
    static constexpr double kMarkSeconds = 1.5;

    void OnCreate() override;
    /// A success or failure mark hides itself after a moment; any other result's mark stays until the row empties.
    void ShowResult(int result);
    void SetEmptySlot();
    void AllHideObject();
    bool IsEmpty() const;
    int64_t ItemUID() const;

    Ref<ItemSlotUI> Slot;
    Ref<SceneObject> Obj_EnchantProgress, Obj_EnchantSuccess, Obj_EnchantFail, Obj_EnchantCant;
    Ref<Label> Label_Success, Label_Fail, Label_Cant;
};

}  // namespace vosk
