#pragma once

#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Button;
class Label;
class ScrollView;

/// Lists what matches a name in a feature's catalogue, and hands the chosen entry to that feature's search.
class PopupItemSearchList : public WindowUI {
    VOSK_COMPONENT(PopupItemSearchList, WindowUI)

public:
    enum class Type { ItemCollection, MagicDoll, Transform, ItemCreate };

    static inline Ref<PopupItemSearchList> Instance;

    using WindowUI::Show;
    void OnCreate() override;
    /// With no text or no match it says so and clears the feature's search. `group` is the collection's main tab.
    void Show(const std::string& searchItemName, Type type, int group = 0);

private:
    RowList<Button> _slotList;
    Ref<Label> SL_Title, SL_Desc;
    Ref<SceneObject> Table_NameList;
    Ref<ScrollView> ScrollVIew_NameList;
    Ref<Button> Res_ItemSearchListNameSlotUI;
};

}  // namespace vosk
