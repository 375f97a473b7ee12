/*
 * Moves copies of dolls or cards from the list's tiles into places, and turns the filled places
 * into network requests for synthesis, blessing synthesis and decomposition. A tapped tile gives
 * up one copy to the first free place; a tapped place hands its copy back to the list, and the
 * remaining ones close up. Places belong to sets and sets to a group, which holds the shared
 * window, kind and grade. The inventory itself is not changed here: placed copies are only
 * subtracted from the tiles' counts, so emptying places in bulk has to be paired with a reload of
 * the list. SetUp must run before anything else, since it links the group, its sets and their
 * places.
 */
#include "companions/window/CompanionSynthesis.h"

#include <algorithm>

#include "companions/data/CompanionTables.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/inventory/CompanionInven.h"
#include "companions/window/CompanionUI.h"
#include "engine/text/Format.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/util/SystemUtil.h"
#include "network/Network.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Atlas.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"

namespace vosk {
namespace {

constexpr int kLastGrade = 6;
/// The synthesis takes grades below this one; the blessing synthesis grades from 4 up to 6.
constexpr int kSynthesisGradeEnd = 5, kBlessGradeEnd = 7;

bool IsGrade(int grade) { return grade >= 1 && grade <= kLastGrade; }

/// Greyed below its threshold, yet tappable, so that the tap can say what is missing.
void ShowRewardButton(const Ref<Button>& button, bool isReady) {
    SystemUtil::SetButtonGrayEnable(button, isReady);
    button->SetEnabled(true);
}

}  // namespace

// The group.

void CompanionSetGroup::SetUp(CompanionUI& window, CompanionSetKind kind, std::vector<CompanionSynthesisSet*> sets) {
    // The group keeps plain pointers and does not own the sets. Each set is given its group here
    // because its sizing, sorting and effect all ask the group for the kind, grade or window.
    _window = &window;
    _kind = kind;
    _sets = std::move(sets);
    for (CompanionSynthesisSet* set : _sets) set->SetGroup(*this);
}

int CompanionSetGroup::SetSize(int grade) const {
    // Only the blessing synthesis sizes its sets by grade; a grade without its parameter has no size and shows
    // every place.
    if (_kind != CompanionSetKind::kBlessSynthesis || grade <= 3) return 0;
    // The lower bound matters because SetGrade reads 0 as "show every place"; a negative parameter
    // ends up the same way.
    return std::max(GlobalTable::Note(Format(_window->Family().blessSetSizeRow, grade)), 0);
}

// The width follows the grade currently being collected. Sizes other than 2 and 3, including the 0
// of an unsized grade, take the widest case's branch, SlotEffectSize4.
float CompanionSetGroup::EffectWidth() const {
    switch (SetSize(_synthesisGrade)) {
        case 2:
            return SlotEffectSize2;
        case 3:
            return SlotEffectSize3;
        default:
            return SlotEffectSize4;
    }
}

// Drops the placed copies without giving them back to the tiles, unlike a tap on a place. Callers
// that leave the list on screen must reload its counts themselves.
void CompanionSetGroup::EmptyAll() {
    _synthesisGrade = 0;
    for (CompanionSynthesisSet* set : _sets) set->SetAllSlotEmpty();
}

bool CompanionSetGroup::IsAllEmpty() const {
    return std::ranges::all_of(_sets, [](const CompanionSynthesisSet* set) { return set->IsAllEmptySlot(); });
}

// Picks the first set with a gap, so sets fill from the front and a later set gets nothing while
// an earlier one has room.
CompanionSynthesisSet* CompanionSetGroup::GetEmptySet() const {
    for (CompanionSynthesisSet* set : _sets) {
        if (set->GetEmptySlot()) return set;
    }
    return nullptr;
}

// Closes gaps between neighbouring sets, one card per call, by calling back and forth with the
// set's own SlotDataSort. With sets [a, -] and [b, c], b moves to the first set, which is now
// full, so the second is sorted to [c, -]; that sort calls this again, finds nothing to move and
// ends.
void CompanionSetGroup::SlotDataSort() {
    for (size_t k = 0; k + 1 < _sets.size(); ++k) {
        CompanionSynthesisPlace* gap = _sets[k]->GetEmptySlot();
        CompanionSynthesisPlace* card = _sets[k + 1]->GetSettingSlot();
        if (!gap || !card) continue;
        // The card's ID must be copied before its old place is emptied, because SetEmpty
        // overwrites it.
        gap->SetSlot(card->CardTID());
        card->SetEmpty();
        // Each pass moves one card forward, so the passes end.
        if (_sets[k]->IsFullSlot()) {
            _sets[k + 1]->SlotDataSort();
        } else {
            _sets[k]->SlotDataSort();
        }
        return;
    }
}

// Collects one entry per inventory stack, in order of first appearance, counting the places that
// use it: places holding rows 11, 11 and 12 give two entries with counts 2 and 1. An empty place
// and a row no longer in the inventory are treated alike. Either one ends the walk, returning the
// entries so far with `partOnMissing` and nothing at all without it.
std::optional<std::vector<MDSynthesisInfo>> CompanionSetGroup::Gather(bool fullSetsOnly, bool partOnMissing) const {
    const CompanionInven& inventory = _window->Inventory();
    std::vector<MDSynthesisInfo> entries;
    for (const CompanionSynthesisSet* set : _sets) {
        // With this filter the sets that remain have no empty places, so only a vanished stack can
        // still stop the walk.
        if (fullSetsOnly && !set->IsFullSlot()) continue;
        for (const CompanionSynthesisPlace* place : set->ActivePlaces()) {
            const CompanionInven::Item item =
                place->IsEmpty() ? nullptr : inventory.GetItemFromTableID(place->CardTID());
            if (!item) {
                if (partOnMissing) return entries;
                return std::nullopt;
            }
            const auto entry = std::ranges::find(entries, item->_info._uid, &MDSynthesisInfo::_uid);
            if (entry != entries.end()) {
                ++entry->_count;
            } else {
                entries.push_back({._uid = item->_info._uid, ._count = 1});
            }
        }
    }
    return entries;
}

void CompanionSetGroup::UpdateEffects() const {
    for (const CompanionSynthesisSet* set : _sets) set->ShowEffect(set->IsFullSlot());
}

int CompanionSetGroup::FilledCount() const {
    int filled = 0;
    for (const CompanionSynthesisSet* set : _sets) {
        for (const CompanionSynthesisPlace* place : set->ActivePlaces()) filled += place->IsEmpty() ? 0 : 1;
    }
    return filled;
}

// A place.

void CompanionSynthesisPlace::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_CardBG, Sprite_CardIcon, Obj_Bless);
    VOSK_METHODS(OnClick_Slot);
}

