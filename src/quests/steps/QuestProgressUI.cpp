/*
 * Plays a quest's chain of steps on an overlay: spoken lines, guide pictures, a teleport offer,
 * and pointers at parts of other windows. Show notes which quest line is wanted, and Open takes
 * that up, choosing the first step from the quest's state. StartStep runs Process, which hands
 * each step to the method for its shape; a finished step goes through CheckNext to the next one or
 * to ProgressEnd, which closes the overlay and does what the state calls for. A pointer step shows
 * a lifeless copy of the element under the overlay's own button, whose press is passed on to the
 * real element. DialogShow replays a scenario quest's talk by the same dialogue path, with
 * _onlyDialog keeping it from sending anything.
 */
#include "quests/steps/QuestProgressUI.h"

#include "combat/quickslots/QuickSlot.h"
#include "combat/quickslots/QuickSlotPanelUI.h"
#include "combat/quickslots/QuickSlotUI.h"
#include "combat/skills/SkillUI.h"
#include "combat/sleep/SleepModeUI.h"
#include "companions/window/MagicDollGetUI.h"
#include "companions/window/TransformGetUI.h"
#include "engine/text/Utf.h"
#include "foundation/sound/SoundManager.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/Currencies.h"
#include "items/inventory/InventoryUI.h"
#include "items/slot/ItemSlotUI.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "network/Network.h"
#include "platform/Input.h"
#include "quests/quest/QuestAcceptUI.h"
#include "quests/quest/QuestLine.h"
#include "quests/quest/QuestRewardUI.h"
#include "quests/scenario/ScenarioTables.h"
#include "trade/goods/ShopUI.h"
#include "trade/npcshop/NPCShopUI.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/LinkObject.h"
#include "ui/shell/TopInfoUI.h"
#include "upgrades/enchant/ItemEnchantUI.h"
#include "widgets/Button.h"
#include "widgets/Canvas.h"
#include "widgets/HitBox.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "wire/QuestMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// The value that ends a chain in the step table, used as well by FirstStepID for a state that has
// no chain.
constexpr int32_t kEndOfChain = -1;

void CloseSleepScreen() {
    if (SettingUI::Instance->IsSleepModeStarted()) SleepModeUI::Instance->Hide();
}

void HidePopups() {
    if (PopupMessageNormal::Instance->IsActive()) PopupMessageNormal::Instance->Hide();
    if (PopupMessageLarge::Instance->IsActive()) PopupMessageLarge::Instance->Hide();
}

void ClearTheWay() {
    MainUI::Instance->OpenQuestProgressSetting();
    HidePopups();
    CloseSleepScreen();
}

// False too while the window has no instance, so it can be asked before the window exists.
template <class Window>
bool IsShown() {
    return Window::Instance && Window::Instance->IsActiveInHierarchy();
}

/// The copy is only a picture: touches pass it to the overlay, its handlers are gone, and its toggles are in no group,
/// so that neither it nor the element changes the other.
void TakeNoTouches(SceneObject& copy) {
    for (Component* component : copy.ComponentsInTree()) {
        if (auto* toggle = dynamic_cast<Toggle*>(component)) {
            toggle->onChange.Clear();
            toggle->SetGroup(0);
        } else if (auto* button = dynamic_cast<Button*>(component)) {
            button->onClick.Clear();
            button->onPress.Clear();
            button->onRelease.Clear();
        }
        // Asked apart from the chain above, so that a toggle or button that is itself a listener
        // is switched off as well as emptied.
        if (dynamic_cast<PointerListener*>(component) || dynamic_cast<HitBox*>(component)) component->SetEnabled(false);
    }
}

/// The slot's own first, then its children's; inactive objects are passed over.
HitBox* FirstActiveHitBox(SceneObject& object) {
    // An inactive object ends the search for its whole branch. Null is a valid result, which
    // PointAt takes as an element without a frame.
    if (!object.IsActive()) return nullptr;
    if (HitBox* own = object.Get<HitBox>()) return own;
    for (SceneObject* child : object.Children()) {
        if (HitBox* found = FirstActiveHitBox(*child)) return found;
    }
    return nullptr;
}

/// Places a widget of the overlay at a point of the overlay, held to the nearest corner of the screen as the HUD's
/// elements are, so that it stays over its element when the screen changes its shape. Call it on a shown widget.
void PlaceAt(SceneObject& object, Vec2 point) {
    Widget* widget = Widget::Of(object);
    Widget* parent = widget ? widget->ParentWidget() : nullptr;
    // Without a parent widget there is no corner to hold to, so the object just takes the point
    // and keeps its depth.
    if (!parent) return object.SetLocalPosition({point, object.LocalPosition().z});
    // The sign of each coordinate picks the side: (-200, 150) gives the anchor (0, 1), and a
    // coordinate of exactly 0 counts as the low side. The layout runs on the new anchor before the
    // position is written, so that the point is what stands at the end.
    widget->SetAnchor({point.x > 0 ? 1.0f : 0.0f, point.y > 0 ? 1.0f : 0.0f});
    parent->UpdateLayout();
    object.SetLocalPosition({point, object.LocalPosition().z});
}

