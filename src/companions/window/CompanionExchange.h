#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"
#include "wire/MagicDollTempInfo.h"

namespace vosk {

class Button;
class CompanionCardSlot;
class CompanionExchange;
class CompanionUI;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Widget;
struct CompanionFamily;
struct CompanionTableData;

/// The stats of a drawn doll or card, which its pending draw's row shows before it is kept.
class CompanionStatPreview : public WindowUI {
    VOSK_COMPONENT(CompanionStatPreview, WindowUI)

public:
    using WindowUI::Show;

    void OnCreate() override;
    void SetUp(const CompanionFamily& family);
    /// Nothing without a row.
    void Show(const CompanionTableData* tableData);
    void OnClick_Confirm() { Hide(); }

private:
    Ref<Label> Label_Name, Label_OptionNames, Label_OptionValues, Label_Confirm;
};

/// One pending draw: its card, the re-rolls and the time left, and the buttons that re-roll and keep it.
class CompanionChangeSlot : public Component {
    VOSK_COMPONENT(CompanionChangeSlot, Component)

public:
    void OnUpdate() override;

    void SetSlot(const CompanionFamily& family, int64_t uid, ScrollView* scrollView);
    void UpdateInfo();
    /// The new mark and the mark of a kind that is not owned.
    void UpdateRedDot();

    void OnClick_Btn_Change();
    void OnClick_Btn_Decide();
    /// The collections that list the drawn one.
    void OnClick_Btn_Preview();
    /// Its stats.
    void OnClick_Btn_Detail();
    void Send_Temp_Change();
    void Send_Temp_Confirm();

    /// The pending draw, while the inventory holds it.
    const MagicDollTempInfo* Info() const;
    int64_t UID() const { return _uid; }
    bool IsNewMarkShown() const;
    bool IsCollectionMarkShown() const;
    bool CanChange() const { return _canChange; }
    bool CanDecide() const { return _canDecide; }

private:
    void SetButtons(bool canChange, bool canDecide);
    /// The drawn one's row, while the draw is pending and the table has it.
    const CompanionTableData* Row() const;

    Ref<CompanionCardSlot> _mdSlotUI;
    Ref<Label> Label_ChangeCount, Label_ChangeEndTime, Label_PreviewCollection, SL_BtnExchange, SL_BtnDecide;
    Ref<Button> Btn_Change, Btn_Decide;
    Ref<Widget> Obj_RedDot;
    Ref<Sprite> Sprite_RedDot;

    const CompanionFamily* _family = nullptr;
    int64_t _uid = 0;
    bool _canChange = true, _canDecide = true;
};

/// The rows of the pending draws, shared by the window's panel and the stand-alone window.
class CompanionChangeRows {
public:
    /// A row that goes slides down and fades, and then the rest close up.
    static constexpr double kRemovalSeconds = 0.5, kRemovalHold = 1;

    /// `owner` runs the removals.
    void Bind(Component& owner, const Ref<CompanionChangeSlot>& rowTemplate, TableLayout& table,
              ScrollView& scrollView);
    /// Makes one row for each pending draw of the inventory, in its order.
    void Rebuild(const CompanionFamily& family);
    CompanionChangeSlot* Find(int64_t uid) const;
    void UpdateSlotInfo(int64_t uid);
    void RefreshMarks() const;
    /// Takes the row away; confirms wait meanwhile.
    RoutineHandle Remove(Ref<CompanionChangeSlot> row);
    const RowList<CompanionChangeSlot>& Rows() const { return _rows; }
    RowList<CompanionChangeSlot>& Rows() { return _rows; }

    /// A row is being taken away; keeping any other waits meanwhile.
    bool _isChangeAni = false;

private:
    Routine TakeAway(Ref<CompanionChangeSlot> row);

    Component* _owner = nullptr;
    RowList<CompanionChangeSlot> _rows;
    ScrollView* _scrollView = nullptr;
    TableLayout* _table = nullptr;
};

/// The pending draws of the doll or card window: re-roll while time is left, or keep.
class CompanionExchange : public Component {
    VOSK_COMPONENT(CompanionExchange, Component)

public:
    enum CheckType { CheckType_None = -1, CheckType_ObjRedDot, CheckType_SpriteRedDot, CheckType_End };

    void OnCreate() override;
    void SetUp(CompanionUI& window);
    void Show();
    void Hide();
    /// Clears the new marks once the list has been seen.
    void RedDotHide();
    /// Takes away the row of a draw that was kept.
    void Temp_Confirm(int64_t uid);
    void UpdateSlotInfo(int64_t uid);
    /// Hides the mark that says that the draw's kind is not owned.
    void HideCollectionRedDot(int64_t uid);
    /// Whether any row shows that mark.
    bool CheckRedDotType(CheckType type) const;
    bool IsChangeAni() const { return _rows._isChangeAni; }
    const RowList<CompanionChangeSlot>& Rows() const { return _rows.Rows(); }
    CompanionStatPreview& DetailInfo() const { return *PopupDetailInfo; }

    /// The draws that came or changed since the marks were last cleared, and those of a kind that is not owned.
    std::vector<int64_t> _Newuid, _NewuidForCollection;

private:
    Routine RemoveRow(Ref<CompanionChangeSlot> row);

    Ref<CompanionStatPreview> PopupDetailInfo;
    Ref<Label> SL_Title, Label_Value, SL_Tip;
    Ref<ScrollView> ScrollView_MagicDollList;
    Ref<TableLayout> Table_MagicDollList;
    Ref<CompanionChangeSlot> Res_MagicDollChangeSlotUI;

    CompanionUI* _window = nullptr;
    CompanionChangeRows _rows;
    bool _bisView = false;
};

/// The pending draws of dolls in a window of their own. Nothing in the game opens it: the HUD's button opens the
/// doll window's panel instead.
class MagicDollChangeUI : public WindowUI {
    VOSK_COMPONENT(MagicDollChangeUI, WindowUI)

public:
    static inline Ref<MagicDollChangeUI> Instance;

    void OnCreate() override;
    void Show() override;
    void Hide() override;
    void OnClick_Btn_Close() { Hide(); }
    void MagicDollTemp_Confirm(int64_t uid);
    void UpdateSlotInfo(int64_t uid) { _rows.UpdateSlotInfo(uid); }
    const RowList<CompanionChangeSlot>& Rows() const { return _rows.Rows(); }

private:
    Ref<ScrollView> ScrollView_MagicDollList;
    Ref<TableLayout> Table_MagicDollList;
    Ref<CompanionChangeSlot> Res_MagicDollChangeSlotUI;
    CompanionChangeRows _rows;
};

}  // namespace vosk
