#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "wire/MDSynthesisInfo.h"

namespace vosk {

class Button;
class CompanionCardSlot;
class CompanionSynthesisSet;
class CompanionUI;
class Label;
class ScrollView;
class Sprite;
class Widget;

// The material that the synthesis, the blessing synthesis and the decomposition take: rows of card places, filled
// by taps on the list's tiles and given back by taps on the places.

/// What a group of sets is for.
enum class CompanionSetKind { kSynthesis, kBlessSynthesis, kDecomposition };

/// The sets of one panel, in order, and the grade of what they hold.
class CompanionSetGroup {
public:
    /// Completion effects for sets of 2, 3 and 4.
    static constexpr float SlotEffectSize2 = 310, SlotEffectSize3 = 456, SlotEffectSize4 = 592;

    void SetUp(CompanionUI& window, CompanionSetKind kind, std::vector<CompanionSynthesisSet*> sets);

    CompanionUI& Window() const { return *_window; }
    CompanionSetKind Kind() const { return _kind; }
    const std::vector<CompanionSynthesisSet*>& Sets() const { return _sets; }
    /// The places a set of that grade fills; 0 for all of them.
    int SetSize(int grade) const;
    /// The width of a full set's completion effect, for the grade of the selection.
    float EffectWidth() const;

    /// Empties every set; the grade goes back to 0.
    void EmptyAll();
    bool IsAllEmpty() const;
    /// The first set with a free place, or null.
    CompanionSynthesisSet* GetEmptySet() const;
    /// Moves the first card of a later set into the first gap of the set before it, until no gap is left before a
    /// card.
    void SlotDataSort();
    /// The chosen stacks with their counts, each once, in order of first choice; only full sets count. With
    /// `partOnMissing`, a chosen row that is no longer owned ends the list there; otherwise it cancels it.
    std::optional<std::vector<MDSynthesisInfo>> Gather(bool fullSetsOnly, bool partOnMissing) const;
    /// Shows the completion effect of every full set.
    void UpdateEffects() const;
    int FilledCount() const;

    /// 0 while every set is empty.
    int _synthesisGrade = 0;

private:
    CompanionUI* _window = nullptr;
    CompanionSetKind _kind = CompanionSetKind::kSynthesis;
    std::vector<CompanionSynthesisSet*> _sets;
};

/// One card place: empty, or a row of the family's table.
class CompanionSynthesisPlace : public Component {
    VOSK_COMPONENT(CompanionSynthesisPlace, Component)

public:
    void SetSlot(int32_t tableID);
    void SetEmpty();
    /// Gives the row back to the list.
    void OnClick_Slot();
    void SetParent(CompanionSynthesisSet& parent) { _parent = &parent; }
    bool IsEmpty() const { return _cardTID == -1; }
    int32_t CardTID() const { return _cardTID; }

private:
    Ref<Sprite> Sprite_CardBG, Sprite_CardIcon;
    Ref<Widget> Obj_Bless;

    int32_t _cardTID = -1;
    CompanionSynthesisSet* _parent = nullptr;
};

/// A row of card places. Only the places shown count, and every scan stops at the first one hidden.
class CompanionSynthesisSet : public Component {
    VOSK_COMPONENT(CompanionSynthesisSet, Component)

public:
    void SetGroup(CompanionSetGroup& group) { _group = &group; }
    CompanionSetGroup& Group() const { return *_group; }

    void SetAllSlotEmpty();
    /// Shows the places that a set of that grade fills.
    void SetGrade(int grade);
    bool IsFullSlot() const;
    bool IsAllEmptySlot() const;
    bool IsPartialSet() const { return !IsAllEmptySlot() && !IsFullSlot(); }
    CompanionSynthesisPlace* GetEmptySlot() const;
    CompanionSynthesisPlace* GetSettingSlot() const;
    void SetAddSlot(int32_t tableID);
    /// A place of this set was just emptied of that row.
    void OnClick_SetCard(int32_t cardTID);
    /// Closes a gap in this set, then across the group's sets.
    void SlotDataSort();
    /// Gives every row back, the last place first.
    void SetReleaseAllSlot();
    void ShowEffect(bool isShown) const;
    bool IsEffectShown() const;

    /// The shown places, in order, up to the first hidden one.
    std::vector<CompanionSynthesisPlace*> ActivePlaces() const;

private:
    std::vector<Ref<CompanionSynthesisPlace>> Slots;
    Ref<Sprite> Sprite_Effect;

