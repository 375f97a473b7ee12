/*
 * Drives the tile list and the detail panel that the doll window and the card window share; what
 * differs between the two comes from CompanionFamily. The list makes one tile per table row, fills
 * the tiles from the inventory, then filters, sorts and renames them when the grade tab changes.
 * On the Info tab it selects a tile, whose toggle handler fills the detail panel; on the material
 * tabs the tiles are buttons, which the automatic choosers can press too. The panel's buttons send
 * requests, and the Recv methods bring the display up to date. SetUp must run first, since it
 * stores the window pointer used everywhere else.
 */
#include "companions/window/CompanionPanels.h"

#include <algorithm>

#include "combat/buffs/BuffTable.h"
#include "companions/collection/CompanionCollection.h"
#include "companions/collection/CompanionCollectionPreview.h"
#include "companions/data/CompanionTables.h"
#include "companions/follower/UICharacter.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/inventory/CompanionInven.h"
#include "companions/window/CharacterTransformUI.h"
#include "companions/window/CompanionUI.h"
#include "engine/assets/Asset.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/util/ColorString.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/ItemTable.h"
#include "items/data/OptionDiscriptionTable.h"
#include "items/data/StringManager.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "ui/shared/TabBar.h"
#include "widgets/Atlas.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/CompanionMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// The tiles of a list are one group of toggles, one for dolls and one for cards.
constexpr int kDollTileGroup = 7105, kCardTileGroup = 7107;
constexpr int kLastGrade = 6;

// Grades 1 to 6 have their own panel and mark sprites. Grade 0 or anything above 6 must not be
// formatted into a sprite name, so callers fall back or hide the sprite.
bool IsGrade(int grade) { return grade >= 1 && grade <= kLastGrade; }

/// Shown before hidden, owned before not owned, then the higher grade, then the higher id.
bool SortsBefore(const CompanionCardSlot& x, const CompanionCardSlot& y, bool byOwnership) {
    if (x.IsActive() != y.IsActive()) return x.IsActive();
    // A stored count of 0 or more means owned, -1 means not owned. With byOwnership an owned grade
    // 3 therefore comes before a grade 6 that is not owned; without it the grade 6 comes first.
    if (byOwnership && (x.Count() >= 0) != (y.Count() >= 0)) return x.Count() >= 0;
    const int xGrade = x.Row() ? x.Row()->Grade : 0, yGrade = y.Row() ? y.Row()->Grade : 0;
    if (xGrade != yGrade) return xGrade > yGrade;
    // The id settles equal grades, and a tile compared with itself gives false, as a sort needs. A
    // tile without a row has grade 0 and id -1, so it falls behind the others of its group.
    return x.TableID() > y.TableID();
}

/// "slot_001": the list's table lays its children out by name.
std::string SlotName(size_t position) {
    std::string digits = std::to_string(position);
    // Padding makes the order by name equal the order by number: "slot_002" comes before
    // "slot_010", while "slot_2" would come after "slot_10". Three digits cover positions up to
    // 999.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "slot_" + digits;
}

/// Model names come from the tables: a plain file name only, so that no row can reach outside its folder.
std::shared_ptr<ObjectTemplate> FindModel(const CompanionModel& model) {
    if (!IsPlainFileName(model.name)) return nullptr;
    return ResourceManager::Instance->RetrieveObject<ObjectTemplate>(model.folder + model.name);
}

}  // namespace

CompanionStatLines StatLinesOf(const CompanionTableData& row) {
    CompanionStatLines lines;
    const BuffTableData* buff = BuffTable::GetProperty(row.BuffID);
    if (!buff) return lines;
    for (const OptionInfo& option : buff->OptionList) {
        const OptionDiscription* description = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
        // An option without a description, or marked "pass" in any letter case, is left out of
        // both texts at once. The names and the values go to two separate labels, so each kept
        // option must add exactly one line to each for the rows to match.
        if (!description || ToLower(description->Discription) == "pass") continue;
        lines.names += description->Name + "\n";
        lines.values += StringManager::GetOptionValue(description, option) + "\n";
    }
    return lines;
}

// The tile.

void CompanionCardSlot::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_Basic, Label_Basic, Label_Count, Label_Name, Label_Number, Sprite_Bg, Sprite_Icon, Sprite_Class,
                Sprite_RedDot, _button, _toggle, Obj_Selected, Obj_SelectEffect, Obj_BlessEffect, Obj_ClickEffect,
                Obj_Lock);
    VOSK_METHODS(OnChange_Toggle, OnClick_Slot);
}

void CompanionCardSlot::OnCreate() {
    if (Label_Basic) Label_Basic->SetTextKey("SL_Basic");
}

void CompanionCardSlot::OnDisable() {
    if (Obj_SelectEffect) Obj_SelectEffect->SetActive(false);
}

// A tile that has not been given a row yet reports -1. SetSlotInfo uses the same number to mean
// "keep the present row".
int32_t CompanionCardSlot::TableID() const { return _row ? _row->ID : -1; }

// The red dot's own active state is the only record of newness on the tile, so switching the dot
// on or off also changes what this returns.
bool CompanionCardSlot::IsNew() const { return Sprite_RedDot->IsActive(); }

