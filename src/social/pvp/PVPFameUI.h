#pragma once

#include "engine/scene/Component.h"
#include "ui/shared/RowList.h"

namespace vosk {

class Label;
class ScrollView;
class TableLayout;
struct HonorLevelTableData;

enum Honor_DropPenaltyReset_Result : uint8_t {
    kHonor_DropPenaltyReset_Result_Success,
    /// There is no penalty to reset.
    kHonor_DropPenaltyReset_Result_CantRestPenaltyZero,
    kHonor_DropPenaltyReset_Result_NotEnoughDia,
};

/// One honour level in the list of all levels.
class PVPFameGradeSlotUI : public Component {
    VOSK_COMPONENT(PVPFameGradeSlotUI, Component)

public:
    void Set(const HonorLevelTableData& row, ScrollView* scrollView);
    /// Marks the row as the player's level when it is that level's.
    void Selected(int32_t id);

    int32_t ID = 0;

private:
    Ref<Label> Label_Grade, Label_Honor, Label_Absor, Label_Penalty;
    Ref<SceneObject> Obj_Select;
};

/// The honour tab of the PVP window: the player's honour level, honour, the honour a death would cost and the
/// absorption rate; every level; and the reset of the drop penalty for the level's price.
class PVPFameUI : public Component {
    VOSK_COMPONENT(PVPFameUI, Component)

public:
    static inline Ref<PVPFameUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void Show();
    void Hide() { SetActive(false); }
    void OnClickFameReset();

    /// The honour lost on a death: the level's rate and the penalty, together at most 100 percent, rounded up.
    static int64_t DropEstimate(int32_t honor, int32_t dropRate, int32_t penaltyRate);

    const HonorLevelTableData* MyData() const { return myData; }

private:
    void Recv_S2C_Honor_DropPenaltyReset(uint8_t result);

    Ref<Label> Label_MyHonorGrade, Label_MyNowHonor, Label_MyDropHonor, Label_MyAbsorHonor, SL_BtnReset;
    Ref<ScrollView> _scrollView;
    Ref<TableLayout> _table_Grades;
    Ref<PVPFameGradeSlotUI> Res_HonorGradeSlotUI;
    RowList<PVPFameGradeSlotUI> _slotList;
    const HonorLevelTableData* myData = nullptr;
};

}  // namespace vosk
