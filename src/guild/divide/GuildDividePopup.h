#pragma once

#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"
#include "wire/GuildMemberInfo.h"

namespace vosk {

class Label;
class ScrollView;
class SlotDivideGuildMember;
class Sprite;
class TableLayout;
class Widget;

/// One member in the member picker.
class SlotDivideGuildMemberPopup : public Component {
    VOSK_COMPONENT(SlotDivideGuildMemberPopup, Component)

public:
    /// A candidate for the mastership, with its points of the week.
    void Set(const GuildMemberInfo& data, ScrollView* scrollView, int numbering);
    /// A receiver of the distribution, with the amount its row on the distribution page holds.
    void Set(SlotDivideGuildMember& source, ScrollView* scrollView);
    void OnClick_Selected();
    void SetSelected(bool isSelected);

    GuildMemberInfo Info;
    /// The distribution page's row that this one shows; its amount is read again when the allotment is sent.
    Ref<SlotDivideGuildMember> Source;
    /// The row's number among those that may be picked; -1 for none.
    int iNumbering = -1;

private:
    void SetMember(const GuildMemberInfo& data);

    Ref<Sprite> Sprite_Icon;
    Ref<Widget> Sprite_Selected, Sprite_IconDiaGoods;
    Ref<Label> Label_Name, Label_Class, SL_DivideValue, Label_DivideValue;
};

/// The member picker. In its master-change mode the guild master picks who becomes the next master, and confirms the
/// pick; the members tab sends it. In its distribution mode it lists who gets how much of the guild's ruby before the
/// allotment is sent.
class GuildDividePopup : public WindowUI {
    VOSK_COMPONENT(GuildDividePopup, WindowUI)

public:
    enum OpenEntity { kGuild_None = -1, kGuild_Divide, kGuild_ChangeGuildMaster, kGuild_End };

    static inline Ref<GuildDividePopup> Instance;

    void OnCreate() override;
    using WindowUI::Show;
    void StartAndShow(const std::vector<GuildMemberInfo>& list, OpenEntity eType);
    /// The distribution's rows that hold an amount.
    void StartAndShow(const std::vector<Ref<SlotDivideGuildMember>>& list, OpenEntity eType);
    void SelectedProgress(int number);
    /// Nothing picked, and the head line at its own size again.
    void ResetInitState();
    void OnClick_Confirm();
    void OnClick_Cancel() { Hide(); }

    /// The member picked, or null.
    const GuildMemberInfo* Picked() const;
    const RowList<SlotDivideGuildMemberPopup>& Rows() const { return _slotList; }

    OpenEntity EntityType = kGuild_None;
    int iNowSelectNumber = -1;

private:
    void ShowHead(OpenEntity eType);
    void Confirm_DivideProgress();
    /// Asks whether the picked member is to be the master; the members tab sends it.
    void Confirm_GuildMasterChangeProgress(const GuildMemberInfo& picked);

    Ref<Label> SL_Title, Label_DivideCount, SL_Confirm, SL_Cancel, SL_TotalValue, Label_TotalValue, SL_AfterValue,
        Label_AfterValue;
    /// The total and what is left after it, shown with a distribution.
    Ref<Widget> Obj_Totals;
    Ref<ScrollView> ScrollView_List;
    Ref<TableLayout> Table_List;
    Ref<SlotDivideGuildMemberPopup> Res_SlotDivideGuildMemberPopup;
    RowList<SlotDivideGuildMemberPopup> _slotList;
};

}  // namespace vosk