void CompanionCardSlot::SetSlotInfo(CompanionUI& window, SlotType slotType, int32_t tableID, int64_t count, bool isLock,
                                    ScrollView* scrollView, bool isNew) {
    _window = &window;
    const CompanionFamily& family = window.Family();
    _slotType = slotType;
    // Turned off before the early returns below, so a tile that ends up without a valid row does
    // not keep a stale basic mark.
    Obj_Basic->SetActive(false);
    Sprite_RedDot->SetActive(isNew);
    if (Label_Number) Label_Number->SetText("");
    if (tableID != -1) {
        const CompanionTableData* row = family.row(tableID);
        if (!row) {
            // A row that does not exist keeps the tile as it was.
            Debug::LogError("table ID : {}", tableID);
            _count = count - 1;
            UpdateCountLabel();
            return;
        }
        _row = row;
    }
    // The tile stores one less than the inventory count, because the first copy is not a spare
    // one. No copy gives -1, one copy gives 0, and three copies give 2 that can be used as
    // material.
    _count = count - 1;
    UpdateCountLabel();
    if (!_row) return;
    SetActiveBasicSetting();
    Sprite_Bg->SetSpriteName(IsGrade(_row->Grade) ? Format("Panel_MagicDoll_Card0{0}", _row->Grade) : "Slot_Empty");
    Label_Name->SetText(_row->GetColorName());
    Sprite_Icon->SetSprite(Atlas::Find(family.iconAtlas), _row->Icon);
    Obj_BlessEffect->SetActive(_row->BlessType == kBlessType_Bless);
    Sprite_Class->SetActive(family.hasClasses);
    // The cast relies on a rule of the family data: when hasClasses is set, its rows are
    // TransformTableData. A family that sets the flag with plain rows would make this read
    // invalid.
    if (family.hasClasses) {
        const auto& card = static_cast<const TransformTableData&>(*_row);
        Sprite_Class->SetSpriteName(CharacterTransformUI::ClassIcon(card.TransformClassType));
    }
    // GetOrAdd keeps a single drag component on the button however often the tile is refilled. A
    // null scroll view leaves the earlier target in place.
    if (scrollView) _button->Object().GetOrAdd<DragScrollView>().SetTarget(scrollView);
    SetLock(isLock);
}

void CompanionCardSlot::SetActiveBasicSetting() {
    // The mark belongs only to list tiles while the window is open on its Info tab. A doll must
    // also be owned to carry it, whereas a card carries it even with a count of -1.
    const bool isBasic = _slotType == kInfoListSlot && _row && _window && _window->IsActive() &&
                         _window->MainTab() == CompanionUI::Info && _row->ID == _window->Family().basicID() &&
                         (_window->Family().hasClasses || _count >= 0);
    Obj_Basic->SetActive(isBasic);
}

void CompanionCardSlot::SetCount(int64_t count) {
    _count = count;
    UpdateCountLabel();
}

void CompanionCardSlot::UpdateCountLabel() {
    // Three states are drawn from one number: -1 shows a black icon without a number, 0 the normal
    // icon without a number since there is no spare copy, and 1 or more the normal icon with the
    // spare count.
    if (_count < 0) {
        Label_Count->SetText("");
        Sprite_Icon->SetColor(Color::FromRgba(0x000000FF));
        return;
    }
    Label_Count->SetText(_count == 0 ? "" : std::to_string(_count));
    Sprite_Icon->SetColor(Color::FromRgba(0xFFFFFFFF));
}

// Replaces the text only. The stored count stays, and the next SetCount or SetSlotInfo overwrites
// this text.
void CompanionCardSlot::SetLabelCount(std::string_view text) { Label_Count->SetText(text); }

void CompanionCardSlot::SetLock(bool isLock) {
    _isLock = isLock;
    Obj_Lock->SetActive(isLock);
}

// The toggle and the button are never both enabled by these mode setters. As a toggle, a tile is
// selected and reports to OnChange_Toggle; as a button, it reports each press to OnClick_Slot.
void CompanionCardSlot::SetToggle() {
    _toggle->SetEnabled(true);
    _button->SetEnabled(false);
    Obj_Selected->SetActive(true);
}

void CompanionCardSlot::SetButton() {
    _toggle->SetEnabled(false);
    _button->SetEnabled(true);
    Obj_Selected->SetActive(false);
}

// With both inputs disabled the tile is only a picture, and neither selecting nor pressing works
// until SetToggle or SetButton is called.
void CompanionCardSlot::SetIconOnly() {
    _toggle->SetEnabled(false);
    _button->SetEnabled(false);
    Obj_Selected->SetActive(false);
}

void CompanionCardSlot::SetToggleGroup(int group) { _toggle->SetGroup(group); }

void CompanionCardSlot::SetToggleValue(bool flag) {
    _toggle->ResetSilently();
    _toggle->SetValue(flag);
    // The handler is called directly so that the select effect and the detail panel are refreshed
    // even when the tile was already on, for example after the list is sorted again with the same
    // selection.
    OnChange_Toggle();
}

