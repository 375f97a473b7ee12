/*
 * Runs the events panel: it asks the server for an event's progress, draws one row per step and
 * claims rewards by row. Requests go out through one table of event kinds, and replies come back
 * through OnProgress, which refreshes the rows with UpdateSlot and the dot with CheckRedDot. Show
 * must come first, since it loads the step rows and builds the slots that a progress reply then
 * fills. The row toggles and UpdateSlot share _rewardSlotIdx, the step that the next claim names.
 * A claim's reply asks for progress again, so the rows follow the server's state.
 */
#include "quests/events/EventTypeUI.h"

#include "engine/scene/Time.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SystemUtil.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "quests/events/AttendanceRewardSlotUI.h"
#include "quests/events/EventUI.h"
#include "trade/goods/ShopUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "ui/shell/LinkObject.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/QuestMessages.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

using namespace PacketHelper;

constexpr int kSlotToggleGroup = 671;
// Said for every kind of event, both when a progress reply carries result 1 and when a claim is
// pressed while the event is not active.
constexpr std::string_view kTimeOver = "kSpecialAttendance_RewardGet_EventTimeOver";
constexpr std::string_view kNothingToClaim = "kEvent_Level_RewardGet_Result_NotFoundReward";
constexpr std::string_view kClaimSound = "UIFx_Attendance";

// Several kinds answer with keys named after another kind; they are the game's texts as they stand.
constexpr ResultText kSpecialAttendanceClaims[] = {
    {0, "kEvent_PlayTime_RewardGet_Result_Success"},   {1, "kEvent_PlayTime_RewardGet_Result_Received"},
    {2, "kSpecialAttendance_RewardGet_EventTimeOver"}, {3, "kSpecialAttendance_RewardGet_DontRecvPrevReward"},
    {6, "kSpecialAttendance_RewardGet_InvalidAccess"}, {7, "kSpecialAttendance_RewardGet_NotFoundReward"},
    {8, "kSpecialAttendance_RewardGet_LowActionCount"}};
// The first value is the server's result code for a claim. Codes 4 and 5 have no text in this
// list.
constexpr ResultText kLevelClaims[] = {
    {0, "kEvent_PlayTime_RewardGet_Result_Success"},    {1, "kEvent_PlayTime_RewardGet_Result_Received"},
    {2, "kEvent_Level_RewardGet_Result_EventTimeOver"}, {3, "kEvent_Level_RewardGet_Result_DontRecvPrevReward"},
    {6, "kEvent_Level_RewardGet_Result_InvalidAccess"}, {7, "kEvent_PlayTime_RewardGet_Result_NotFoundReward"},
    {8, "kEvent_Level_RewardGet_Result_LowActionCount"}};
constexpr ResultText kPlayTimeClaims[] = {
    {0, "kEvent_PlayTime_RewardGet_Result_Success"},       {1, "kEvent_PlayTime_RewardGet_Result_Received"},
    {2, "kEvent_PlayTime_RewardGet_Result_EventTimeOver"}, {3, "kEvent_PlayTime_RewardGet_Result_DontRecvPrevReward"},
    {6, "kEvent_PlayTime_RewardGet_Result_InvalidAccess"}, {7, "kEvent_PlayTime_RewardGet_Result_NotFoundReward"},
    {8, "kEvent_PlayTime_RewardGet_Result_LowActionCount"}};
constexpr ResultText kContinuousAttendanceClaims[] = {
    {0, "kEvent_PlayTime_RewardGet_Result_Success"},
    {1, "kEvent_PlayTime_RewardGet_Result_Received"},
    {2, "kEvent_ContinuousAttendance_RewardGet_Result_EventTimeOver"},
    {3, "kEvent_ContinuousAttendance_RewardGet_Result_DontRecvPrevReward"},
    {6, "kEvent_ContinuousAttendance_RewardGet_Result_InvalidAccess"},
    {7, "kEvent_PlayTime_RewardGet_Result_NotFoundReward"},
    {8, "kSpecialAttendance_RewardGet_LowActionCount"}};
// This kind answers with codes 4 and 9 in place of the 6, 7 and 8 that the other lists hold.
constexpr ResultText kFirstPaymentClaims[] = {{0, "kEvent_PlayTime_RewardGet_Result_Success"},
                                              {1, "kEvent_PlayTime_RewardGet_Result_Received"},
                                              {2, "kEvent_PlayTime_RewardGet_Result_EventTimeOver"},
                                              {3, "kEvent_PlayTime_RewardGet_Result_DontRecvPrevReward"},
                                              {4, "kEvent_ContinuousAttendance_RewardGet_Result_DontHavePass"},
                                              {9, "kEvent_FirstPayment_RewardGet_Result_NotPaymentAccount"}};
constexpr ResultText kOpenPassResults[] = {
    {kEvent_OpenSpecialPass_Result_Success, "kEvent_OpenSpecialPass_Result_Success"},
    {kEvent_OpenSpecialPass_Result_NotSpecialPassEvent, "kEvent_OpenSpecialPass_Result_NotSpecialPassEvent"},
    {kEvent_OpenSpecialPass_Result_NotEnoughCostItem, "kEvent_OpenSpecialPass_Result_NotEnoughCostItem"},
    {kEvent_OpenSpecialPass_Result_CloseEvent, "kEvent_OpenSpecialPass_Result_CloseEvent"},
    {kEvent_OpenSpecialPass_Result_AlreadyOpen, "kEvent_OpenSpecialPass_Result_AlreadyOpen"}};