/// A second page of quick slots would hide the slot that a step points at.
void ShowFirstQuickSlotPage() {
    if (!QuickSlotUI::Instance) return;
    QuickSlotPanelUI* panel = QuickSlotUI::Instance->Object().GetInChildren<QuickSlotPanelUI>();
    if (panel && panel->PageCount() > 0 && panel->SlotPage() != 0) panel->ShowFirstPage();
}

// Each state of a quest has its own chain: the talk before accepting, the guidance while it runs,
// and the talk at its completion.
int32_t FirstStepID(const QuestTableData& quest, int state) {
    switch (state) {
        case kQuestState_AcceptWait:
            return quest.AcceptProgressTID;
        case kQuestState_Progress:
            return quest.ProgressTID;
        case kQuestState_Complete:
            return quest.CompleteProgressTID;
        default:
            return kEndOfChain;
    }
}

// A chain can end before its -1. For class 1 or 2, a skill slot step whose NextID is 57 is the
// last one; for class 3 the same step goes on to 57.
bool IsLastStep(const QuestProgressTableData& step) {
    // What follows a skill slot is only for the sorcerer.
    const int32_t classID = MyCharacterInfo::Instance->_characterInfo._tableID;
    return step.NextID == kEndOfChain || (step.ShapeType == kClickSkillSlotUI && (classID == 1 || classID == 2));
}

// A limit below 2 counts as no limit. Levels 10 to 50 name both, 1 to 50 only the maximum, 10 to 0
// only the minimum, and 0 to 0 give the plain question.
std::string TeleportQuestion(const TeleportInfoTableData& place) {
    const bool hasMin = place.LevelMin >= 2, hasMax = place.LevelMax >= 2;
    if (hasMin && hasMax) return GetText("Msg_NpcTeleportQustion_MinMax", place.LevelMin, place.LevelMax);
    if (hasMin) return GetText("Msg_NpcTeleportQustion_Min", place.LevelMin);
    if (hasMax) return GetText("Msg_NpcTeleportQustion_Max", place.LevelMax);
    return std::string(GetText("Msg_NpcTeleportQustion"));
}

}  // namespace

void QuestProgressUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_Dialogue, Obj_Dlg_NextArrow, Obj_GuideImage, Sprite_ScenarioBG, Sprite_Npc_Left, Sprite_GuideImage,
                Label_NpcName_Left, Label_Msg_Left, Label_DlgClickWaitTime, Label_GuideTitle, Label_GuideMsg);
    VOSK_FIELDS(Obj_Click, Btn_ClickBlock, _buttonRoot, _buttonCollider, _buttonMsg, Sprite_ButtonTargetEffect,
                Label_ClickMsg);
    VOSK_METHODS(OnClick_Dialogue, OnClickSkip, OnClick_GuideImage, OnClick_Button, OnPress_Button, OnRelease_Button);
}

// Asked for anew at each use, so that a routine sees a state that changed while it waited.
// _questData, by contrast, stays as Open found it.
const QuestInfo& QuestProgressUI::GetQuestInfo() const { return QuestLine::Record(IsScenario); }

// Goes by the quest id that the record holds now, which need not be the quest that the running
// chain was opened for.
const QuestTableData* QuestProgressUI::GetQuestData() const {
    return QuestLine::Quest(IsScenario, GetQuestInfo().questID);
}

void QuestProgressUI::Show(bool isScenario) {
    // The request is kept apart from IsScenario, because a chain that is playing looks up its
    // steps, its record and its requests by IsScenario. Changing it midway would mix the two quest
    // lines, so an active overlay keeps its own until Open.
    _isScenarioRequested = isScenario;
    if (!IsActive()) IsScenario = isScenario;
    CloseSleepScreen();
    WorldManager::Instance->ShowQuestProgressUI();
}

// Routines stop first, so that none goes on with a copy or a target that is being cleared.
// _progressData, _questData and _onlyDialog are left alone, since ProgressEnd still reads the last
// two after hiding. A routine that calls this has to return straight after.
void QuestProgressUI::Hide() {
    StopAllRoutines();
    HideAllObj();
    DestroyCopy();
    ClearTargets();
    touchStartPos = Vec3(0);
    SetActive(false);
}