void CompanionCardSlot::OnChange_Toggle() {
    if (!_toggle->Value()) {
        Obj_SelectEffect->SetActive(false);
        return;
    }
    Obj_SelectEffect->SetActive(true);
    if (!_window) return;
    // Selecting a tile is what fills the detail panel. The new mark is passed on separately
    // because OnChangeObj does not touch it.
    _window->_info->OnChangeObj(*this);
    _window->_info->ShowNewMark(IsNew());
}

void CompanionCardSlot::OnClick_Slot() {
    // Switching the effect off and on again restarts it, so a second quick press shows it from the
    // beginning.
    Obj_ClickEffect->SetActive(false);
    Obj_ClickEffect->SetActive(true);
    if (!_window) return;
    if (_slotType == kInfoListSlot) _window->OnClick_CardSlot(*this);
    if (_slotType == kCollectionSlot) _window->_collection->OnClick_MDCollectionSlot(this);
}

// The list.

void CompanionList::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_GradeTab, Toggle_SearchTabs, Table_GradeTab, ScrollView_List, Table_List, Res_Slot,
                Obj_SearchPapup, Obj_BtnSearch);
    VOSK_METHODS(OnToggleChange_Tab, OnClickSearchPopup, OnClickSearchConfirm);
}

// Must run before the other list methods, which use the stored window without a check. It needs
// the family to be set already, as the rows and the toggle group come from it.
void CompanionList::SetUp(CompanionUI& window) {
    _window = &window;
    const CompanionFamily& family = window.Family();
    _slots.Bind(Res_Slot, Table_List->Object());
    // Set up again, for a table that has changed, the tiles already made are filled first.
    _slots.Resize(0);
    // One tile per row of the table, made once; later passes only fill, show, hide, sort and rename them.
    std::vector<const CompanionTableData*> rows = family.rows();
    std::ranges::reverse(rows);
    for (const CompanionTableData* row : rows) {
        CompanionCardSlot& slot = _slots.Add();
        slot.SetSlotInfo(window, CompanionCardSlot::kInfoListSlot, row->ID, 0, false, ScrollView_List, false);
        slot.SetToggleGroup(family.hasClasses ? kCardTileGroup : kDollTileGroup);
    }
    _maxSlotCount = _slots.size();
    // Tab n stands for grade n, and tab 0 for all grades; Accepts uses the tab index in the same
    // way.
    for (int tab = 0; tab < std::ssize(Toggle_GradeTab); ++tab) {
        for (Label* label : Toggle_GradeTab[tab]->Object().GetAllInChildren<Label>()) {
            label->SetText(GetText(Format("ItemGrade_{0}", tab)));
        }
    }
    if (Obj_BtnSearch) Obj_BtnSearch->SetActive(family.hasClasses);
    if (Obj_SearchPapup) Obj_SearchPapup->SetActive(false);
}

void CompanionList::Show() {
    SetActive(true);
    const int gradeMax = GlobalTable::Note(_window->Family().retryGradeMax);
    for (int tab = 0; tab < std::ssize(Toggle_GradeTab); ++tab) {
        // In synthesis only grades below the family's limit can be used as material, so the tabs
        // from that limit upwards are hidden. With a limit of 6, tabs 0 to 5 remain, matching the
        // grade test in Accepts.
        Toggle_GradeTab[tab]->SetActive(_window->MainTab() != CompanionUI::Synthesis || tab < gradeMax);
    }
    if (Obj_BtnSearch)
        Obj_BtnSearch->SetActive(_window->Family().hasClasses && _window->MainTab() == CompanionUI::Info);
    if (Obj_SearchPapup) Obj_SearchPapup->SetActive(false);
    _bisView = true;
    // Beside a material panel the list is narrow: its grade tabs take as many lines as they need.
    Table_GradeTab->SetColumns(_window->MainTab() == CompanionUI::Info ? std::ssize(Toggle_GradeTab) : 0);
    Table_GradeTab->Reposition();
}

void CompanionList::Hide() {
    SetActive(false);
    HideRedDot();
}

void CompanionList::ShowReflesh(bool listTabReflesh) {
    // Forgetting the current tab makes the handler below do its full work; otherwise it would
    // return early when the same tab is still on, and the tiles would keep old data.
    _gradeTab = -1;
    if (listTabReflesh && !Toggle_GradeTab.empty()) {
        Toggle_GradeTab[0]->ResetSilently();
        Toggle_GradeTab[0]->SetValue(true);
    }
    OnToggleChange_Tab();
}

void CompanionList::OnToggleChange_Tab() {
    const int on = TabBar::On(Toggle_GradeTab, TabBar::Pick::kFirstOn);
    if (on < 0 || on == _gradeTab) return;
    _gradeTab = on;
    // The order matters: the filter reads count and lock from the tiles, so they are filled from
    // the inventory before RefleshList decides which ones to show.
    UpdateSlotInfo();
    RefleshList();
    // Refilling has put the full inventory counts back on the tiles, so the material panels are
    // emptied as well. Cards left in them would be offered a second time by the list.
    if (_window->MainTab() == CompanionUI::Bless) {
        _window->_bless->SetAllEmptyDeComposition(false);
        _window->_bless->SetAllEmptyBlessSynthesis(false);
    } else if (_window->MainTab() == CompanionUI::Synthesis) {
        _window->_synthesis->SetAllEmptyMDSynthesisSlots(false);
    }
}