/// The step row at a server's index, or null when the index lies outside the rows.
const EventRewardTableData* At(const std::vector<const EventRewardTableData*>& rows, int64_t index) {
    // The signed size keeps the comparison right for negative indexes: with 5 rows, -1 and 5 both
    // give null, while 0 to 4 give a row. Progress uses -1 for "nothing taken", so callers must
    // expect null.
    return index >= 0 && index < std::ssize(rows) ? rows[static_cast<size_t>(index)] : nullptr;
}

/// Only a web page is opened, never a file or another program's address.
bool IsWebAddress(std::string_view address) {
    const auto starts = [&](std::string_view scheme) {
        if (address.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i) {
            // std::tolower is undefined for negative values, which a plain char may hold for bytes
            // outside ASCII, hence the cast.
            if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
        }
        return true;
    };
    return starts("http://") || starts("https://");
}

}  // namespace

// ---- A step's row

void EventAttendanceSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(RewardSlot, Sprite_Selected, Label_Title, _toggle);
    // A row may lack the lock, so the code below tests Obj_Lock before using it.
    VOSK_OPTIONAL_FIELDS(Obj_Lock);
    VOSK_METHODS(OnChangeToggle, OnClick_Btn_GetReward);
}

// Fills one track of the row. UpdateSlot calls it once for the normal step and, on a pass event, a
// second time for the special step at the same index; each call writes only its own track's claim
// flags.
void EventAttendanceSlotUI::SetSlot(const EventRewardTableData& rewardData, int slotNum, bool isReceive,
                                    bool isReceived, bool isSpecialSlot, bool isSpecialOpened) {
    Label_Title->SetText(rewardData.Name);
    _slotNumber = slotNum;
    _toggle->SetGroup(kSlotToggleGroup);
    _isSpecialOpened = isSpecialOpened;
    _scrollView = Object().GetInParents<ScrollView>();
    // When the list is empty, the cells are gathered from the children once. Their order matters:
    // the first serves the normal step and the second the special one.
    if (RewardSlot.empty()) {
        for (AttendanceRewardSlotUI* cell : Object().GetAllInChildren<AttendanceRewardSlotUI>())
            RewardSlot.push_back(cell);
    }
    for (const Ref<AttendanceRewardSlotUI>& cell : RewardSlot) cell->HideClear();
    const size_t cell = isSpecialSlot ? 1 : 0;
    // A row with too few cells stops here, before its claim flags change.
    if (cell >= RewardSlot.size()) return;
    RewardSlot[cell]->SetSlot(static_cast<uint8_t>(rewardData.ID), rewardData.RewardItemTID, rewardData.RewardItemCount,
                              isReceived, isReceive, _scrollView, true);
    // isReceive means that the progress has been reached, and it stays true once the reward is
    // taken. A step is open to claim only when isReceive is true and isReceived is false.
    if (isSpecialSlot) {
        _isSpecialReceive = isReceive;
        _isSpecialReceived = isReceived;
        if (Obj_Lock) Obj_Lock->SetActive(!isSpecialOpened);
    } else {
        _isReceive = isReceive;
        _isReceived = isReceived;
    }
}

Toggle& EventAttendanceSlotUI::GetToggle() const { return *_toggle; }
// A bad index throws std::out_of_range. A negative one does as well, because the cast turns it
// into a huge number.
AttendanceRewardSlotUI& EventAttendanceSlotUI::Cell(int index) const {
    return *RewardSlot.at(static_cast<size_t>(index));
}

bool EventAttendanceSlotUI::IsLockShown() const { return Obj_Lock && Obj_Lock->IsActive(); }
bool EventAttendanceSlotUI::IsSelected() const { return Sprite_Selected->IsActive(); }

// Runs for switching on and off alike, but only the row that goes on reports its number. Otherwise
// a row going off could overwrite the newly chosen step.
void EventAttendanceSlotUI::OnChangeToggle() {
    const bool isOn = _toggle->Value();
    Sprite_Selected->SetActive(isOn);
    if (isOn && EventTypeUI::Instance) EventTypeUI::Instance->SetSelectedSlot(_slotNumber);
}

// The claim names the panel's _rewardSlotIdx and not this row's number, so a press counts only
// when the row is selected and both numbers agree.
void EventAttendanceSlotUI::OnClick_Btn_GetReward() {
    EventTypeUI* panel = EventTypeUI::Instance;
    if (!panel || !_toggle->Value() || _slotNumber != panel->_rewardSlotIdx) return;
    // Each row keeps its own clock, apart from the one that the panel uses for claiming
    // everything. A press exactly at the limit is still refused.
    if (Time::RealNow() - _lastClickedTime <= kGetRewardCoolTime) return;
    _lastClickedTime = Time::RealNow();
    // With the pass open, the panel decides which of the two tracks to claim; otherwise only the
    // normal track is asked for.
    if (_isSpecialOpened) {
        panel->OnClick_Btn_GetReward_SpecialPass();
    } else {
        panel->OnClick_Btn_GetReward(false);
    }
}

// ---- The panel

void EventTypeUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_EventImg, Objs_EventType, Obj_OpenPassBtn, Obj_NormalBtn, Obj_PaymentBtn, Obj_RewardBtn,
                Btn_Link, Label_Period, Label_PlayTime, Label_RoyalPassBtn, Label_Notice, Label_ContinuousAttendance,
                Label_FirstPayment_Title, Label_FirstPayment_Content, Label_TypeB_Sequence, Label_TypeB_Royal,
                Label_TypeB_Normal, Label_PaymentBtn, Label_RewardBtn, SL_BtnReward, SlotTypeA, SlotTypeB);
    VOSK_METHODS(OnClick_Btn_GetAllReward, OnClick_Btn_GetReward_SpecialPass, OnClick_Btn_OpenSpecialPass,
                 OnClick_Btn_FirstPayment, OnClick_Btn_Link);
}