// The ID is stored before the row is looked up, so the place holds it even if the family has no
// such row; in that case the sprites are left as they were. Needs the parent set, through which
// the group and family are reached.
void CompanionSynthesisPlace::SetSlot(int32_t tableID) {
    _cardTID = tableID;
    const CompanionSetGroup& group = _parent->Group();
    const CompanionFamily& family = group.Window().Family();
    const CompanionTableData* row = family.row(tableID);
    if (!row) {
        Obj_Bless->SetActive(false);
        return;
    }
    // A grade outside 1 to 6 has no frame of its own.
    Sprite_CardBG->SetSpriteName(IsGrade(row->Grade) ? Format("Panel_MagicDoll_Card0{0}", row->Grade) : "Slot_Empty");
    Sprite_CardIcon->SetSprite(Atlas::Find(family.iconAtlas), row->Icon);
    Sprite_CardBG->SetActive(true);
    // Blessed material is marked in the plain synthesis, and in the decomposition if the family
    // asks for it. The blessing synthesis shows no mark.
    const bool marks = group.Kind() == CompanionSetKind::kSynthesis ||
                       (group.Kind() == CompanionSetKind::kDecomposition && family.marksBlessedMaterial);
    Obj_Bless->SetActive(marks && row->BlessType == kBlessType_Bless);
}

void CompanionSynthesisPlace::SetEmpty() {
    Sprite_CardBG->SetActive(false);
    Obj_Bless->SetActive(false);
    _cardTID = -1;
}