void QuestProgressUI::Open() {
    IsScenario = _isScenarioRequested;
    _onlyDialog = false;
    _questData = GetQuestData();
    if (!_questData) return;
    ClearTheWay();
    if (IsScenario && !QuestLine::IsChapterOpen(_questData->ID)) return;

    const int state = GetQuestInfo().questState;
    if (state == kQuestState_AcceptWait) TopInfoUI::Instance->AllHideShowWindow();
    _progressData = QuestLine::Step(IsScenario, FirstStepID(*_questData, state));
    // A state without steps goes directly to its outcome: a quest waiting to be accepted, for
    // example, opens the accept window with no talk before it.
    if (!_progressData) return ProgressEnd();

    // The bag stays open only when the first step points into it.
    if (_progressData->ShapeType != kClickItemSlotUI) InventoryUI::Instance->Hide();
    ShowBackground();
    SetActive(true);
    StartStep();
}

// Starts at the quest's accept talk without going through Process, so neither the quest's state
// nor its record matters here.
void QuestProgressUI::DialogShow(const ScenarioQuestTableData& data) {
    _progressData = ScenarioProgressTable::GetProperty(data.AcceptProgressTID);
    if (!_progressData) return Hide();
    SetActive(true);
    // Set before the dialogue starts, because a step without lines goes into CheckNext at once,
    // and that has to take the replay's path.
    _onlyDialog = true;
    _msgIdx = 0;
    Process_Dialogue();
}

// Open calls this for the first step, and the moves to later steps leave the picture as it is. A
// step of the other quest line has no picture.
void QuestProgressUI::ShowBackground() {
    const ScenarioProgressTableData* step =
        IsScenario ? ScenarioProgressTable::GetProperty(_progressData->ID) : nullptr;
    const std::vector<AtlasPtr>& atlases = LinkObject::Instance->ScenarioBg_Atlas;
    // BackAtlasNum counts from 1: with three atlases, 1 to 3 take the entries 0 to 2, while 0 or 4
    // hides the picture.
    const bool hasPicture = step && step->BackAtlasNum >= 1 && step->BackAtlasNum <= std::ssize(atlases);
    Sprite_ScenarioBG->SetActive(hasPicture);
    if (hasPicture) Sprite_ScenarioBG->SetSprite(atlases[step->BackAtlasNum - 1], step->BackRes);
}

// Whatever the former step still had waiting is stopped, so that two steps never search or count
// down at the same time.
void QuestProgressUI::StartStep() {
    StopAllRoutines();
    StartRoutine(Process());
}

void QuestProgressUI::HideAllObj() {
    Obj_Dialogue->SetActive(false);
    Obj_Click->SetActive(false);
    Obj_GuideImage->SetActive(false);
}

Routine QuestProgressUI::Process() {
    _msgIdx = 0;
    HideAllObj();
    // The tap that the step asks for has to open the menu, not close it.
    if (_progressData && _progressData->ShapeType == kClickUI && _progressData->TargetUI == "Btn_ExtendMenu") {
        MainUI::Instance->Toggle_ExtendeMenu->SetValue(false);
    }
    // The step is then held back for as long as the reward window or the NPC shop is open, so that
    // it doesn't play over them.
    co_await EndOfFrame();
    while (QuestRewardUI::Instance->IsActive()) co_await NextFrame();
    while (NPCShopUI::Instance->IsActive()) co_await NextFrame();

    // CheckNext stores the next step unchecked, so a chain that leads to an unknown id ends here,
    // without the outcome that ProgressEnd would bring.
    if (!_progressData) {
        Hide();
        co_return;
    }
    Label_ClickMsg->SetText("");
    switch (_progressData->ShapeType) {
        case kOpenMessageDialogue:
            Process_Dialogue();
            break;
        case kGuideImage:
            Process_GuideImage();
            break;
        case kOpenTeleport:
            // The chain doesn't wait for the player's answer: the question stays up while the next
            // step, or the end, follows at once.
            ShowTeleportPopup();
            CheckNext();
            break;
        case kClickUI:
        case kSlideUI:
            StartRoutine(Process_ClickUI());
            break;
        case kClickItemSlotUI:
            StartRoutine(Process_ClickItemSlotUI());
            break;
        case kClickEnchantItemSlotUI:
            StartRoutine(Process_ClickEnchantItemSlotUI());
            break;
        case kClickShopItemSlotUI:
            StartRoutine(Process_ClickShopItemSlotUI());
            break;
        case kClickSkillSlotUI:
            StartRoutine(Process_ClickSkillSlotUI());
            break;
        default:
            ProgressEnd();
    }
}

void QuestProgressUI::PlayStepSound() const {
    if (!_progressData->Msg_SoundRes.empty()) SoundManager::Instance->PlaySound(_progressData->Msg_SoundRes);
}