void CompanionList::UpdateSlotInfo() {
    const CompanionInven& inventory = _window->Inventory();
    for (CompanionCardSlot* slot : _slots) {
        const CompanionInven::Item item = slot->Row() ? inventory.GetItemFromTableID(slot->TableID()) : nullptr;
        if (item) {
            slot->SetSlotInfo(*_window, CompanionCardSlot::kInfoListSlot, item->_info._tableID, item->_info._itemCount,
                              item->_info._isLock, ScrollView_List, item->_isNew);
        } else {
            // The id -1 keeps the tile's row, and the count 0 is stored as -1, so a kind that is
            // no longer in the inventory turns into a black tile instead of vanishing.
            slot->SetSlotInfo(*_window, CompanionCardSlot::kInfoListSlot, -1, 0, false, ScrollView_List, false);
        }
    }
}

bool CompanionList::Accepts(const CompanionCardSlot& slot) const {
    const CompanionTableData* row = slot.Row();
    if (!row) return false;
    const bool gradePasses = _gradeTab == 0 || row->Grade == _gradeTab;
    // Counts are stored less one, so this asks for at least two copies. The last copy of a kind is
    // therefore not offered as material, nor is a locked one.
    const bool spare = slot.Count() > 0 && !slot.IsLock();
    const bool blessed = row->BlessType == kBlessType_Bless;
    switch (_window->MainTab()) {
        case CompanionUI::Info: {
            // Rows of grade 0 are kept out of the Info list even under the tab for all grades.
            if (row->Grade == 0 || !gradePasses) return false;
            if (!_window->Family().hasClasses || _filterType == 0) return true;
            return static_cast<const TransformTableData&>(*row).TransformClassType == _filterType;
        }
        case CompanionUI::Synthesis:
            return gradePasses && spare && !blessed && row->Grade < GlobalTable::Note(_window->Family().retryGradeMax);
        case CompanionUI::Bless:
            if (_window->_bless->_blessType == CompanionBless::Synthesis) {
                return row->Grade > 3 && gradePasses && spare && !blessed;
            }
            return gradePasses && spare && blessed;
        // On the other tabs the list has no filter of its own, so a tile keeps the state it has.
        default:
            return slot.IsActive();
    }
}

void CompanionList::RefleshList() {
    // Until a grade tab has been chosen there is nothing to filter by, so the call does nothing.
    if (_gradeTab == -1) return;
    const CompanionUI::TabType tab = _window->MainTab();
    if (tab == CompanionUI::Collection || tab == CompanionUI::Exchange) return;
    // Visibility is set for every tile before sorting, because the sort puts shown tiles first and
    // reads that state.
    for (CompanionCardSlot* slot : _slots) {
        const bool shown = Accepts(*slot);
        slot->SetActive(shown);
        if (shown && tab != CompanionUI::Info) slot->SetButton();
    }
    if (tab == CompanionUI::Info) {
        _slots.Sort([](const CompanionCardSlot& x, const CompanionCardSlot& y) { return SortsBefore(x, y, true); });
        const int32_t basicID = _window->Family().basicID();
        CompanionCardSlot* basic = nullptr;
        for (size_t position = 0; position < _slots.size(); ++position) {
            CompanionCardSlot& slot = _slots[position];
            const bool isBasic = slot.TableID() == basicID && (slot.Count() >= 0 || _window->Family().hasClasses);
            // Positions are named from 1 here, leaving "slot_000" free for the basic tile. If the
            // basic one is sorted to position 4, it is laid out first, the tiles at 0 to 3 are
            // "slot_001" to "slot_004", and "slot_005" is simply not used.
            slot.Object().SetName(isBasic ? "slot_000" : SlotName(position + 1));
            if (isBasic) basic = &slot;
            slot.SetToggle();
        }
        // Dolls select the basic one only while it is shown; cards select theirs even when its tile is filtered out.
        CompanionCardSlot* selected = basic && (basic->IsActive() || _window->Family().hasClasses) ? basic : nullptr;
        // After the sort the first tile is a shown one whenever any tile passes the filter, so it
        // serves as the selection when there is no usable basic tile.
        if (!selected && !_slots.empty()) selected = &_slots[0];
        if (selected) selected->SetToggleValue(true);
    } else {
        _slots.Sort([](const CompanionCardSlot& x, const CompanionCardSlot& y) { return SortsBefore(x, y, false); });
        for (size_t position = 0; position < _slots.size(); ++position) {
            _slots[position].Object().SetName(SlotName(position));
        }
    }
    // Comes last, because the table is laid out by the names that were just given.
    ResetListPosition();
}

// A kind that is not owned has no lock to show, so its tile is left alone. The detail panel
// follows only when it is showing the same kind.
void CompanionList::SetLock(int32_t tableID, bool isLock) {
    CompanionCardSlot* slot = Find(tableID);
    if (!slot || slot->Count() < 0) return;
    slot->SetLock(isLock);
    const CompanionTableData* shown = _window->_info->Selected();
    if (shown && shown->ID == tableID) _window->_info->SetLock(isLock);
}