// Gives the copy back. The ID is saved first because SetEmpty clears it, and the place is emptied
// before the set is told, so that the set's sort sees the gap and can fill it.
void CompanionSynthesisPlace::OnClick_Slot() {
    if (IsEmpty() || !_parent) return;
    const int32_t tableID = _cardTID;
    SetEmpty();
    _parent->OnClick_SetCard(tableID);
}

// A set.

void CompanionSynthesisSet::Declare(ClassInfo& type) {
    VOSK_FIELDS(Slots);
    // The decomposition's row has no completion effect.
    VOSK_OPTIONAL_FIELDS(Sprite_Effect);
}

// Stops at the first hidden place. That is enough because SetGrade always shows an unbroken run
// from the front; hiding a place in the middle would cut off those behind it.
std::vector<CompanionSynthesisPlace*> CompanionSynthesisSet::ActivePlaces() const {
    std::vector<CompanionSynthesisPlace*> places;
    for (const Ref<CompanionSynthesisPlace>& place : Slots) {
        if (!place->IsActive()) break;
        places.push_back(place.Get());
    }
    return places;
}

// Also links each place to this set, which SetSlot and OnClick_Slot depend on, so it must have run
// once before a place is used. Grade 0 brings back places that an earlier grade had hidden.
void CompanionSynthesisSet::SetAllSlotEmpty() {
    for (const Ref<CompanionSynthesisPlace>& place : Slots) place->SetParent(*this);
    SetGrade(0);
    for (const Ref<CompanionSynthesisPlace>& place : Slots) place->SetEmpty();
    ShowEffect(false);
}

// A size of 3 shows places 0, 1 and 2 and hides the rest. Cards in places that become hidden are
// not returned, so the size should change only while the set is empty.
void CompanionSynthesisSet::SetGrade(int grade) {
    const int size = _group->SetSize(grade);
    for (size_t index = 0; index < Slots.size(); ++index) {
        Slots[index]->SetActive(size == 0 || std::cmp_less(index, size));
    }
}

bool CompanionSynthesisSet::IsFullSlot() const {
    return std::ranges::none_of(ActivePlaces(), &CompanionSynthesisPlace::IsEmpty);
}

bool CompanionSynthesisSet::IsAllEmptySlot() const {
    return std::ranges::all_of(ActivePlaces(), &CompanionSynthesisPlace::IsEmpty);
}

CompanionSynthesisPlace* CompanionSynthesisSet::GetEmptySlot() const {
    for (CompanionSynthesisPlace* place : ActivePlaces()) {
        if (place->IsEmpty()) return place;
    }
    return nullptr;
}

CompanionSynthesisPlace* CompanionSynthesisSet::GetSettingSlot() const {
    for (CompanionSynthesisPlace* place : ActivePlaces()) {
        if (!place->IsEmpty()) return place;
    }
    return nullptr;
}

// Does nothing when the set is full and does not report it, so callers check for a free place
// before taking a copy off the tile.
void CompanionSynthesisSet::SetAddSlot(int32_t tableID) {
    CompanionSynthesisPlace* place = GetEmptySlot();
    if (!place) return;
    place->SetSlot(tableID);
    ShowEffect(IsFullSlot());
}

// Called by a place that has just been emptied. The copy goes back to its tile first, then the gap
// is closed. The effects are redrawn for the whole group after the sort, since cards may have
// crossed from one set to another and changed which sets are full.
void CompanionSynthesisSet::OnClick_SetCard(int32_t cardTID) {
    CompanionUI& window = _group->Window();
    window._list->CardAddCount(cardTID);
    SlotDataSort();
    _group->UpdateEffects();
    window.CheckMaterialButton();
}

// One pass from the front carries a single gap to the end: [-, b, c] becomes [b, -, c] and then
// [b, c, -]. Two gaps side by side would not close fully in one pass, which is why the sort runs
// after each single removal.
void CompanionSynthesisSet::SlotDataSort() {
    const std::vector<CompanionSynthesisPlace*> places = ActivePlaces();
    for (size_t index = 0; index + 1 < places.size(); ++index) {
        if (places[index]->IsEmpty() && !places[index + 1]->IsEmpty()) {
            places[index]->SetSlot(places[index + 1]->CardTID());
            places[index + 1]->SetEmpty();
        }
    }
    if (_group->Kind() != CompanionSetKind::kDecomposition) _group->SlotDataSort();
}