void QuestProgressUI::Process_Dialogue() {
    const QuestProgressTableData& step = *_progressData;
    // Passed when the tap after the last line comes, and at once for a step without lines. With
    // three lines, the indexes 0 to 2 are shown and the third tap brings 3, which leaves the step.
    if (_msgIdx >= step.Msg.size()) return CheckNext();

    Sprite_Npc_Left->SetSprite(LinkObject::Instance->GetIllustrationAtlas(step.NPCAtlasNum), step.NPCRes);
    Label_NpcName_Left->SetText(step.NPCName);
    Label_Msg_Left->SetText(step.Msg[_msgIdx]);
    // The sound belongs to the whole step, so it starts with the first line and isn't repeated for
    // the others.
    if (_msgIdx == 0) PlayStepSound();
    Obj_Dialogue->SetActive(true);
    StartRoutine(WaitDlgClick(step.SkipTime));
}

// Holds taps back by nextCheck until the time has run out. With 1.5 seconds and frames of half a
// second, the label reads 1.5, 1.0 and 0.5 before the way is open; with 0 the countdown is passed
// over.
Routine QuestProgressUI::WaitDlgClick(float seconds) {
    nextCheck = false;
    Obj_Dlg_NextArrow->SetActive(false);
    Label_DlgClickWaitTime->SetActive(true);
    for (float left = seconds; left > 0; left -= Time::Delta()) {
        Label_DlgClickWaitTime->SetText(FormatNumber(left, "F1"));
        co_await EndOfFrame();
    }
    nextCheck = true;
    // IsSkip decides only whether the arrow is seen. A tap is taken either way, since
    // OnClick_Dialogue asks nextCheck alone.
    Obj_Dlg_NextArrow->SetActive(_progressData->IsSkip);
    Label_DlgClickWaitTime->SetActive(false);
}

void QuestProgressUI::OnClick_Dialogue() {
    if (!nextCheck) return;
    ++_msgIdx;
    Process_Dialogue();
}

// The step's first line is the title and its second the text; either may be missing and is then
// shown empty.
void QuestProgressUI::Process_GuideImage() {
    const std::vector<std::string>& messages = _progressData->Msg;
    Sprite_GuideImage->SetSpriteName(_progressData->NPCRes);
    Label_GuideTitle->SetText(messages.empty() ? "" : messages[0]);
    Label_GuideMsg->SetText(messages.size() < 2 ? "" : messages[1]);
    if (!messages.empty()) PlayStepSound();
    Obj_GuideImage->SetActive(true);
}

// The pointer steps.

void QuestProgressUI::BeginPointer(bool hidesButton) {
    // Clears what the former pointer step left, so that no press can reach an old element while
    // the new one is looked for.
    DestroyCopy();
    Obj_Click->SetActive(true);
    ClearTargets();
    if (hidesButton) _buttonRoot->SetActive(false);
    Label_ClickMsg->SetText("");
    Sprite_ButtonTargetEffect->SetActive(false);
    // While the element is looked for, the screen stays free: the player may have to open its window.
    Btn_ClickBlock->SetActive(false);
}

void QuestProgressUI::ClearTargets() {
    _targetBtn = nullptr;
    _targetBtnMsg = nullptr;
    _targetToggle = nullptr;
}

void QuestProgressUI::DestroyCopy() {
    if (_copyObject) _copyObject->DestroyNow();
    _copyObject = nullptr;
}

// Leaves the copy hidden, and its place in _copyPoint. PointAt and ShowCopy both read that point,
// so this has to run before them.
void QuestProgressUI::MakeCopy(SceneObject& element) {
    DestroyCopy();
    SceneObject& copy = element.Copy(Obj_Click);
    copy.SetActive(false);
    // Under the overlay button and the message.
    copy.SetSiblingIndex(1);
    TakeNoTouches(copy);
    // Its own size, whatever its new parent would give it.
    if (Widget* widget = Widget::Of(copy)) widget->SetSize(Widget::Of(element) ? Widget::Of(element)->Size() : Vec2(0));
    // The element may sit under any parent, so its position is taken to the screen and from there
    // into the space of Obj_Click, where the copy and the button live.
    const Vec2 screen = Canvas::WorldToScreen(element.Position());
    _copyPoint = Vec2(Obj_Click->ToLocal(Canvas::ScreenToWorld(screen)));
    copy.SetLocalTransform({_copyPoint, 0}, element.LocalRotation(), element.LocalScale());
    _copyObject = &copy;
}

void QuestProgressUI::ShowCopy() {
    if (!_copyObject) return;
    // Made active first, since PlaceAt needs a shown widget to lay out.
    _copyObject->SetActive(true);
    PlaceAt(*_copyObject, _copyPoint);
}