CompanionCardSlot* CompanionList::Find(int32_t tableID) const {
    return _slots.Find([&](const CompanionCardSlot& slot) { return slot.TableID() == tableID; });
}

void CompanionList::CardAddCount(int32_t tableID) {
    // Gives one copy back to its tile. A count going from 0 to 1 makes the kind spare again, so
    // the list must be filtered anew for the tile to reappear on a material tab.
    if (CompanionCardSlot* slot = Find(tableID)) slot->SetCount(slot->Count() + 1);
    RefleshList();
}

// Counts spare copies, not tiles, and only in tiles that pass the current filter. Shown tiles of
// the grade with counts 2, 1 and 0 give 3.
int64_t CompanionList::GetHaveGradeCount(int grade) const {
    int64_t total = 0;
    for (const CompanionCardSlot* slot : _slots) {
        if (slot->IsActive() && slot->Row() && slot->Row()->Grade == grade && slot->Count() > 0) total += slot->Count();
    }
    return total;
}

// Walks the tiles in their current order, asks `step` about each and presses those it picks, just
// as a player would. `placed` tells how many cards the panel holds, which is how a press that had
// no effect is noticed. It relies on _maxSlotCount being equal to the number of tiles made in
// SetUp.
void CompanionList::AutoChoose(bool fromEnd, const std::function<AutoStep(const CompanionCardSlot&)>& step,
                               const std::function<int()>& placed) {
    const auto count = static_cast<ptrdiff_t>(_maxSlotCount);
    for (ptrdiff_t position = fromEnd ? count - 1 : 0; position >= 0 && position < count;) {
        const AutoStep next = step(_slots[position]);
        if (next == AutoStep::kStop) return;
        bool stays = false;
        if (next == AutoStep::kPress) {
            const int before = placed();
            _slots[position].OnClick_Slot();
            // The press sorted the list again: the tile now at this position may be another one.
            stays = placed() > before && _slots[position].Count() > 0;
        }
        // The position is kept only if the press placed a card and the tile now there has spare
        // copies. Every round thus fills one more place or moves on, so the walk ends once the
        // panel takes no more cards.
        if (!stays) position += fromEnd ? -1 : 1;
    }
}

// Starts from the end of the list, where the hidden tiles and then the lowest grades are, so cheap
// cards are used up before better ones.
void CompanionList::SetAutoSynthesis() {
    const CompanionSynthesis& panel = *_window->_synthesis;
    AutoChoose(
        true,
        [&](const CompanionCardSlot& slot) {
            if (!slot.IsActive() || !slot.Row() || slot.Row()->Grade > 5) return AutoStep::kSkip;
            const int grade = slot.Row()->Grade;
            if (panel.IsAllEmptySynthsisSlots()) {
                // An empty panel that still has a grade set gets no automatic start.
                if (panel.SynthesisGrade() != 0) return AutoStep::kSkip;
                // The first card is placed only if its grade can fill a whole set: 2 cards for
                // grade 5, 4 for the lower grades. With 3 spare cards of grade 2 and 5 of grade 3,
                // the grade 2 tiles are skipped and the filling starts with grade 3.
                return GetHaveGradeCount(grade) >= (grade == 5 ? 2 : 4) ? AutoStep::kPress : AutoStep::kSkip;
            }
            // Once a card is in, only tiles of the panel's grade are pressed, and only while a
            // place is free.
            return panel.GetEmptyMDSynthesisSlot() && grade == panel.SynthesisGrade() ? AutoStep::kPress
                                                                                      : AutoStep::kSkip;
        },
        [&] { return panel.Sets().FilledCount(); });
}

// Starts from the front, so the shown blessed kinds of the highest grade go in first.
void CompanionList::SetAutoBless() {
    const CompanionSynthesisSet& row = _window->_bless->DeCompositionSlot();
    AutoChoose(
        false,
        [&](const CompanionCardSlot& slot) {
            if (!slot.IsActive()) return AutoStep::kSkip;
            // A full row ends the walk at once, since no later tile could be placed either.
            if (row.IsFullSlot()) return AutoStep::kStop;
            if (slot.IsLock() || !slot.Row() || slot.Row()->BlessType != kBlessType_Bless) return AutoStep::kSkip;
            return AutoStep::kPress;
        },
        [&] { return row.Group().FilledCount(); });
}

// Works like SetAutoSynthesis, but for grades from 4 upwards, and takes the number of cards needed
// from the panel's sets.
void CompanionList::SetAutoBlessSynthesis() {
    const CompanionSynthesis& panel = *_window->_bless->_blessSynthesis;
    AutoChoose(
        true,
        [&](const CompanionCardSlot& slot) {
            if (!slot.IsActive() || !slot.Row() || slot.Row()->Grade < 4) return AutoStep::kSkip;
            const int grade = slot.Row()->Grade;
            if (panel.IsAllEmptySynthsisSlots()) {
                if (panel.SynthesisGrade() != 0) return AutoStep::kSkip;
                // Each grade is measured against its own set size.
                const int size = panel.Sets().SetSize(grade);
                // A grade without a set has size 0, and any count would reach that, so the size is
                // tested first.
                return size > 0 && GetHaveGradeCount(grade) >= size ? AutoStep::kPress : AutoStep::kSkip;
            }
            return panel.GetEmptyMDSynthesisSlot() && grade == panel.SynthesisGrade() ? AutoStep::kPress
                                                                                      : AutoStep::kSkip;
        },
        [&] { return panel.Sets().FilledCount(); });
}