// Finds the messages, check flag and claim texts of an event type. None and Banner have no entry
// and give null, so code that starts from a stored type must test the result. The typed senders
// and receivers below dereference it directly, which holds as long as their types stay in the
// table.
const EventKind* EventTypeUI::KindOf(VoskEventType type) {
    // Being static, the table outlives the call, so the returned pointers stay valid.
    static const EventKind kKinds[] = {
        {VoskEventType_SpecialAttendance, C2S_SpecialAttendance_Info_Send, C2S_SpecialAttendance_RewardGet_Send,
         &EventTypeUI::specialAttendance_Info_check, kSpecialAttendanceClaims, false},
        {VoskEventType_Level, C2S_Event_Level_Info_Send, C2S_Event_Level_RewardGet_Send, &EventTypeUI::Level_Info_check,
         kLevelClaims, false},
        {VoskEventType_PlayTime, C2S_Event_PlayTime_Info_Send, C2S_Event_PlayTime_RewardGet_Send,
         &EventTypeUI::PlayTime_check, kPlayTimeClaims, true},
        {VoskEventType_ContinuousAttendance, C2S_Event_ContinuousAttendance_Info_Send,
         C2S_Event_ContinuousAttendance_RewardGet_Send, &EventTypeUI::ContinuousAttendance_check,
         kContinuousAttendanceClaims, false},
        {VoskEventType_FirstPayMent, C2S_Event_FirstPayment_Info_Send, C2S_Event_FirstPayment_RewardGet_Send,
         &EventTypeUI::Payment_check, kFirstPaymentClaims, true},
    };
    for (const EventKind& kind : kKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

void EventTypeUI::OnCreate() {
    // The HUD and the world ask for progress from the start of play, long before the window first opens.
    VOSK_HANDLE(S2C_SpecialAttendance_Info);
    VOSK_HANDLE(S2C_SpecialAttendance_RewardGet);
    VOSK_HANDLE(S2C_Event_Level_Info);
    VOSK_HANDLE(S2C_Event_Level_RewardGet);
    VOSK_HANDLE(S2C_Event_PlayTime_Info);
    VOSK_HANDLE(S2C_Event_PlayTime_RewardGet);
    VOSK_HANDLE(S2C_Event_ContinuousAttendance_Info);
    VOSK_HANDLE(S2C_Event_ContinuousAttendance_RewardGet);
    VOSK_HANDLE(S2C_Event_OpenSpecialPass);
    VOSK_HANDLE(S2C_Event_Time_List);
    VOSK_HANDLE(S2C_Event_FirstPayment_Info);
    VOSK_HANDLE(S2C_Event_FirstPayment_RewardGet);

    // These texts do not depend on the event, so they are set once. The period, the play time and
    // the day count are written later from server data.
    Label_TypeB_Sequence->SetText(GetText("Event_Pass_Take"));
    Label_TypeB_Royal->SetText(GetText("Event_Pass_Royal"));
    Label_TypeB_Normal->SetText(GetText("Event_Pass_Nomal"));
    Label_RoyalPassBtn->SetText(GetText("Event_Pass_RoyalOpen"));
    Label_Notice->SetText(GetText("kEventUI_ContinuousAttendance_Msg"));
    Label_PaymentBtn->SetText(GetText("Btn_Event_Payment"));
    Label_RewardBtn->SetText(GetText("Event_Pass_Take"));
    Label_FirstPayment_Title->SetText(GetText("Event_Guide_EnvetInfo01"));
    Label_FirstPayment_Content->SetText(GetText("Event_Guide_EnvetInfo02"));
    for (const Ref<Label>& label : SL_BtnReward) label->SetText(GetText("Btn_Event_Receive"));
    Label_PlayTime->SetText("");
}

// ---- Requests

/// The HUD's polling and the world's timers ask while the window is closed; they must not hold the screen with the
/// busy overlay in the middle of play.
bool EventTypeUI::HoldsScreen() const { return EventUI::Instance && EventUI::Instance->IsActiveInHierarchy(); }

// Asks for progress and records whether the reply may move the panel. An eventID of -1 asks about
// the event on show. With check set, _curEventID takes the argument as given, so it becomes -1
// even though the message carries the shown event's ID.
void EventTypeUI::SendInfo(const EventKind& kind, int32_t eventID, bool check) {
    // The flag is reached through a pointer to member, so each kind has its own and a silent
    // request for one leaves the others alone.
    this->*kind.check = check;
    if (check) _curEventID = eventID;
    const int32_t asked = eventID == -1 ? ShownEventID() : eventID;
    HoldsScreen() ? Network::Request(kind.sendInfo, asked) : Network::Send(kind.sendInfo, asked);
}

void EventTypeUI::Send_C2S_SpecialAttendance_Info(int32_t eventID, bool check) {
    SendInfo(*KindOf(VoskEventType_SpecialAttendance), eventID, check);
}
void EventTypeUI::Send_C2S_Event_Level_Info(int32_t eventID, bool check) {
    SendInfo(*KindOf(VoskEventType_Level), eventID, check);
}
void EventTypeUI::Send_Event_PlayTime_Info(int32_t eventID, bool check) {
    SendInfo(*KindOf(VoskEventType_PlayTime), eventID, check);
}
void EventTypeUI::Send_Event_ContinuousAttendance_Info(int32_t eventID, bool check) {
    SendInfo(*KindOf(VoskEventType_ContinuousAttendance), eventID, check);
}
void EventTypeUI::Send_Event_FirstPayment_Info(int32_t eventID, bool check) {
    SendInfo(*KindOf(VoskEventType_FirstPayMent), eventID, check);
}

void EventTypeUI::Send_C2S_Event_Time_List(std::function<void()> callBack) {
    // Only one callback is kept: a second request made before the reply replaces the first one's
    // action.
    callBackEventInfo = std::move(callBack);
    HoldsScreen() ? Network::Request(C2S_Event_Time_List_Send) : Network::Send(C2S_Event_Time_List_Send);
}

// VoskEventType_None stands for the panel's current type and an eventID of -1 keeps the last ID
// named.
void EventTypeUI::UpdateCurrentEventInfo(VoskEventType eventType, int32_t eventID) {
    if (eventType == VoskEventType_None) eventType = _eventType;
    if (eventID != -1) _curEventID = eventID;
    const EventKind* kind = KindOf(eventType);
    if (!kind) return;
    // A world timer may have named another event last; it is never asked about under this kind's message.
    const EventTableData* asked = EventTable::GetProperty(_curEventID);
    // If a level event is on show and _curEventID names a play-time event, the types differ, so -1
    // is passed and SendInfo asks about the shown event instead.
    SendInfo(*kind, asked && asked->EventType == eventType ? _curEventID : -1, true);
}

// The step is read from _rewardSlotIdx at the moment of sending, so callers must set that field
// first. Claims use Request whether or not the window is open.
void EventTypeUI::SendClaim(const EventKind& kind, bool isSpecialReward) {
    Network::Request(kind.sendClaim, ShownEventID(), _rewardSlotIdx, isSpecialReward);
}

void EventTypeUI::Send_C2S_SpecialAttendace_RewardGet(bool isSpecialReward) {
    SendClaim(*KindOf(VoskEventType_SpecialAttendance), isSpecialReward);
}
void EventTypeUI::Send_C2S_Event_Level_RewardGet(bool isSpecialReward) {
    SendClaim(*KindOf(VoskEventType_Level), isSpecialReward);
}
void EventTypeUI::Send_C2S_Event_PlayTime_RewardGet(bool isSpecialReward) {
    SendClaim(*KindOf(VoskEventType_PlayTime), isSpecialReward);
}
void EventTypeUI::Send_C2S_Event_ContinuousAttendance_RewardGet(bool isSpecialReward) {
    SendClaim(*KindOf(VoskEventType_ContinuousAttendance), isSpecialReward);
}
void EventTypeUI::Send_C2S_Event_FirstPayment_RewardGet(bool isSpecialReward) {
    SendClaim(*KindOf(VoskEventType_FirstPayMent), isSpecialReward);
}

void EventTypeUI::Send_C2S_OpenSpecialPass() { Network::Request(C2S_Event_OpenSpecialPass_Send, ShownEventID()); }

// ---- Showing an event

void EventTypeUI::Show(int32_t eventID, EventAttendanceSlotType slotType, bool showBtn) {
    SetActive(true);
    _curEventData = EventTable::GetProperty(eventID);
    _curEventID = eventID;
    _eventSlotType = slotType;
    _eventType = _curEventData ? _curEventData->EventType : VoskEventType_None;
    _showBtn = showBtn;
    // Makes the next matching reply count even if its check flag is off, and lets UpdateSlot
    // choose which step to select.
    _isFirstShown = true;
    _finishReceived = false;
    _lastClickedTime = 0;

    _rewardTableData.clear();
    _royalRewardTableData.clear();
    if (_curEventData) {
        // The rows are split so that index k means the same step in both lists: with 3 normal and
        // 3 special rows, entry 1 of each belongs to the second row on screen. Without a pass,
        // each row goes to the normal list, whatever its IsSpecial says.
        for (const EventRewardTableData* row : EventRewardTable::GetDatasByMainGroup(eventID)) {
            (HasPass() && row->IsSpecial != 0 ? _royalRewardTableData : _rewardTableData).push_back(row);
        }
    }
    // All layouts go off before one is chosen, so an unknown event, or one whose IsShow is not 1,
    // leaves none of them on.
    for (const Ref<SceneObject>& layout : Objs_EventType) layout->SetActive(false);
    if (!_curEventData || _curEventData->IsShow != 1) return;
    // Slot types count from 1 and layouts from 0, so type 2 turns on Objs_EventType[1].
    if (slotType != kEventAttendanceSlotType_None && slotType - 1 < std::ssize(Objs_EventType)) {
        _selectedEventType = Objs_EventType[static_cast<size_t>(slotType - 1)];
        _selectedEventType->SetActive(true);
    }

    // The conditional yields a temporary vector, and binding it to a const reference keeps it
    // alive until the end of the method.
    const auto& atlases = LinkObject::Instance ? LinkObject::Instance->EventBg_Atlas : std::vector<AtlasPtr>{};
    const int atlas = _curEventData->AtlasNum;
    // An AtlasNum outside the list passes a null atlas instead of reading past the end.
    Sprite_EventImg->SetSprite(
        atlas >= 0 && atlas < std::ssize(atlases) ? atlases[static_cast<size_t>(atlas)] : nullptr,
        _curEventData->EventAtlasID);
    Btn_Link->SetActive(_showBtn);
    const bool isContinuous = _eventType == VoskEventType_ContinuousAttendance;
    Label_ContinuousAttendance->SetActive(isContinuous);
    Label_Notice->SetActive(isContinuous);
    // Blank until a progress reply brings the day count.
    if (isContinuous) Label_ContinuousAttendance->SetText("");
    // The rows of the event shown before must go first, so that entry k of _slots again stands for
    // step k of this event.
    for (const Ref<EventAttendanceSlotUI>& slot : _slots) slot->Object().DestroyNow();
    _slots.clear();
    if (!_selectedEventType) return;
    Table_List = _selectedEventType->GetInChildren<TableLayout>();
    ScrollView_List = _selectedEventType->GetInChildren<ScrollView>();
    if (!Table_List) return;
    const Ref<EventAttendanceSlotUI>& rowTemplate = HasPass() ? SlotTypeB : SlotTypeA;
    // One row is made per normal step; on a pass event it also holds the special step of the same
    // index. The rows stay unfilled until UpdateSlot runs on a progress reply.
    for (size_t k = 0; k < _rewardTableData.size(); ++k) {
        _slots.emplace_back(&Instantiate(rowTemplate, &Table_List->Object()));
    }
}

void EventTypeUI::Hide() { SetActive(false); }

// ---- Progress

void EventTypeUI::Recv_S2C_SpecialAttendance_Info(uint8_t result, const EventProgressInfo& info) {
    // Each receiver names its own kind, which lets OnProgress compare the message's type with that
    // of the event it speaks of.
    OnProgress(*KindOf(VoskEventType_SpecialAttendance), result, info);
}
void EventTypeUI::Recv_S2C_Event_Level_Info(uint8_t result, const EventProgressInfo& info) {
    OnProgress(*KindOf(VoskEventType_Level), result, info);
}
void EventTypeUI::Recv_S2C_Event_PlayTime_Info(uint8_t result, const EventProgressInfo& info) {
    OnProgress(*KindOf(VoskEventType_PlayTime), result, info);
}
void EventTypeUI::Recv_S2C_Event_ContinuousAttendance_Info(uint8_t result, const EventProgressInfo& info) {
    OnProgress(*KindOf(VoskEventType_ContinuousAttendance), result, info);
}
void EventTypeUI::Recv_S2C_Event_FirstPayment_Info(uint8_t result, const EventProgressInfo& info,
                                                   bool isPaymentAccount) {
    const EventTableData* row = EventTable::GetProperty(info.tid);
    // The payment buttons are set before OnProgress, and apart from its test of which event is on
    // show.
    if (row && row->IsShow == 1) {
        _isPaymentAccount = isPaymentAccount;
        ShowPaymentButtons();
    }
    OnProgress(*KindOf(VoskEventType_FirstPayMent), result, info);
}

void EventTypeUI::ShowPaymentButtons() {
    Obj_PaymentBtn->SetActive(!_isPaymentAccount);
    Obj_RewardBtn->SetActive(_isPaymentAccount);
}

// Takes in a progress reply of any kind. The panel's rows change only if the reply is for the
// shown event and was not asked for silently; the red dot is checked in either case, provided the
// event's IsShow is 1.
void EventTypeUI::OnProgress(const EventKind& kind, uint8_t result, const EventProgressInfo& info) {
    // The flag has to be read before the next line sets it again. A request with check off thus
    // mutes one reply of its kind, and later ones count once more.
    const bool belongs = this->*kind.check || _isFirstShown;
    this->*kind.check = true;
    // A reply for another event (the HUD's polling, the world's timers) moves only that event's dot and timer.
    const EventTableData* row = EventTable::GetProperty(info.tid);
    if (!row || row->IsShow != 1) return;
    if (belongs && info.tid == ShownEventID() && row->EventType == kind.type) {
        _eventProgressInfo = info;
        // Only result 0 makes the event active. Any other result stops claims and makes UpdateSlot
        // treat each step as neither reached nor taken.
        _isEventActivated = result == 0;
        const bool isShown = IsActiveInHierarchy();
        if (result == 1 && isShown) Toast(kTimeOver);
        if (kind.type == VoskEventType_ContinuousAttendance && result == 0 && isShown) {
            Label_ContinuousAttendance->SetText(GetText("Event_Attendance_ContinueDayInfo", info.actionCount));
        }
        UpdateSlot(_isFirstShown, _isEventActivated);
        // Cleared only after UpdateSlot, because AdjustScroll, which runs inside it, still reads
        // this field.
        _isFirstShown = false;
    }
    CheckRedDot(info);
}

const EventRewardTableData* EventTypeUI::NormalStep(int64_t index) const { return At(_rewardTableData, index); }

// Tells whether nothing after step k can be claimed yet. With progress 5, it is true if the next
// step needs 7 and false if it needs 5. The last step of the track also gives true; an index
// outside the rows gives false.
bool EventTypeUI::IsWaitingAt(int64_t k) const {
    const EventRewardTableData* step = NormalStep(k);
    if (!step) return false;
    const EventRewardTableData* next = NormalStep(k + 1);
    return step->NextID == -1 || !next || next->ActionCount > _eventProgressInfo.actionCount;
}

// Redraws each row from the stored progress, picks the step to select and notes whether anything
// can be claimed.
void EventTypeUI::UpdateSlot(bool isFirstShown, bool isEventActivated) {
    _isEventActivated = isEventActivated;
    const bool active = isEventActivated;
    const EventProgressInfo& progress = _eventProgressInfo;
    bool isSelected = false, isSpecialSelected = false, hasClaimable = false;
    for (size_t k = 0; k < _rewardTableData.size() && k < _slots.size(); ++k) {
        const EventRewardTableData& step = *_rewardTableData[k];
        const auto index = static_cast<int64_t>(k);
        // The server sends the highest index taken, so 2 means that steps 0, 1 and 2 are taken and
        // -1 that none is.
        const bool taken = active && progress.getRewardIdx_Normal >= index;
        const bool claimable = active && progress.actionCount >= step.ActionCount;
        if (claimable && !taken) hasClaimable = true;
        // Only the first update after opening or claiming chooses a normal step. Say the steps
        // need 1, 3 and 7 and index 1 was taken last: progress 5 selects row 1, as the next step
        // is not reached, while progress 7 passes over it and selects row 2. An inactive event, or
        // one with nothing reached or taken, selects row 0.
        if (isFirstShown && !isSelected) {
            if ((claimable && !taken) || !active) {
                _rewardSlotIdx = static_cast<int>(k);
                isSelected = true;
            } else if (index == progress.getRewardIdx_Normal) {
                if (IsWaitingAt(index)) {
                    _rewardSlotIdx = static_cast<int>(k);
                    isSelected = true;
                }
            } else if (progress.getRewardIdx_Normal == -1) {
                _rewardSlotIdx = static_cast<int>(k);
                isSelected = true;
            }
        }
        EventAttendanceSlotUI& slot = *_slots[k];
        if (!HasPass()) {
            slot.SetSlot(step, static_cast<int>(k), claimable, taken, false, false);
            continue;
        }
        // May be null when the special track has fewer steps than the normal one; the special cell
        // is then left unset.
        const EventRewardTableData* special = At(_royalRewardTableData, index);
        bool isOpen = false, specialClaimable = false, specialTaken = false;
        if (active && special) {
            isOpen = progress.isOpenSpecialPass;
            specialClaimable = isOpen && progress.actionCount >= special->ActionCount;
            specialTaken = progress.getRewardIdx_Special >= index;
        }
        // Unlike the normal choice, this one is made at every update and overrides it. The first
        // special step open to claim wins: with special index 0 taken and enough progress for
        // index 1, row 1 is selected.
        if (specialClaimable && !specialTaken) {
            hasClaimable = true;
            if (!isSpecialSelected) {
                _rewardSlotIdx = static_cast<int>(k);
                isSpecialSelected = true;
            }
        }
        slot.SetSlot(step, static_cast<int>(k), claimable, taken, false, isOpen);
        if (special) slot.SetSlot(*special, static_cast<int>(k), specialClaimable, specialTaken, true, isOpen);
    }
    // Worked out anew at every update, so that claiming everything never says that nothing is left beside a step
    // that can be claimed.
    _existReward = hasClaimable;
    // Show keeps the old _rewardSlotIdx, so the index may lie outside the present rows, for
    // instance when the event has none.
    if (_rewardSlotIdx >= 0 && _rewardSlotIdx < std::ssize(_slots)) {
        _slots[static_cast<size_t>(_rewardSlotIdx)]->GetToggle().SetValue(true);
    }
    if (_eventSlotType != kEventAttendanceSlotType_None && IsActiveInHierarchy()) {
        StartReposition();
        if (_eventSlotType == kEventAttendanceSlotType_Normal || _eventSlotType == kEventAttendanceSlotType_Special) {
            AdjustScroll();
        }
    }
    // Applies to the second layout only, while it is visible. With the pass open its purchase
    // button goes away and the other button moves from x 127 to 0.
    if (isFirstShown && active && Objs_EventType.size() > 1 && Objs_EventType[1]->IsActiveInHierarchy()) {
        const bool isOpen = progress.isOpenSpecialPass;
        Obj_OpenPassBtn->SetActive(!isOpen);
        Obj_NormalBtn->SetLocalPosition(isOpen ? Vec3(0, 12, 0) : Vec3(127, 12, 0));
    }
}

// ---- Red dots

void EventTypeUI::CheckRedDot(const EventProgressInfo& progressInfo) {
    // Works from the tables and the given progress, not from the panel's fields, so it also serves
    // events that are not on show.
    const auto rows = EventRewardTable::GetDatasByMainGroup(progressInfo.tid);
    const EventTableData* event = EventTable::GetProperty(progressInfo.tid);
    EventUI* window = EventUI::Instance;
    if (rows.empty() || !event || event->IsShow != 1 || !window) return;
    const bool hasPass = event->SpecialStartID != -1;
    // With the pass open, the track that lags behind decides: normal 4 and special 1 give 1, so
    // step 2 is tested next. With the pass closed, only the normal track counts.
    const int64_t taken = hasPass && progressInfo.isOpenSpecialPass
                              ? std::min(progressInfo.getRewardIdx_Normal, progressInfo.getRewardIdx_Special)
                              : progressInfo.getRewardIdx_Normal;
    const int64_t next = taken + 1;
    // A pass event has as many special rows as normal ones, normal first. Half of 10 rows is 5, so
    // next stays within the normal half, whose ActionCount then stands for both tracks.
    const int64_t steps = hasPass ? std::ssize(rows) / 2 : std::ssize(rows);
    // A server's index below -1 points at no step: nothing is claimable by it.
    if (next >= steps || next < 0) {
        window->HideEventRedDot(progressInfo.tid);
        return;
    }
    if (progressInfo.actionCount >= rows[static_cast<size_t>(next)]->ActionCount) {
        window->ShowEventRedDot(progressInfo.tid);
        return;
    }
    window->HideEventRedDot(progressInfo.tid);
    // The next step is not reached yet. Levels and play time can grow during play, so the world
    // manager gets the progress, with a flag that tells play time from level.
    if (WorldManager::Instance &&
        (event->EventType == VoskEventType_Level || event->EventType == VoskEventType_PlayTime)) {
        WorldManager::Instance->CheckPlayTimeEvent(progressInfo, event->EventType == VoskEventType_PlayTime);
    }
}

// ---- Claims

void EventTypeUI::OnClick_Btn_GetReward(bool isSpecialReward) {
    if (!_isEventActivated) return Toast(kTimeOver);
    const EventKind* kind = KindOf(_eventType);
    if (!kind) return;
    // Set so that the progress reply following the claim selects a step afresh.
    _isFirstShown = true;
    SendClaim(*kind, isSpecialReward);
}

void EventTypeUI::OnClick_Btn_GetReward_SpecialPass() {
    if (!_isEventActivated) return Toast(kTimeOver);
    // With the pass open, one press may send two claims for the same row, normal before special.
    // On row 3 with normal index 2 both go out; with normal index 3 only the special one does.
    if (_eventProgressInfo.isOpenSpecialPass) {
        if (_eventProgressInfo.getRewardIdx_Normal < _rewardSlotIdx) OnClick_Btn_GetReward(false);
        OnClick_Btn_GetReward(true);
    } else {
        OnClick_Btn_GetReward(false);
    }
}

// Walks the rows in order and sends a claim for each one open, without waiting for replies. The
// flags and progress read here are those of the last update.
void EventTypeUI::OnClick_Btn_GetAllReward() {
    if (!_isEventActivated) return Toast(kTimeOver);
    if (Time::RealNow() - _lastClickedTime <= kGetRewardCoolTime) return;
    _lastClickedTime = Time::RealNow();
    if (!_existReward) return Toast(kNothingToClaim);
    _finishReceived = false;
    const bool hasPass = HasPass();
    for (const Ref<EventAttendanceSlotUI>& slot : _slots) {
        const int k = slot->SlotNumber();
        if (slot->IsReceive() && !slot->IsReceived()) {
            // Must be set before the claim, since SendClaim reads the step from this field.
            _rewardSlotIdx = k;
            hasPass ? OnClick_Btn_GetReward_SpecialPass() : OnClick_Btn_GetReward(false);
            continue;
        }
        // Reached only when the normal step cannot be claimed, so it picks up rows whose special
        // reward alone is left.
        if (hasPass && slot->IsSpecialReceive() && !slot->IsSpecialReceived()) {
            _rewardSlotIdx = k;
            OnClick_Btn_GetReward_SpecialPass();
            continue;
        }
        // This is the last normal step taken and the one after it is not reached, so the walk ends
        // here.
        if (k == _eventProgressInfo.getRewardIdx_Normal && IsWaitingAt(k)) {
            _rewardSlotIdx = k;
            Toast(kNothingToClaim);
            break;
        }
    }
    _finishReceived = true;
    AdjustScroll();
}

// The claim receivers pass on only the result and the step index; the event ID and the special
// flag in the message are not used.
void EventTypeUI::Recv_S2C_SpecialAttendance_RewardGet(uint8_t result, int32_t, int32_t rewardIdx, bool) {
    OnClaim(*KindOf(VoskEventType_SpecialAttendance), result, rewardIdx);
}
void EventTypeUI::Recv_S2C_Event_Level_RewardGet(uint8_t result, int32_t, int32_t rewardIdx, bool) {
    OnClaim(*KindOf(VoskEventType_Level), result, rewardIdx);
}
void EventTypeUI::Recv_S2C_Event_PlayTime_RewardGet(uint8_t result, int32_t, int32_t rewardIdx, bool) {
    OnClaim(*KindOf(VoskEventType_PlayTime), result, rewardIdx);
}
void EventTypeUI::Recv_S2C_Event_ContinuousAttendance_RewardGet(uint8_t result, int32_t, int32_t rewardIdx, bool) {
    OnClaim(*KindOf(VoskEventType_ContinuousAttendance), result, rewardIdx);
}
void EventTypeUI::Recv_S2C_Event_FirstPayment_RewardGet(uint8_t result, int32_t, int32_t rewardIdx, bool) {
    OnClaim(*KindOf(VoskEventType_FirstPayMent), result, rewardIdx);
}

void EventTypeUI::OnClaim(const EventKind& kind, uint8_t result, int32_t rewardIdx) {
    if (result == 0) SoundManager::Instance->PlaySoundUI(kClaimSound);
    ToastResult(kind.claimTexts, result);
    // For the kinds marked in the table, success (0) or already received (1) on the step whose
    // NextID is -1 replaces the period with the end text.
    if (kind.showsEndText && result <= 1) {
        const EventRewardTableData* step = NormalStep(rewardIdx);
        if (step && step->NextID == -1) Label_Period->SetText(GetText("Event_Time_End"));
    }
    // Progress is asked for after a failed claim too, so the rows are redrawn from the server's
    // answer and not from a local guess.
    SendInfo(kind, -1, true);
}

// ---- The pass

void EventTypeUI::OnClick_Btn_OpenSpecialPass() {
    // The price below is read from _curEventData, so a missing event row has to stop here as well.
    if (!_isEventActivated || !_curEventData) return Toast(kTimeOver);
    // Nothing is sent until the player confirms; the popup carries the item and count of the
    // event's price.
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .title = GetText("Event_Pass_Title"),
                                        .text = GetText("Event_Pass_Info"),
                                        .payment = {_curEventData->UnlockItemTID, _curEventData->UnlockItem_Count},
                                        .confirm = [this] { Send_C2S_OpenSpecialPass(); }});
}