// Lays the overlay's button and frame over the element and picks what its press will act on.
// byName lets the element's button messages stand in for a button that has no handler of its own.
void QuestProgressUI::PointAt(SceneObject& element, HitBox* collider, bool byName) {
    _buttonRoot->SetLocalTransform({_copyPoint, 0}, element.LocalRotation(), element.LocalScale());
    Btn_ClickBlock->SetActive(true);
    _buttonRoot->SetActive(true);
    if (collider) {
        const Vec2 size = collider->Size(), center = collider->Center();
        // The overlay's button takes the press area of the element, not its picture's size, so
        // that the same spots react. The frame gets whole sizes: 63.6 by 40.2 becomes 64 by 40.
        _buttonCollider->SetSize(size);
        _buttonCollider->SetCenter(center);
        Widget::Of(*_buttonRoot)->SetSize(size);
        Sprite_ButtonTargetEffect->Object().SetLocalPosition({center, 0});
        Sprite_ButtonTargetEffect->SetSize({std::round(size.x), std::round(size.y)});
        Sprite_ButtonTargetEffect->SetActive(true);
    }
    PlaceAt(*_buttonRoot, _copyPoint);
    // An element without a hit box gets no frame and no message, but a target for the press is
    // still looked for below.
    if (!collider) {
        Debug::Log("Not found collider of button object : [{0}]", element.Name());
    } else if (!_progressData->Msg.empty()) {
        // The text goes in before it is placed, because the placing measures the label. Only the
        // step's first line is used.
        Label_ClickMsg->SetText(_progressData->Msg.front());
        PlayStepSound();
        SetLabelClickMsgPosition();
    } else {
        Label_ClickMsg->SetText("");
    }

    // Where the press goes: an enabled button, or what the element's button messages name, or its toggle.
    Button* button = element.GetInChildren<Button>();
    if (button && button->IsEnabled()) _targetBtn = button;
    if (byName && (!_targetBtn || _targetBtn->onClick.IsEmpty())) {
        const std::vector<ButtonMessage*> messages = element.GetAllInChildren<ButtonMessage>();
        if (!messages.empty()) {
            // A button without a handler gives way to the last of the messages found, and must be
            // let go, as OnClick_Button tries the button first.
            _targetBtn = nullptr;
            _targetBtnMsg = messages.back();
        }
    }
    // The toggle is a last resort: a button that carries one has it flipped by OnClick_Button.
    if (!_targetBtn && !_targetBtnMsg) _targetToggle = element.GetInChildren<Toggle>();
}

// Has to come after PointAt, which sets _targetBtn, and before the copy is shown, so that the copy
// appears with the element's present value.
void QuestProgressUI::MatchCopyToggle(const SceneObject& element) {
    if (!_targetBtn || !_copyObject) return;
    const Toggle* own = element.GetInChildren<Toggle>();
    Toggle* copied = _copyObject->GetInChildren<Toggle>();
    if (own && copied) copied->SetValue(own->Value());
}

void QuestProgressUI::SetLabelClickMsgPosition() {
    Widget& label = *Widget::Of(Label_ClickMsg->Object());
    label.UpdateLayout();
    const int labelWidth = static_cast<int>(label.Width()), labelHeight = static_cast<int>(label.Height());
    const Vec2 frame = Sprite_ButtonTargetEffect->Size();
    const int frameWidth = static_cast<int>(frame.x), frameHeight = static_cast<int>(frame.y);
    const Vec3 root = _buttonRoot->LocalPosition();

    // The label goes beside the frame, on the side towards the middle, with a gap of 10 and their
    // lower edges level. A label of 200 by 40, a frame of 100 by 80 and a root at (300, -100) give
    // an offset of 160 and the position (140, -120): both end at -140.
    const int offset = labelWidth / 2 + frameWidth / 2 + 10;
    Vec3 position{root.x > 0 ? root.x - offset : root.x + offset, root.y - (frameHeight / 2 - labelHeight / 2), 0};
    // Off the bottom of the screen, it goes above the frame.
    if (position.y - frameHeight / 2 < -Canvas::Size().y / 2) {
        // On a canvas 720 high, a root at -320 would put that label at -340, and -340 - 40 lies
        // below -360. It moves to -320 + 40 + 20 = -260, so its lower edge meets the frame's top
        // at -280; its sideways place stays.
        position.y = root.y + frameHeight / 2 + labelHeight / 2;
    }
    PlaceAt(Label_ClickMsg->Object(), position);
}