void CompanionList::HideRedDot() {
    // _bisView is set by Show and cleared here, so the marks are cleared once per viewing and a
    // Hide of a list that was not shown leaves them alone.
    if (!_bisView) return;
    _bisView = false;
    const CompanionInven& inventory = _window->Inventory();
    for (CompanionCardSlot* slot : _slots) {
        // Refills the tile with its own values and only the new mark taken off. The +1 undoes the
        // subtraction in SetSlotInfo: a stored 2 is passed as 3 and stored as 2 again.
        slot->SetSlotInfo(*_window, slot->Type(), -1, slot->Count() + 1, slot->IsLock(), nullptr, false);
        if (const CompanionInven::Item item = slot->Row() ? inventory.GetItemFromTableID(slot->TableID()) : nullptr) {
            // The inventory item has to forget the mark too, or the next UpdateSlotInfo would
            // bring the red dot back.
            item->SetNew(false);
        }
    }
    _window->HideRedDot(CompanionUI::Info);
}

void CompanionList::ResetListPosition() {
    Table_List->Reposition();
    ScrollView_List->ResetPosition();
}

void CompanionList::SetActiveSlotBasicSet() {
    for (CompanionCardSlot* slot : _slots) slot->SetActiveBasicSetting();
}

void CompanionList::OnClickSearchPopup() {
    if (Obj_SearchPapup) Obj_SearchPapup->SetActive(true);
}

void CompanionList::OnClickSearchConfirm() {
    // Takes the first choice that is on; its index is compared with the card's class type, and
    // index 0 lets all classes through. With no choice on, or the same one as before, the popup
    // just closes.
    int chosen = -1;
    for (int choice = 0; choice < std::ssize(Toggle_SearchTabs) && chosen < 0; ++choice) {
        if (Toggle_SearchTabs[choice]->Value()) chosen = choice;
    }
    if (chosen >= 0 && chosen != _filterType) {
        _filterType = chosen;
        RefleshList();
    }
    Obj_SearchPapup->SetActive(false);
}

// The detail panel.

void CompanionInfo::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_ModelDummy, Label_Grade, Label_Name, Label_Option, Label_OptionValue, Label_OptionMagic,
                Label_Apply, Label_BasicSetting, Label_Collection, Label_Notice, Sprite_GradeMark, Sprite_Class,
                Btn_Lock, Obj_BasicCheck, Obj_HideCheck, Obj_PopUp, Obj_NewMark, Sprite_Lock, Obj_ModelBGEffect,
                _itemSlotUI, Btn_Apply, Btn_BasicSetting, Btn_HideSetting);
    VOSK_METHODS(OnClick_Btn_Apply, OnClick_Btn_BasicSetting, OnClick_Btn_Lock, OnClick_Btn_Preview,
                 OnClick_Btn_HideSetting, OnClick_Btn_HideGuide);
}

void CompanionInfo::SetUp(CompanionUI& window) {
    _window = &window;
    const CompanionFamily& family = window.Family();
    Label_Apply->SetTextKey(family.applyText);
    Label_BasicSetting->SetTextKey(family.basicText);
    Label_Collection->SetTextKey(family.collectionText);
    Label_Notice->SetActive(family.hasClasses);
    Sprite_Class->SetActive(family.hasClasses);
    Label_OptionMagic->SetActive(!family.hasClasses);
    // Both start hidden, and OnChangeObj turns them on only in a family with classes.
    Btn_HideSetting->SetActive(false);
    Obj_PopUp->SetActive(false);
    // The switch starts from the device's setting: 0, or none stored, shows the own look.
    _isHide = Settings::GetInt("HideTransformSetting") == 0;
    SetActive(false);
}

void CompanionInfo::Show() {
    SetActive(true);
    if (_window->Family().hasClasses && MyCharacterInfo::Instance) {
        Obj_HideCheck->SetActive(MyCharacterInfo::Instance->_characterInfo._isTransformShowOriginal);
    }
    UpdateScrollSlot();
    // Refreshing the list also selects a tile, which calls OnChangeObj, so the panel's content
    // arrives through the list. The panel is therefore made active first.
    _window->_list->ShowReflesh(true);
}

void CompanionInfo::Hide() {
    // Without a selection the button handlers return at once, and a lock change no longer reaches
    // this panel.
    _selected = nullptr;
    SetActive(false);
}