void EventTypeUI::Recv_S2C_Event_OpenSpecialPass(uint8_t result, int32_t) {
    if (result == kEvent_OpenSpecialPass_Result_Success) {
        SoundManager::Instance->PlaySoundUI(kClaimSound);
        Obj_OpenPassBtn->SetActive(false);
        Obj_NormalBtn->SetLocalPosition(Vec3(0, 0, 0));
    }
    ToastResult(kOpenPassResults, result);
    // None and -1 mean the current type and event. Progress is asked for whatever the result,
    // which brings the pass state up to date.
    UpdateCurrentEventInfo(VoskEventType_None, -1);
}

// ---- Time list, periods and scrolling

void EventTypeUI::Recv_S2C_Event_Time_List(const std::vector<EventTimeInfo>& eventTimeInfoList) {
    _eventTimeInfo = eventTimeInfoList;
    // The list is stored even when the window is closed; only the labels wait for it to be
    // visible.
    if (IsActiveInHierarchy()) SetPeriodLabels();
    // The member is emptied before the action runs, so an action that asks for the list again can
    // store a new callback without losing it.
    if (auto action = std::exchange(callBackEventInfo, {})) action();
}

void EventTypeUI::SetPeriodLabels() {
    const int32_t shown = ShownEventID();
    const auto time = std::ranges::find(_eventTimeInfo, shown, &EventTimeInfo::tid);
    // With no event on show, or no entry for it in the list, the labels keep their present text.
    if (shown == -1 || time == _eventTimeInfo.end()) return;
    Label_Period->SetText(Format("{0} ~ {1}", SystemUtil::DateTimeString(time->startTime, TimeFormat),
                                 SystemUtil::DateTimeString(time->endTime, TimeFormat)));
    if (_eventType != VoskEventType_PlayTime) {
        Label_PlayTime->SetText("");
        return;
    }
    // Null when nothing is taken yet. Once the last step of the track is taken, the end text
    // replaces the running time.
    const EventRewardTableData* taken = NormalStep(_eventProgressInfo.getRewardIdx_Normal);
    if (_eventProgressInfo.getRewardIdx_Normal != -1 && taken && taken->NextID == -1) {
        Label_PlayTime->SetText(GetText("Event_Time_End"));
    } else {
        Label_PlayTime->SetText(GetText("Event_Time") +
                                SystemUtil::TimeString(static_cast<double>(_eventProgressInfo.actionCount)));
    }
}

