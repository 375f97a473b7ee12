#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class BuffIconUI;
class Label;
struct BuffTableData;

/// The effects and the duration of the buff that is selected in the buff window.
class BuffInfoDetailUI : public WindowUI {
    VOSK_COMPONENT(BuffInfoDetailUI, WindowUI)

public:
    void OnCreate() override { SetActive(false); }
    void Show() override;
    void Hide() override;

    /// The texts of the name, the titles and the values.
    std::vector<Ref<Label>> buff_LabelGrp;

private:
    void Build();

    Ref<SceneObject> InSlot;
    Ref<BuffIconUI> Obj_IconPrefab;
    const BuffTableData* _buffTable = nullptr;
    std::string Str_Name, Str_Title, Str_Info;
};

}  // namespace vosk