void CompanionSynthesisSet::SetReleaseAllSlot() {
    const std::vector<CompanionSynthesisPlace*> places = ActivePlaces();
    // Runs from the back because each release sorts the set. From the front, releasing a out of
    // [a, b, -] would shift b into the place already visited, and b would stay behind.
    for (auto place = places.rbegin(); place != places.rend(); ++place) (*place)->OnClick_Slot();
    ShowEffect(false);
}

void CompanionSynthesisSet::ShowEffect(bool isShown) const {
    // Only the blessing synthesis marks a full set.
    if (!Sprite_Effect) return;
    const bool shows = isShown && _group->Kind() == CompanionSetKind::kBlessSynthesis;
    Sprite_Effect->SetActive(shows);
    if (shows) Sprite_Effect->SetWidth(_group->EffectWidth());
}

bool CompanionSynthesisSet::IsEffectShown() const { return Sprite_Effect && Sprite_Effect->IsActive(); }

// The synthesis panel.

void CompanionSynthesis::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_FailCount, Btn_FailCount_4, Btn_FailCount_5, Btn_FailCount_6, Sprite_FailCount_4,
                Sprite_FailCount_5, Sprite_FailCount_6, Label_FailCount_4, Label_FailCount_5, Label_FailCount_6, SL_Tip,
                Label_Btn_SynthesisStart, SL_Btn_SynthsisAutoSet, ScrollView_Synthesis, Btn_SynthsisStart,
                Btn_SynthsisAutoSet, _mdSynthesisSlots);
    VOSK_METHODS(OnClick_SynthesisAutoSet, OnClick_StartSynthesis, OnClick_BtnGetFailReward_4,
                 OnClick_BtnGetFailReward_5, OnClick_BtnGetFailReward_6);
}

void CompanionSynthesis::SetUp(CompanionUI& window, CompanionSetKind kind) {
    _window = &window;
    std::vector<CompanionSynthesisSet*> sets;
    for (const Ref<CompanionSynthesisSet>& set : _mdSynthesisSlots) sets.push_back(set.Get());
    _sets.SetUp(window, kind, std::move(sets));
    const CompanionFamily& family = window.Family();
    Obj_FailCount->SetActive(!IsBless());
    SL_Tip->SetTextKey(IsBless() ? family.blessGuide : "Tip_MagicDollFaill");
    SL_Btn_SynthsisAutoSet->SetTextKey(IsBless() ? "Btn_AutoChoice" : "SL_Btn_SynthsisAutoSet");
    Label_Btn_SynthesisStart->SetTextKey("Btn_SynthesisStart_0");
    if (!IsBless()) {
        // Read once and kept for drawing the counters. The blessing synthesis has no counters, so
        // its limits are not loaded.
        fail4_Max = ReadFailMax(4);
        fail5_Max = ReadFailMax(5);
        fail6_Max = ReadFailMax(6);
    }
    // Drags on the places scroll the sets.
    for (CompanionSynthesisSet* set : _sets.Sets()) {
        for (Button* place : set->Object().GetAllInChildren<Button>()) {
            place->Object().GetOrAdd<DragScrollView>().SetTarget(ScrollView_Synthesis.Get());
        }
    }
    // Needed even though nothing has been placed yet: this is what links the places to their sets.
    _sets.EmptyAll();
    SetActive(false);
}

int64_t CompanionSynthesis::ReadFailMax(int grade) const {
    return GlobalTable::Note(Format(_window->Family().failCountRow, grade));
}

int64_t CompanionSynthesis::FailMax(int grade) const {
    switch (grade) {
        case 4:
            return fail4_Max;
        case 5:
            return fail5_Max;
        case 6:
            return fail6_Max;
        default:
            return 0;
    }
}