    CompanionSetGroup* _group = nullptr;
};

/// The synthesis tab, sets of four of one grade below 5 with the three failure counters; and the blessing
/// synthesis of the Bless tab, sets whose size the grade sets, from grade 4, without counters.
class CompanionSynthesis : public Component {
    VOSK_COMPONENT(CompanionSynthesis, Component)

public:
    static constexpr int kFirstCountedGrade = 4, kCountedGrades = 3;

    void SetUp(CompanionUI& window, CompanionSetKind kind);
    void Show(bool listTabReflesh);
    void Hide();
    void SetAllEmptyMDSynthesisSlots(bool listReflesh);
    void CheckBtnSynthesisState();
    bool IsAllEmptySynthsisSlots() const { return _sets.IsAllEmpty(); }
    CompanionSynthesisSet* GetEmptyMDSynthesisSlot() const { return _sets.GetEmptySet(); }
    void OnClick_CardSlot(CompanionCardSlot& clickSlot);
    void OnClick_SynthesisAutoSet();
    void OnClick_StartSynthesis();
    void Send_C2S_MagicDoll_Synthesis();
    void UpdateSynthesisFailCountLabel();
    void OnClick_BtnGetFailReward_4() { OnClick_BtnGetFailReward(4); }
    void OnClick_BtnGetFailReward_5() { OnClick_BtnGetFailReward(5); }
    void OnClick_BtnGetFailReward_6() { OnClick_BtnGetFailReward(6); }

    int SynthesisGrade() const { return _sets._synthesisGrade; }
    const CompanionSetGroup& Sets() const { return _sets; }
    /// The threshold of a counter, as read when the panel was set up.
    int64_t FailMax(int grade) const;

private:
    bool IsBless() const { return _sets.Kind() == CompanionSetKind::kBlessSynthesis; }
    void OnClick_BtnGetFailReward(int grade);
    /// The threshold of that grade's counter in the tables now.
    int64_t ReadFailMax(int grade) const;

    Ref<Widget> Obj_FailCount;
    Ref<Button> Btn_FailCount_4, Btn_FailCount_5, Btn_FailCount_6;
    Ref<Sprite> Sprite_FailCount_4, Sprite_FailCount_5, Sprite_FailCount_6;
    Ref<Label> Label_FailCount_4, Label_FailCount_5, Label_FailCount_6;
    Ref<Label> SL_Tip, Label_Btn_SynthesisStart, SL_Btn_SynthsisAutoSet;
    Ref<ScrollView> ScrollView_Synthesis;
    Ref<Button> Btn_SynthsisStart, Btn_SynthsisAutoSet;
    std::vector<Ref<CompanionSynthesisSet>> _mdSynthesisSlots;

    CompanionUI* _window = nullptr;
    CompanionSetGroup _sets;
    int64_t fail4_Max = 0, fail5_Max = 0, fail6_Max = 0;
};

/// The Bless tab: the decomposition of blessed rows, or the blessing synthesis, and the button that switches.
class CompanionBless : public Component {
    VOSK_COMPONENT(CompanionBless, Component)

public:
    enum BlessType { DeCompose, Synthesis };

    void SetUp(CompanionUI& window);
    void Show();
    void Hide() { SetActive(false); }
    void OnClickSwap();
    void SetSwapInfo();
    /// A tile tapped on this tab, in either mode.
    void OnClick_CardSlot(CompanionCardSlot& clickSlot);
    void OnClick_Btn_BlessMDTip();

    // The decomposition.
    void SetAllEmptyDeComposition(bool listReflesh);
    void SetAllEmptyBlessSynthesis(bool listReflesh);
    void CheckBtnDeComposition();
    void OnClick_Btn_AutoSelect();
    void OnClick_Btn_DeComposition();
    void Send_C2S_MagicDoll_DeComposition();
    const CompanionSynthesisSet& DeCompositionSlot() const { return *MDDeCompositionSlot; }
    CompanionSynthesisSet& DeCompositionSlot() { return *MDDeCompositionSlot; }

    Ref<CompanionSynthesis> _blessSynthesis;
    /// The mode that the next opening shows.
    BlessType _beforBlessType = DeCompose;
    BlessType _blessType = DeCompose;

private:
    Ref<Label> Label_BtnSwap, Label_DecomTip, SL_BtnAutoDecom, Label_BtnDecomposition;
    Ref<Widget> Obj_DeComposition, Btn_BlessMDTip;
    Ref<Button> Btn_DeComposition;
    Ref<CompanionSynthesisSet> MDDeCompositionSlot;

    CompanionUI* _window = nullptr;
    CompanionSetGroup _decomposition;
};

}  // namespace vosk