void CompanionInfo::UpdateScrollSlot() {
    const int32_t scrollTID = _window->Family().scrollTID;
    if (ItemPtr scroll = ItemInven::Instance ? ItemInven::Instance->GetItemInfoFromTableID(scrollTID) : nullptr) {
        _itemSlotUI->SetSlotInfo(scroll);
        return;
    }
    if (const ItemTableData* scrollRow = ItemTable::GetProperty(scrollTID)) {
        // Without a scroll in the inventory the slot still shows which item is needed, with its
        // icon at about half opacity. OnClick_Btn_Apply is what refuses the use.
        _itemSlotUI->SetEmptySlot(true);
        _itemSlotUI->SetIcon(*scrollRow, Color::FromRgba(0xFFFFFF80));
    }
}

// Gives null when the model's name is not a plain file name or no model is found. Otherwise the
// instance hangs under the anchor and the returned pointer does not own it, so a caller that
// replaces the model has to destroy the old object, as ShowModel does.
UICharacter* PlaceCompanionModel(const CompanionFamily& family, const CompanionTableData& row, SceneObject& anchor,
                                 bool isOwned) {
    const CompanionModel model = family.model(row);
    const auto source = FindModel(model);
    if (!source) return nullptr;
    SceneObject& instance = source->Instantiate(&anchor);
    UICharacter& preview = instance.Add<UICharacter>();
    instance.SetLocalPosition({row.UI_X, row.UI_Y, 0});
    instance.SetLocalScale(Vec3(row.UI_Scale));
    preview.PlayAnimation("idle");
    // A model in a window never walks.
    if (auto* agent = instance.Get<NavMeshAgent>()) agent->SetEnabled(false);
    if (model.isReversed) instance.SetLocalEuler({0, 180, 0});
    if (!isOwned) {
        // A kind that is not owned shows as a black figure.
        for (Renderer* renderer : instance.GetAllInChildren<Renderer>()) {
            for (const MaterialPtr& material : renderer->Materials()) material->SetColor(ColorString::Black);
        }
    }
    return &preview;
}

void CompanionInfo::ShowModel(const CompanionTableData& row, bool isOwned) {
    // The old figure is destroyed before the new one is placed, so two never stand on the same
    // spot. _model is then overwritten even if placing fails, which leaves null and not a pointer
    // to a destroyed object.
    if (_model) _model->Object().Destroy();
    _model = PlaceCompanionModel(_window->Family(), row, Obj_ModelDummy->Object(), isOwned);
    if (_model) _model->BindTouches(*Obj_ModelDummy);
}

void CompanionInfo::OnChangeObj(CompanionCardSlot& slot) {
    const CompanionTableData* row = slot.Row();
    if (!row) return;
    _selected = row;
    const CompanionFamily& family = _window->Family();
    const CompanionInven::Item item = _window->Inventory().GetItemFromTableID(row->ID);
    // Both the inventory and the tile must agree that the kind is owned before the buttons are
    // offered. The figure's colour below goes by the tile's count alone.
    const bool isOwned = item && slot.Count() >= 0;
    ShowModel(*row, slot.Count() >= 0);
    Btn_Lock->SetActive(isOwned);
    // The ownership test comes first because `item` is null for a kind that is not in the
    // inventory.
    SetLock(isOwned && item->_info._isLock);
    const bool isGrade = IsGrade(row->Grade);
    const Color gradeColor = ColorString::GetColorGrade(row->Grade);
    Label_Grade->SetText(GetText(Format("ItemGrade_{0}", row->Grade)));
    Label_Grade->SetColor(gradeColor);
    Sprite_GradeMark->SetActive(isGrade);
    if (isGrade) Sprite_GradeMark->SetSpriteName(Format("Mark_Grade_0{0}", row->Grade));
    Sprite_GradeMark->SetColor(gradeColor);
    Label_Name->SetText(row->GetColorName());
    const CompanionStatLines lines = StatLinesOf(*row);
    Label_Option->SetText(lines.names);
    Label_OptionValue->SetText(lines.values);
    Label_OptionMagic->SetText(family.tip(*row));
    if (family.hasClasses) {
        Sprite_Class->SetSpriteName(
            CharacterTransformUI::ClassIcon(static_cast<const TransformTableData&>(*row).TransformClassType));
        // The own-look switch is offered from grade 3.
        Btn_HideSetting->SetActive(isOwned && row->Grade > 2);
        Obj_PopUp->SetActive(isOwned && row->Grade > 2);
    }
    // There is one background effect per grade, at index grade - 1: grade 3 lights index 2 and
    // switches the others off. Grade 0, or a grade beyond the list, leaves them all off.
    for (size_t index = 0; index < Obj_ModelBGEffect.size(); ++index) {
        Obj_ModelBGEffect[index]->SetActive(std::ssize(Obj_ModelBGEffect) >= row->Grade &&
                                            static_cast<int>(index) == row->Grade - 1);
    }
    SystemUtil::SetButtonEnable(Btn_Apply, isOwned);
    Btn_BasicSetting->SetActive(isOwned);
    if (isOwned) Obj_BasicCheck->SetActive(family.basicID() == row->ID);
}

// Only swaps the two pictures, locked first and unlocked second; it sends nothing. If either
// picture is missing, neither is changed.
void CompanionInfo::SetLock(bool isActive) {
    if (Sprite_Lock.size() < 2) return;
    Sprite_Lock[0]->SetActive(isActive);
    Sprite_Lock[1]->SetActive(!isActive);
}