void CompanionSynthesis::Show(bool listTabReflesh) {
    SetActive(true);
    // The list is left alone here because ShowReflesh is called on it just below.
    SetAllEmptyMDSynthesisSlots(false);
    if (!IsBless()) UpdateSynthesisFailCountLabel();
    _window->_list->ShowReflesh(listTabReflesh);
    if (IsBless()) ScrollView_Synthesis->ResetPosition();
}

void CompanionSynthesis::Hide() {
    SetActive(false);
    SetAllEmptyMDSynthesisSlots(true);
}

// With `listReflesh` the tiles are reloaded from the inventory, which still counts the copies that
// were placed, and so get them back. The reload comes before RefleshList so that filtering and
// sorting see the restored counts.
void CompanionSynthesis::SetAllEmptyMDSynthesisSlots(bool listReflesh) {
    _sets.EmptyAll();
    CheckBtnSynthesisState();
    if (!listReflesh) return;
    _window->_list->UpdateSlotInfo();
    _window->_list->RefleshList();
}

// The button needs at least one full set and no partly filled one; empty sets are ignored. With
// two full sets and one partial set the label already counts 2, but the button stays disabled.
void CompanionSynthesis::CheckBtnSynthesisState() {
    int full = 0;
    bool partial = false;
    for (const CompanionSynthesisSet* set : _sets.Sets()) {
        if (set->IsAllEmptySlot()) continue;
        if (set->IsFullSlot()) {
            ++full;
        } else {
            partial = true;
        }
    }
    SystemUtil::SetButtonEnable(Btn_SynthsisStart, full > 0 && !partial);
    Label_Btn_SynthesisStart->SetText(full == 0 ? GetText("Btn_SynthesisStart_0")
                                                : GetText("Btn_SynthesisStart_X", full));
    // Once the last copy is gone the next tapped tile may choose a new grade.
    if (_sets.IsAllEmpty()) _sets._synthesisGrade = 0;
}

void CompanionSynthesis::OnClick_CardSlot(CompanionCardSlot& clickSlot) {
    CompanionList& list = *_window->_list;
    const CompanionTableData* row = clickSlot.Row();
    if (!row) return;
    // The end values are exclusive, so the plain synthesis refuses grade 5 and above and the
    // blessing synthesis grade 7 and above. Only this upper limit is checked here.
    if (row->Grade >= (IsBless() ? kBlessGradeEnd : kSynthesisGradeEnd)) {
        Toast("Msg_CanNotRegisterCardGrade");
        return;
    }
    if (clickSlot.Count() > 0) {
        // The first copy fixes the grade for all sets. They are resized before GetEmptySet looks
        // for room, because only shown places count, and no card can be hidden by it as every set
        // is still empty.
        if (_sets.IsAllEmpty()) {
            _sets._synthesisGrade = row->Grade;
            for (CompanionSynthesisSet* set : _sets.Sets()) set->SetGrade(row->Grade);
        }
        // The blessing synthesis keeps the doll texts for the cards too.
        const CompanionFamily& family = _window->Family();
        if (_sets._synthesisGrade != row->Grade) {
            Toast(IsBless() ? "Msg_CanNotRegisterDefferentCard" : family.otherGradeText);
        } else if (CompanionSynthesisSet* set = _sets.GetEmptySet()) {
            set->SetAddSlot(row->ID);
            // Takes the copy off the tile only after it has a place, so a refused tap costs
            // nothing.
            clickSlot.SetCount(clickSlot.Count() - 1);
            CheckBtnSynthesisState();
            list.RefleshList();
            return;
        } else {
            Toast(IsBless() ? "Msg_MaxRegistration" : family.setsFullText);
        }
    }
    list.RefleshList();
}

void CompanionSynthesis::OnClick_SynthesisAutoSet() {
    if (IsBless()) {
        _window->_list->SetAutoBlessSynthesis();
    } else {
        _window->_list->SetAutoSynthesis();
    }
    // The automatic choice may end in the middle of a set, and a partial set would block the start
    // button, so its copies are released. With sets of four places and six copies chosen, the
    // first set stays and the other two copies return to the list.
    if (_sets.IsAllEmpty()) return;
    for (CompanionSynthesisSet* set : _sets.Sets()) {
        if (set->IsPartialSet()) set->SetReleaseAllSlot();
    }
}