Routine QuestProgressUI::Process_ClickUI() {
    BeginPointer(true);
    co_await NextFixedStep();
    co_await NextFixedStep();
    const std::string name = _progressData->TargetUI;
    Ref<SceneObject> element = SceneObject::FindActive(name);
    // With the quest complete, a missing element means that there is nothing left to point at, and
    // the chain ends. While one of the two result windows is up, though, the element may still
    // come, so it is waited for without a limit.
    if (GetQuestInfo().questState == kQuestState_Complete) {
        if (IsShown<TransformGetUI>() || IsShown<MagicDollGetUI>()) {
            while (!(element = SceneObject::FindActive(name))) co_await NextFrame();
        } else if (!element) {
            ProgressEnd();
            co_return;
        }
    }
    const bool isQuickSlot = name.find("QuickSlot_") != std::string::npos;
    if (isQuickSlot) ShowFirstQuickSlotPage();

    // Real time is used, so the search ends even if the game's time stands still. Running out
    // closes the overlay without ProgressEnd, and nothing is sent.
    _waitTime = Time::RealNow() + WAIT_MAX_TIME;
    while (!element && Time::RealNow() < _waitTime) {
        co_await RealSeconds(kSearchInterval);
        element = SceneObject::FindActive(name);
    }
    if (!element) {
        Hide();
        co_return;
    }
    if (name == "Toggle_Auto") {
        // A press that reaches the toggle flips it, so it is first set to the opposite of the
        // wanted result: with NextID -1 it is put on and the press turns it off, with NextID 12 it
        // is put off and the press turns it on.
        if (Toggle* toggle = element->Get<Toggle>()) toggle->SetValue(_progressData->NextID <= 0);
    }

    MakeCopy(*element);
    co_await NextFixedStep();
    // The element may have been destroyed during the wait, so its reference is asked again before
    // use.
    if (!element) {
        Hide();
        co_return;
    }
    const bool isSlide = _progressData->ShapeType == kSlideUI;
    HitBox* collider = nullptr;
    if (isQuickSlot && !isSlide) {
        // The slot's picture moves with its automatic use; its hit box is kept beside it.
        SceneObject* picture = element->Children().empty() ? nullptr : element->Children()[0];
        SceneObject* holder = picture && picture->Children().size() > 3 ? picture->Children()[3] : nullptr;
        collider = holder ? holder->GetInChildren<HitBox>() : nullptr;
        // This moves the real slot's hit box, and PointAt reads its center afterwards for the
        // overlay's button and frame.
        if (collider) collider->SetCenter(Vec2(picture->LocalPosition()));
    } else {
        collider = element->GetInChildren<HitBox>();
    }
    PointAt(*element, collider, true);
    ShowCopy();
    if (isSlide && isQuickSlot) {
        if (SceneObject* icon = _copyObject->Find("Sprite_Icon")) icon->SetActive(true);
        // The count is written when the slot is filled, which its copy is not: it is copied as it reads.
        SceneObject* count = element->Find("Label_Count");
        SceneObject* copied = _copyObject->Find("Label_Count");
        if (count && copied && count->Get<Label>() && copied->Get<Label>()) {
            copied->Get<Label>()->SetText(count->Get<Label>()->Text());
            copied->SetActive(count->IsActive());
        }
    }
}

Routine QuestProgressUI::Process_ClickItemSlotUI() {
    BeginPointer(true);
    co_await NextFixedStep();
    // Gives the bag up to nine frames to open, then goes on either way; the checks on the slot
    // below settle the rest.
    for (int frames = 0; frames < 9 && !InventoryUI::Instance->IsActive(); ++frames) co_await EndOfFrame();

    InventoryUI& inventory = *InventoryUI::Instance;
    // An equip quest takes a slot by the kind of equipment, any other quest by the item's own id.
    Ref<ItemSlotUI> slot = _questData->ClearType == kMissionClearType_ItemEquip
                               ? inventory.FindSlotFromEquipTypeWithGrade(_questData->EquipItemSlotType, 1)
                               : inventory.FindSlotFromTableID(_questData->ItemTID);
    // Worn, it is taken off first, so that the press puts it on.
    if (slot && slot->Label_Equipped->IsActive()) {
        slot->UseSlotItem(false);
        const double until = Time::RealNow() + WAIT_MAX_TIME;
        while (slot && slot->_item && slot->_item->IsEquipped() && Time::RealNow() < until) co_await NextFrame();
    }
    // Taking the item off takes time, so the state is read here, after the wait, and not before
    // it.
    if (GetQuestInfo().questState == kQuestState_Complete && (!slot || !slot->Object().IsActiveInHierarchy())) {
        ProgressEnd();
        co_return;
    }
    // Remembers the place that the slot had in the list, for ReturnItemSiblingList at the end; -1
    // stands for no slot.
    const int formerPlace = slot ? inventory.UpdateItemSiblingList(&slot->Object()) : -1;
    // The bag lays its list out within the frame.
    co_await NextFrame();
    inventory.ResetScrollPosition();
    co_await NextFixedStep();

    SoundManager::Instance->PlaySound("ClickSound");
    if (!slot || !slot->Object().IsActiveInHierarchy()) {
        Hide();
        co_return;
    }
    // In this bag a slot's first tap selects it and offers its use; the step's press is that use.
    if (!slot->IsToggleSelected()) slot->SetToggleValue(true);
    MakeCopy(slot->Object());
    PointAt(slot->Object(), FirstActiveHitBox(slot->Object()), false);
    MatchCopyToggle(slot->Object());
    ShowCopy();
    // The copy and the button keep the point measured by MakeCopy, so the slot can go back to its
    // place in the list without moving them.
    inventory.ReturnItemSiblingList(&slot->Object(), formerPlace);
}