bool CompanionInfo::IsNewMarkShown() const { return Obj_NewMark->IsActive(); }

void CompanionInfo::ShowNewMark(bool isNew) { Obj_NewMark->SetActive(isNew); }

void CompanionInfo::OnClick_Btn_Apply() {
    if (!_selected) return;
    const CompanionFamily& family = _window->Family();
    const ItemPtr scroll = _itemSlotUI->_item;
    // The slot can be empty, or hold an item without a real id or with nothing left. In each case
    // the player gets a message, and no request is sent.
    if (!scroll || scroll->UID() == -1 || scroll->Count() <= 0) {
        Toast(family.noScrollText);
        return;
    }
    _itemSlotUI->CreateClickEffect();
    family.sendApply(scroll->UID(), _selected->ID);
    if (const ItemTableData* scrollRow = scroll->TableData(); scrollRow && ItemInven::Instance) {
        // UseDelay is in milliseconds and the clock in seconds, so 1500 ends the wait 1.5 seconds
        // from now; dividing by 1000.0 keeps the fraction. The wait starts at once, without an
        // answer to the request.
        ItemInven::Instance->SetCooltime(scrollRow->ItemSubType, Time::RealNow() + scrollRow->UseDelay / 1000.0);
    }
    _window->OnBtnCloseClick();
}

void CompanionInfo::OnClick_Btn_BasicSetting() {
    if (!_selected) return;
    const CompanionFamily& family = _window->Family();
    // Families without basicRepeats ignore a press on the kind that is already basic, so no
    // needless request goes out.
    if (!family.basicRepeats && family.basicID() == _selected->ID) return;
    if (!_window->Inventory().GetItemFromTableID(_selected->ID)) {
        Toast(family.basicRefusalText);
        return;
    }
    family.sendBasic(_selected->ID);
}

void CompanionInfo::RecvBasic(int32_t tableID) {
    Toast(_window->Family().basicDoneText);
    Obj_BasicCheck->SetActive(true);
    CompanionList& list = *_window->_list;
    // The tiles compare themselves with the family's basicID(), so that must already give the new
    // kind when this runs. The final RefleshList then moves the new basic tile to the front and
    // selects it.
    list.SetActiveSlotBasicSet();
    list.UpdateSlotInfo();
    list.RefleshList();
}

void CompanionInfo::OnClick_Btn_Lock() {
    // The lock picture does not change here; CompanionList::SetLock updates the tile and this
    // panel together.
    if (_selected) Network::Request(_window->Family().lock, _selected->ID);
}

void CompanionInfo::OnClick_Btn_Preview() {
    if (_selected) _window->Family().collectionPreview().Show(*_selected);
}

void CompanionInfo::OnClick_Btn_HideSetting() {
    if (!_selected) return;
    if (_selected->Grade < GlobalTable::Note("TransformHide_Grade")) {
        Toast("NoticeMessage_Transform_RowGradeCantSetting");
        return;
    }
    const double now = Time::RealNow();
    // Limits how often the switch can be sent. The first two presses go out, and further ones
    // within kHideSettingCoolTime of the first are answered with a message. The first press after
    // that time is sent and starts a new period with the count at 1.
    if (_hideSettingTryCount == 0) _hideSettingActivatedTime = now;
    ++_hideSettingTryCount;
    if (now - _hideSettingActivatedTime >= kHideSettingCoolTime) {
        _hideSettingActivatedTime = now;
        _hideSettingTryCount = 1;
        Send_Transform_SetShowTransformOriginal();
    } else if (_hideSettingTryCount <= 2) {
        Send_Transform_SetShowTransformOriginal();
    } else {
        Toast("NoticeMessage_Transform_ReSettingWait");
    }
    // Runs after a refused press as well, where _isHide has not changed, so the check mark keeps
    // showing the current choice.
    Obj_HideCheck->SetActive(_isHide);
}

void CompanionInfo::Send_Transform_SetShowTransformOriginal() {
    // The value is flipped before it is sent, so the request carries the new choice; true means
    // that the own look is shown. RecvShowOriginal later replaces it with the value it is given.
    _isHide = !_isHide;
    Network::Request(PacketHelper::C2S_Transform_SetShowTransformOriginal_Send, _isHide);
}

void CompanionInfo::RecvShowOriginal(bool isShowOriginal) {
    if (MyCharacterInfo::Instance) MyCharacterInfo::Instance->_characterInfo._isTransformShowOriginal = isShowOriginal;
    // The stored number is the reverse of the flag: showing the own look is saved as 0, which
    // SetUp reads back as true. The two places must be changed together.
    Settings::SetInt("HideTransformSetting", isShowOriginal ? 0 : 1);
    Settings::Save();
    _isHide = isShowOriginal;
}

void CompanionInfo::OnClick_Btn_HideGuide() {
    PopupMessageNormal::Instance->Show({.title = GetText("PopUp_Transform_ApperanceHideTitle"),
                                        .text = GetText("PopUp_Transform_ApperanceHideGuide01")});
}

}  // namespace vosk