// The request is put together when the player confirms, not when the popup opens, so it reflects
// the places and the inventory at that moment.
void CompanionSynthesis::OnClick_StartSynthesis() {
    const CompanionFamily& family = _window->Family();
    PopupMessageLarge::Instance->ShowConfirmPopup(GetText("Btn_SynthesisStart_0"),
                                                  GetText(IsBless() ? family.blessQuestion : family.synthesisQuestion),
                                                  [this] { Send_C2S_MagicDoll_Synthesis(); });
}

void CompanionSynthesis::Send_C2S_MagicDoll_Synthesis() {
    // A chosen row whose stack has gone since cancels the whole request.
    const auto entries = _sets.Gather(true, false);
    if (!entries || entries->empty()) return;
    const CompanionFamily& family = _window->Family();
    Network::Request(IsBless() ? family.blessSynthesis : family.synthesis, *entries);
}

void CompanionSynthesis::UpdateSynthesisFailCountLabel() {
    // The inventory's list may come before the window is set up; its opening draws the counters.
    if (!_window || IsBless()) return;
    const CompanionInven& inventory = _window->Inventory();
    // The three arrays run in the same grade order, so one index addresses the bar, label and
    // button of a grade.
    const std::array bars = {Sprite_FailCount_4, Sprite_FailCount_5, Sprite_FailCount_6};
    const std::array labels = {Label_FailCount_4, Label_FailCount_5, Label_FailCount_6};
    const std::array buttons = {Btn_FailCount_4, Btn_FailCount_5, Btn_FailCount_6};
    for (int index = 0; index < kCountedGrades; ++index) {
        const int grade = kFirstCountedGrade + index;
        const int64_t count = inventory.SynthesisFailCount(grade), max = FailMax(grade);
        // A count of 3 with a limit of 10 fills 0.3 of the bar. A limit of 0 or less would make
        // the division meaningless, so the bar is then full for any positive count and otherwise
        // empty; counts past the limit are clamped to a full bar.
        const float fill = max > 0 ? static_cast<float>(count) / static_cast<float>(max) : (count > 0 ? 1.0f : 0.0f);
        bars[index]->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
        labels[index]->SetText(Format("({0}/{1})", count, max));
        ShowRewardButton(buttons[index], count >= max);
    }
}

// The button can be tapped below the threshold, so the count is checked again here, against a
// freshly read limit rather than the kept one. Too low a count leads to a message with the limit,
// otherwise to a question.
void CompanionSynthesis::OnClick_BtnGetFailReward(int grade) {
    const int64_t count = _window->Inventory().SynthesisFailCount(grade);
    const int64_t max = ReadFailMax(grade);
    if (count < max) {
        PopupMessageNormal::Instance->Show(
            {.text = GetText(Format("Msg_SynthesisFailCanNotReward_Grade{0}", grade), max)});
        return;
    }
    const MessageWriter<uint8_t> reward = _window->Family().failReward;
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kConfirm, .text = GetText("Msg_SynthesisFailReward", max), .confirm = [reward, grade] {
             Network::Request(reward, static_cast<uint8_t>(grade));
         }});
}

// The Bless tab.

void CompanionBless::Declare(ClassInfo& type) {
    VOSK_FIELDS(_blessSynthesis, Label_BtnSwap, Label_DecomTip, SL_BtnAutoDecom, Label_BtnDecomposition,
                Obj_DeComposition, Btn_BlessMDTip, Btn_DeComposition, MDDeCompositionSlot);
    VOSK_METHODS(OnClickSwap, OnClick_Btn_AutoSelect, OnClick_Btn_DeComposition, OnClick_Btn_BlessMDTip);
}