Routine QuestProgressUI::Process_ClickSkillSlotUI() {
    BeginPointer(true);
    co_await NextFixedStep();
    for (int frames = 0; frames < 9 && !SkillUI::Instance->IsActive(); ++frames) co_await EndOfFrame();
    while (SkillUI::Instance->IsRepositioning()) co_await NextFrame();

    Ref<ItemSlotUI> slot = SkillUI::Instance->GetSlotTID(_questData->SkillTID);
    const bool isShown = slot && slot->Object().IsActiveInHierarchy();
    SoundManager::Instance->PlaySound("ClickSound");
    // An unseen slot ends a completed quest's chain as if it were done; in another state the
    // overlay just closes.
    if (!isShown) {
        if (GetQuestInfo().questState == kQuestState_Complete) {
            ProgressEnd();
        } else {
            Hide();
        }
        co_return;
    }
    MakeCopy(slot->Object());
    PointAt(slot->Object(), FirstActiveHitBox(slot->Object()), false);
    MatchCopyToggle(slot->Object());
    ShowCopy();
}

Routine QuestProgressUI::Process_ClickEnchantItemSlotUI() {
    // The wait for the enchant window has no limit. The screen isn't blocked meanwhile, so the
    // player can still open it.
    BeginPointer(false);
    while (!IsShown<ItemEnchantUI>()) co_await NextFrame();
    ItemEnchantUI& enchant = *ItemEnchantUI::Instance;
    co_await NextFixedStep();
    while (enchant.IsRepositioning()) co_await NextFrame();
    co_await NextFixedStep();

    Ref<ItemSlotUI> slot = enchant.FindSlotFromEquipType(_questData->EquipItemSlotType);
    if (!slot) {
        // Nothing of that kind to enchant: the step is passed by the line's clear request, and the quest goes on
        // when the server's next record comes.
        QuestLine::SetState(IsScenario, kQuestState_Progress);
        Network::Send(IsScenario ? PacketHelper::C2S_ScenarioQuestClear_Send : PacketHelper::C2S_QuestClear_Send);
        Hide();
        co_return;
    }
    if (GetQuestInfo().questState == kQuestState_Complete && !slot->Object().IsActiveInHierarchy()) {
        ProgressEnd();
        co_return;
    }
    MakeCopy(slot->Object());
    PointAt(slot->Object(), FirstActiveHitBox(slot->Object()), false);
    ShowCopy();
    SoundManager::Instance->PlaySound("ClickSound");
}

Routine QuestProgressUI::Process_ClickShopItemSlotUI() {
    BeginPointer(true);
    co_await NextFixedStep();
    co_await NextFixedStep();
    // For this shape TargetUI holds a number, the shop row's id; text that is no number becomes 0.
    const int32_t shopID = ParseInt(_progressData->TargetUI).value_or(0);
    // Each search asks for the shop window again, so the step can begin before that window exists.
    const auto find = [shopID] {
        return Ref<SceneObject>(ShopUI::Instance ? ShopUI::Instance->FindSlotFromShopID(shopID) : nullptr);
    };
    Ref<SceneObject> slot = find();
    if (GetQuestInfo().questState == kQuestState_Complete && (!slot || !slot->IsActiveInHierarchy())) {
        ProgressEnd();
        co_return;
    }
    _waitTime = Time::RealNow() + WAIT_MAX_TIME;
    while (!slot && Time::RealNow() < _waitTime) {
        co_await RealSeconds(kSearchInterval);
        slot = find();
    }
    if (!slot) {
        Hide();
        co_return;
    }
    MakeCopy(*slot);
    co_await NextFixedStep();
    // The shop may have rebuilt its list during the wait, which leaves the reference empty.
    if (!slot) {
        Hide();
        co_return;
    }
    PointAt(*slot, slot->GetInChildren<HitBox>(), false);
    // Only the slot's button takes the press.
    _targetToggle = nullptr;
    ShowCopy();
}

// Acts on the real element in place of the overlay's button, then moves the chain on. A slide step
// isn't finished by a tap; OnRelease_Button does that.
void QuestProgressUI::OnClick_Button() {
    if (_progressData && _progressData->ShapeType == kSlideUI) return;
    if (_copyObject) _copyObject->SetActive(false);
    // The targets are emptied before any handler runs. The locals keep them for the rest of the
    // method, even when a handler closes the overlay and so clears the fields.
    Ref<Button> button = std::exchange(_targetBtn, nullptr);
    Ref<ButtonMessage> message = std::exchange(_targetBtnMsg, nullptr);
    Ref<Toggle> toggle = std::exchange(_targetToggle, nullptr);
    // One target acts: a button with a handler, else a message that has both a target and a
    // function, else the toggle. With none of them the press is logged, and the step still counts
    // as done.
    if (button && !button->onClick.IsEmpty()) {
        button->Click();
        // A tap flips the toggle of the same object after its button has acted.
        if (Toggle* own = button->Object().Get<Toggle>(); own && own->IsEnabled()) own->OnAfterClick({});
    } else if (message && message->target && !message->function.empty()) {
        message->Send();
    } else if (toggle) {
        toggle->SetValue(!toggle->Value());
    } else {
        Debug::Log("Button send message error");
    }
    // Comes after the press, so that a popup it raised is closed too, and before FinishPointer,
    // whose ProgressEnd may open the teleport question that has to stay.
    HidePopups();
    FinishPointer();
}

