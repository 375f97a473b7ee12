#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemDetailInfoSlotUI;
class Label;
class ScrollView;
struct QuestProgressTableData;
struct QuestTableData;
struct ScenarioProgressTableData;

/// Everything that is said in one chain of quest steps.
class QuestLogUI : public WindowUI {
    VOSK_COMPONENT(QuestLogUI, WindowUI)

public:
    using Chain = std::vector<const QuestProgressTableData*>;

    static inline Ref<QuestLogUI> Instance;

    void OnCreate() override { SetActive(false); }

    using WindowUI::Show;
    /// For the chain that holds the step, a main or a scenario one. A chain without dialogue opens nothing.
    template <class Step>
    void Show(const QuestTableData& quest, const Step& step) {
        ShowChain(quest, GetAllProgressData(step));
    }

    static Chain GetAllProgressData(const QuestProgressTableData& step);
    static Chain GetAllProgressData(const ScenarioProgressTableData& step);

private:
    void ShowChain(const QuestTableData& quest, const Chain& chain);
    void OnClick_Confirm() { Hide(); }
    void OnClick_Close() { Hide(); }

    std::vector<Ref<SceneObject>> MsgList;

    Ref<Label> Label_Title;
    Ref<ScrollView> ScrollView_List;
    Ref<SceneObject> Table_List, Res_Line;
    Ref<ItemDetailInfoSlotUI> Res_SlotA, Res_SlotB;
};

}  // namespace vosk