void CompanionBless::SetUp(CompanionUI& window) {
    _window = &window;
    const CompanionFamily& family = window.Family();
    // The decomposition is a group with a single set. It is separate from the group inside the
    // blessing synthesis panel, so the two sides keep their own places and grade.
    _decomposition.SetUp(window, CompanionSetKind::kDecomposition, {MDDeCompositionSlot.Get()});
    _blessSynthesis->SetUp(window, CompanionSetKind::kBlessSynthesis);
    Label_DecomTip->SetTextKey(family.decompositionGuide);
    SL_BtnAutoDecom->SetTextKey("Btn_AutoChoice");
    Label_BtnDecomposition->SetTextKey("Btn_StartDecomposition_0");
    // Only the dolls' blessing has a help page.
    Btn_BlessMDTip->SetActive(family.guideOnBlessTip);
    _decomposition.EmptyAll();
    CheckBtnDeComposition();
    SetActive(false);
}

void CompanionBless::Show() {
    SetActive(true);
    // The remembered side is used for one opening only. It is reset right away, so the next Show
    // starts with the decomposition unless the value is set again in between.
    _blessType = _beforBlessType;
    _beforBlessType = DeCompose;
    SetSwapInfo();
}

void CompanionBless::OnClickSwap() {
    _blessType = _blessType == Synthesis ? DeCompose : Synthesis;
    SetSwapInfo();
}

// The swap button's label names the side it leads to, not the one shown. Hiding the synthesis also
// empties its places and reloads the tiles, and the list is refreshed last, when the right side is
// in place.
void CompanionBless::SetSwapInfo() {
    if (_blessType == Synthesis) {
        Obj_DeComposition->SetActive(false);
        _blessSynthesis->Show(true);
        Label_BtnSwap->SetTextKey("Btn_MoveBlessDecompostion");
    } else {
        Obj_DeComposition->SetActive(true);
        _blessSynthesis->Hide();
        Label_BtnSwap->SetTextKey("Btn_MoveBlessSynthesis");
    }
    _window->_list->ShowReflesh(true);
}

void CompanionBless::OnClick_CardSlot(CompanionCardSlot& clickSlot) {
    CompanionList& list = *_window->_list;
    if (_blessType == Synthesis) {
        _blessSynthesis->OnClick_CardSlot(clickSlot);
        list.RefleshList();
        return;
    }
    // Unlike the synthesis, the decomposition checks no grade here, so different grades can lie
    // side by side. A tile with no copies left only causes the redraw below.
    if (clickSlot.Count() > 0 && clickSlot.Row()) {
        if (MDDeCompositionSlot->GetEmptySlot()) {
            MDDeCompositionSlot->SetAddSlot(clickSlot.TableID());
            clickSlot.SetCount(clickSlot.Count() - 1);
        } else {
            Toast("Msg_MaxRegistration");
        }
    }
    CheckBtnDeComposition();
    list.RefleshList();
}

void CompanionBless::OnClick_Btn_BlessMDTip() { _window->OnClick_Btn_BlessMDTip(); }

void CompanionBless::SetAllEmptyDeComposition(bool listReflesh) {
    _decomposition.EmptyAll();
    CheckBtnDeComposition();
    if (!listReflesh) return;
    _window->_list->UpdateSlotInfo();
    _window->_list->RefleshList();
}

void CompanionBless::SetAllEmptyBlessSynthesis(bool listReflesh) {
    _blessSynthesis->SetAllEmptyMDSynthesisSlots(listReflesh);
}

void CompanionBless::CheckBtnDeComposition() {
    // A single copy is enough to start, whereas the synthesis needs full sets.
    SystemUtil::SetButtonEnable(Btn_DeComposition, !MDDeCompositionSlot->IsAllEmptySlot());
}

void CompanionBless::OnClick_Btn_AutoSelect() { _window->_list->SetAutoBless(); }

void CompanionBless::OnClick_Btn_DeComposition() {
    PopupMessageLarge::Instance->ShowConfirmPopup(GetText("SL_Decompose"),
                                                  GetText(_window->Family().decompositionQuestion),
                                                  [this] { Send_C2S_MagicDoll_DeComposition(); });
}

void CompanionBless::Send_C2S_MagicDoll_DeComposition() {
    // A chosen row whose stack has gone ends the list there; the rows before it are sent.
    const auto entries = _decomposition.Gather(false, true);
    if (!entries || entries->empty()) return;
    Network::Request(_window->Family().decomposition, *entries);
}

}  // namespace vosk