// Stops the earlier routine, so repeated updates leave a single one, which waits frame by frame
// until both the table and the scroll view exist.
void EventTypeUI::StartReposition() {
    _reposition.Stop();
    // The panel is passed as a parameter and not captured: parameters are copied into the
    // coroutine's frame, whereas a capture would die with the temporary lambda at the first
    // suspension.
    _reposition = StartRoutine([](EventTypeUI& panel) -> Routine {
        while (!panel.Table_List || !panel.ScrollView_List) co_await NextFrame();
        panel.Table_List->Reposition();
        panel.ScrollView_List->ResetPosition();
    }(*this));
}

void EventTypeUI::AdjustScroll() {
    // Scrolling needs exactly one of the two flags. Opening the event or making a single claim has
    // only _isFirstShown set, so the next reply scrolls; a plain later update has neither and
    // leaves the player's position alone. After claiming everything both are set, until a reply
    // clears _isFirstShown.
    if (_isFirstShown == _finishReceived || !ScrollView_List) return;
    const auto count = std::ssize(_slots);
    // Lists of fewer than 7 rows, and selections among the first four, are left where they are.
    if (count < 7 || _rewardSlotIdx < 4) return;
    const Vec2 content = ScrollView_List->ContentExtent();
    const float width = content.x / static_cast<float>(count);
    float offset = 0;
    // With 10 rows, index 5 gives 7 < 9, so the content moves by 5 - 3 = 2 row widths, or 3 on the
    // special layout. Index 7 gives 9 < 9, which fails, so the view goes to the right end.
    if (_rewardSlotIdx + 2 < count - 1) {
        const int shift = _eventSlotType == kEventAttendanceSlotType_Special ? 2 : 3;
        offset = width * static_cast<float>(_rewardSlotIdx - shift);
    } else {
        offset = content.x - ScrollView_List->Width();
    }
    // The view's offset falls towards the right end as the content moves left.
    ScrollView_List->SpringTo({-offset, ScrollView_List->Offset().y}, 10);
}

// ---- Other buttons

void EventTypeUI::OnClick_Btn_Link() {
    if (!_curEventData || !PlatformSdkManager::Instance) return;
    // The address comes from the event table; one that does not start with a web scheme opens
    // nothing.
    if (!IsWebAddress(_curEventData->LinkAddress)) return;
    PlatformSdkManager::Instance->ShowWebView(_curEventData->LinkAddress, "");
}

// Opens the shop and then hides the whole event window, not just this panel.
void EventTypeUI::OnClick_Btn_FirstPayment() {
    if (ShopUI::Instance) ShopUI::Instance->Show();
    if (EventUI::Instance) EventUI::Instance->Hide();
}

}  // namespace vosk