void QuestProgressUI::OnPress_Button() {
    if (!_progressData || _progressData->ShapeType != kSlideUI) return;
    if (_progressData->TargetUI.find("QuickSlot_") != std::string::npos && Input::TouchCount() > 0) {
        // Where the finger went down, for OnRelease_Button to measure the slide from.
        touchStartPos = {Input::Touches()[0].position, 0};
    }
    HidePopups();
}

void QuestProgressUI::OnRelease_Button() {
    if (!_progressData || _progressData->ShapeType != kSlideUI) return;
    HidePopups();
    const std::string& name = _progressData->TargetUI;
    if (name.find("QuickSlot_") == std::string::npos) return;
    const float y = Input::TouchCount() > 0 ? Input::Touches()[0].position.y : 0;
    // Heights grow upwards, so a slide from 500 to 380 measures 120 and counts if that is more
    // than kSlideDown. A shorter slide, or one upwards, leaves the step as it is for another try.
    // With no touch reported, the end counts as height 0.
    if (touchStartPos.y - y <= kSlideDown) return;
    if (SceneObject* element = SceneObject::FindActive(name)) {
        // Switches on the real slot's automatic use. The step is finished even if the slot can't
        // be found.
        if (QuickSlot* slot = element->Get<QuickSlot>()) slot->SetAuto(true, true);
    }
    touchStartPos = Vec3(0);
    FinishPointer();
}

void QuestProgressUI::FinishPointer() {
    // The copy has to go before the chain moves on, as the next step may show no pointer at all.
    DestroyCopy();
    CheckNext();
}

void QuestProgressUI::CheckNext() {
    // Asked first, because a replay follows the scenario table by itself, whatever the player's
    // quest line and class are.
    if (_onlyDialog) return ReplayNext();
    if (IsLastStep(*_progressData)) return ProgressEnd();
    _progressData = QuestLine::Step(IsScenario, _progressData->NextID);
    StartStep();
}

// Passes over whatever isn't talk: in a chain of dialogue 5, click 6 and dialogue 7, the replay
// goes from 5 to 7. When no talk is left, the overlay closes.
void QuestProgressUI::ReplayNext() {
    for (const ScenarioProgressTableData* step : ScenarioProgressTable::GetChain(_progressData->NextID)) {
        if (step->ShapeType != kOpenMessageDialogue || step->Msg.empty()) continue;
        _progressData = step;
        _msgIdx = 0;
        return Process_Dialogue();
    }
    Hide();
}

// Closes first, since the outcome may open a window of its own. The state is read from the record
// now, not from when the chain began; a state not named here just closes the overlay.
void QuestProgressUI::ProgressEnd() {
    Hide();
    if (_onlyDialog) return;
    switch (GetQuestInfo().questState) {
        case kQuestState_AcceptWait:
            return QuestAcceptUI::Instance->Show(IsScenario);
        case kQuestState_Progress:
            // A quest whose task is the chain itself is reported as cleared. Any other still has
            // its task ahead, so the way to its place is offered instead.
            if (_questData->ClearType != kMissionClearType_Progress) return ShowTeleportPopup();
            return Network::Send(IsScenario ? PacketHelper::C2S_ScenarioQuestClear_Send
                                            : PacketHelper::C2S_QuestClear_Send);
        case kQuestState_Complete:
            return QuestLine::SendAction(IsScenario, kQuestActionType_GetReward);
    }
}

void QuestProgressUI::ShowTeleportPopup() {
    const QuestTableData* quest = GetQuestData();
    const TeleportInfoTableData* place = quest ? TeleportInfoTable::GetProperty(quest->TeleportInfoTID) : nullptr;
    // A quest without a teleport place asks nothing.
    if (!place) return;
    // The answer comes after this method has returned, when IsScenario may already belong to
    // another chain, so the confirm handler carries its own copy of the value.
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .text = TeleportQuestion(*place),
                                        .payment = {kGoldTID, place->Price},
                                        .confirm = [isScenario = IsScenario] { Send_Teleprot(isScenario); }});
}

void QuestProgressUI::Send_Teleprot(bool isScenario) {
    if (isScenario) {
        MyCharacterInfo::Instance->Send_C2S_ScenarioQuest_Teleport();
    } else {
        MyCharacterInfo::Instance->Send_C2S_Quest_Teleport();
    }
}

}  // namespace vosk
