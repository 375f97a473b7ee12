#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Button;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Toggle;
class Widget;
struct SiegeBuffTableData;

enum Siege_ChangeExchangeTaxRate_Result : uint8_t {
    kSiege_ChangeExchangeTaxRate_Result_Success,
    kSiege_ChangeExchangeTaxRate_Result_SiegeProgress,
    kSiege_ChangeExchangeTaxRate_Result_NotSiegeOwner,
    kSiege_ChangeExchangeTaxRate_Result_ChangeCountOver,
    kSiege_ChangeExchangeTaxRate_Result_SameTaxRate,
    kSiege_ChangeExchangeTaxRate_Result_TimeOver,
};

/// One step of the continuous-occupation buff: the wins it takes, and what it gives.
class SiegeBuffInfoSlotUI : public Component {
    VOSK_COMPONENT(SiegeBuffInfoSlotUI, Component)

public:
    void SetData(const SiegeBuffTableData& data);

    const SiegeBuffTableData* _tableData = nullptr;

private:
    Ref<Sprite> Sprite_Icon;
    Ref<Label> Label_Step, Label_Name, Label_Description;
};

/// The siege window's second tab. The lord guild's members see the tax collected, the buff that their wins have
/// earned, and the rate, which they may change while the castle's change window lasts; everyone sees every buff step.
class SiegeTaxBuffPageUI : public Component {
    VOSK_COMPONENT(SiegeTaxBuffPageUI, Component)

public:
    static inline Ref<SiegeTaxBuffPageUI> Instance;

    void OnCreate() override;
    void Show();
    void Hide();

    /// Draws the time left to change the rate; negative once the window is over.
    void SiegeTimeSetting(int64_t Time);
    static bool CheckOccupationGuild();
    void OnClick_ChangeExchangeTaxRate();
    /// The first rate that is on, counted from 0; 0 when none is. Toggle i stands for i + 1 percent.
    uint8_t FindTaxRate() const;

    /// The step that `cwc` consecutive wins reach: the last row of the table that takes them in.
    static const SiegeBuffTableData* StepOf(int32_t cwc);
    const std::vector<Ref<Toggle>>& TaxToggles() const { return Toggle_TaxRate; }
    const std::vector<Ref<SiegeBuffInfoSlotUI>>& BuffRows() const { return _buffRows; }

private:
    void SetCaptions();
    void DrawTaxChangeTime(int64_t seconds);
    void ClearBuffRows();
    void Recv_S2C_Siege_ChangeExchangeTaxRate(uint8_t result, int32_t siegeTID, uint8_t changeTaxRate);

    std::vector<Ref<Toggle>> Toggle_TaxRate;
    std::vector<Ref<SceneObject>> List_CastellanGrp, List_NoneCastellanGrp;
    Ref<Label> Label_CollectedTaxValue, Label_TaxChangeTime_upper, Label_TaxChangeTime, Label_ContinuousOccupation,
        Label_BuffInfo, Label_Nothing, Label_ExchangeTaxRateNothing, Label_TaxAlertTip;
    Ref<Sprite> Sprite_BuffIcon;
    Ref<Widget> Btn_ChangeTaxRate, Btn_Distribution;
    Ref<TableLayout> Table_BuffSlot;
    Ref<ScrollView> ScrollView_BuffSlot;
    Ref<SiegeBuffInfoSlotUI> Obj_SiegeBuffSlot;
    std::vector<Ref<SiegeBuffInfoSlotUI>> _buffRows;
};

}  // namespace vosk
