/*
 * Declares the panel that shows one event with its reward steps, the slot for a single step, and
 * the result codes that the replies carry. Five kinds of event have their own request, claim and
 * reply methods, while EventKind holds what differs between them, so that SendInfo, SendClaim,
 * OnProgress and OnClaim can take the kind as an argument. The panel keeps the selected step as an
 * index and the event's rows as borrowed pointers. Panel and slots are closely tied: the panel
 * owns the list of slots, and the slot class is its friend.
 */
#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "quests/events/EventTables.h"
#include "wire/EventProgressInfo.h"
#include "wire/EventTimeInfo.h"

namespace vosk {

class AttendanceRewardSlotUI;
class CPacket;
// EventKind names a pointer to a member of this class before the class is defined, so this
// declaration has to come first.
class EventTypeUI;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Toggle;
struct ResultText;

// Values count up from 0, so Success is 0 and CloseEvent is 1. The Recv methods get the result as
// a bare number, which makes the order of the names part of the message format.
enum SpecialAttendance_Info_Result : int32_t {
    kSpecialAttendance_Info_Result_Success,
    kSpecialAttendance_Info_Result_CloseEvent
};
// Uses the same two numbers as the special attendance answer above, as do the other info enums
// below. That lets OnProgress take one plain result whatever the kind is.
enum Event_Level_Info_Result : int32_t { kEvent_Level_Info_Result_Success, kEvent_Level_Info_Result_CloseEvent };
enum Event_PlayTime_Info_Result : int32_t {
    kEvent_PlayTime_Info_Result_Success,
    kEvent_PlayTime_Info_Result_CloseEvent
};
enum Event_ContinuousAttendance_Result : int32_t {
    kEvent_ContinuousAttendance_Success,
    kEvent_ContinuousAttendance_CloseEvent
};
enum Event_FirstPayment_Info_Result : int32_t { kEvent_FirstPayment_Info_Success, kEvent_FirstPayment_Info_CloseEvent };

/// The answers to a claim; the other kinds' claims answer with the same numbers.
enum SpecialAttendance_RewardGet_Result : int32_t {
    kSpecialAttendance_RewardGet_Result_Success,
    kSpecialAttendance_RewardGet_Received,
    kSpecialAttendance_RewardGet_EventTimeOver,
    kSpecialAttendance_RewardGet_DontRecvPrevReward,
    kSpecialAttendance_RewardGet_DontHavePass,
    kSpecialAttendance_RewardGet_CloseEvent,
    kSpecialAttendance_RewardGet_InvalidAccess,
    kSpecialAttendance_RewardGet_NotFoundReward,
    kSpecialAttendance_RewardGet_LowActionCount
};
// Repeats the positions of the claim enum above: EventTimeOver is 2 and CloseEvent is 5 in both.
// OnClaim gets a bare number with the kind beside it, so a name inserted in the middle of one enum
// would shift its later values away from the others.
enum Event_Level_RewardGet_Result : int32_t {
    kEvent_Level_RewardGet_Result_Success,
    kEvent_Level_RewardGet_Result_Received,
    kEvent_Level_RewardGet_Result_EventTimeOver,
    kEvent_Level_RewardGet_Result_DontRecvPrevReward,
    kEvent_Level_RewardGet_Result_DontHavePass,
    kEvent_Level_RewardGet_Result_CloseEvent,
    kEvent_Level_RewardGet_Result_InvalidAccess,
    kEvent_Level_RewardGet_Result_NotFoundReward,
    kEvent_Level_RewardGet_Result_LowActionCount
};
enum Event_PlayTime_RewardGet_Result : int32_t {
    kEvent_PlayTime_RewardGet_Result_Success,
    kEvent_PlayTime_RewardGet_Result_Received,
    kEvent_PlayTime_RewardGet_Result_EventTimeOver,
    kEvent_PlayTime_RewardGet_Result_DontRecvPrevReward,
    kEvent_PlayTime_RewardGet_Result_DontHavePass,
    kEvent_PlayTime_RewardGet_Result_CloseEvent,
    kEvent_PlayTime_RewardGet_Result_InvalidAccess,
    kEvent_PlayTime_RewardGet_Result_NotFoundReward,
    kEvent_PlayTime_RewardGet_Result_LowActionCount
};
enum Event_ContinuousAttendance_RewardGet_Result : int32_t {
    kEvent_ContinuousAttendance_RewardGet_Result_Success,
    kEvent_ContinuousAttendance_RewardGet_Result_Received,
    kEvent_ContinuousAttendance_RewardGet_Result_EventTimeOver,
    kEvent_ContinuousAttendance_RewardGet_Result_DontRecvPrevReward,
    kEvent_ContinuousAttendance_RewardGet_Result_DontHavePass,
    kEvent_ContinuousAttendance_RewardGet_Result_CloseEvent,
    kEvent_ContinuousAttendance_RewardGet_Result_InvalidAccess,
    kEvent_ContinuousAttendance_RewardGet_Result_NotFoundReward,
    kEvent_ContinuousAttendance_RewardGet_Result_LowActionCount
};
enum Event_FirstPayment_RewardGet_Result : int32_t {
    kEvent_FirstPayment_RewardGet_Result_Result_Success,
    kEvent_FirstPayment_RewardGet_Result_Received,
    kEvent_FirstPayment_RewardGet_Result_EventTimeOver,
    kEvent_FirstPayment_RewardGet_Result_DontRecvPrevReward,
    kEvent_FirstPayment_RewardGet_Result_DontHavePass,
    kEvent_FirstPayment_RewardGet_Result_CloseEvent,
    kEvent_FirstPayment_RewardGet_Result_InvalidAccess,
    kEvent_FirstPayment_RewardGet_Result_NotFoundReward,
    kEvent_FirstPayment_RewardGet_Result_LowActionCount,
    // This answer has the value 9 and no counterpart among the other kinds, whose claim answers
    // end at 8. Code that treats the claim answers alike has to allow for it.
    kEvent_FirstPayment_RewardGet_Result_NotPaymentAccount
};
// These numbers do not line up with the claim answers: CloseEvent is 3 here and 5 there. The two
// sets therefore cannot share a lookup of texts.
enum Event_OpenSpecialPass_Result : int32_t {
    kEvent_OpenSpecialPass_Result_Success,
    kEvent_OpenSpecialPass_Result_NotSpecialPassEvent,
    kEvent_OpenSpecialPass_Result_NotEnoughCostItem,
    kEvent_OpenSpecialPass_Result_CloseEvent,
    kEvent_OpenSpecialPass_Result_AlreadyOpen
};

/// One step of the event on show: its normal reward and, with a pass, the pass reward beside it.
class EventAttendanceSlotUI : public Component {
    VOSK_COMPONENT(EventAttendanceSlotUI, Component)

public:
    // The panel declares a constant with the same name and value, and slot and panel each keep
    // their own _lastClickedTime. Changing one constant leaves the other as it was.
    static constexpr float kGetRewardCoolTime = 1.5f;

    // Takes one row and one pair of received flags, while the slot stores a pair for the normal
    // reward and a pair for the pass reward. A step that shows both rewards is therefore not
    // described in full by a single call.
    void SetSlot(const EventRewardTableData& rewardData, int slotNum, bool isReceive, bool isReceived,
                 bool isSpecialSlot, bool isSpecialOpened);
    void OnChangeToggle();
    void OnClick_Btn_GetReward();

    int SlotNumber() const { return _slotNumber; }
    bool IsReceive() const { return _isReceive; }
    bool IsReceived() const { return _isReceived; }
    bool IsSpecialReceive() const { return _isSpecialReceive; }
    bool IsSpecialReceived() const { return _isSpecialReceived; }
    bool IsLockShown() const;
    bool IsSelected() const;
    Toggle& GetToggle() const;
    /// The normal reward's cell (0) or the pass reward's (1).
    AttendanceRewardSlotUI& Cell(int index) const;

private:
    std::vector<Ref<AttendanceRewardSlotUI>> RewardSlot;
    Ref<SceneObject> Obj_Lock, Sprite_Selected;
    Ref<Label> Label_Title;
    Ref<Toggle> _toggle;
    // Starts at -1 so that a slot not yet filled can be told from step 0.
    int _slotNumber = -1;
    bool _isSpecialOpened = false;
    bool _isReceive = false, _isReceived = false;
    bool _isSpecialReceive = false, _isSpecialReceived = false;
    Ref<ScrollView> _scrollView;
    double _lastClickedTime = 0;
};

/// What differs between the kinds of event that have progress: their messages, their flag and their claim answers.
struct EventKind {
    VoskEventType type;
    // A plain function pointer holds a free function or a lambda without captures. Whatever the
    // message needs from the panel must therefore come in through the arguments.
    void (*sendInfo)(CPacket&, int32_t eventTID);
    // The index alone does not name a reward, because the panel keeps a normal list and a pass
    // list; isSpecial chooses between them.
    void (*sendClaim)(CPacket&, int32_t eventTID, int32_t rewardIdx, bool isSpecial);
    /// The flag saying that the kind's next progress reply belongs to the panel.
    bool EventTypeUI::*check;
    // The span owns nothing, so the texts it views must live at least as long as the entry.
    std::span<const ResultText> claimTexts;
    /// A claim on the last normal step says that the event is over.
    bool showsEndText;
};

/// The content panel of the event window: the picture, the period and the steps of the event on show. It lives as
/// long as the interface, so the HUD's polling and the world's timers reach it while the window is closed.
class EventTypeUI : public Component {
    VOSK_COMPONENT(EventTypeUI, Component)

public:
    // EventUI::ShowTab chooses the value from the event's kind and from whether it has a pass.
    // None is what it passes for a kind without progress.
    enum EventAttendanceSlotType : int32_t {
        kEventAttendanceSlotType_None,
        kEventAttendanceSlotType_Normal,
        kEventAttendanceSlotType_Special,
        kEventAttendanceSlotType_PlayTime,
        kEventAttendanceSlotType_FirstPayment
    };
    static constexpr float kGetRewardCoolTime = 1.5f;
    // With the 12-hour hh, 15:05 and 03:05 both print as 03:05 and differ only by the half-day
    // marker tt, so the two parts belong together.
    static constexpr std::string_view TimeFormat = "yyyy-MM-dd tt hh:mm";

    static inline Ref<EventTypeUI> Instance;

    void OnCreate() override;

    // Progress requests; -1 is the event on show. With `check` the reply belongs to the panel.
    void Send_C2S_SpecialAttendance_Info(int32_t eventID, bool check);
    // A tab change in EventUI sends this same message straight through Network::Request, so not
    // every progress reply stems from a call made here.
    void Send_C2S_Event_Level_Info(int32_t eventID, bool check);
    void Send_Event_PlayTime_Info(int32_t eventID, bool check);
    void Send_Event_ContinuousAttendance_Info(int32_t eventID, bool check);
    void Send_Event_FirstPayment_Info(int32_t eventID, bool check);
    /// Runs `callBack` (when set) once, when the list arrives.
    void Send_C2S_Event_Time_List(std::function<void()> callBack);

    // EventUI passes showBtn as true when the event's Link is not -1. By then it has already
    // requested the time list and, for the kinds that have it, the progress.
    void Show(int32_t eventID, EventAttendanceSlotType slotType, bool showBtn);
    void Hide();
    /// `VoskEventType_None` is the kind on show; an id other than -1 becomes the one asked about.
    void UpdateCurrentEventInfo(VoskEventType eventType, int32_t eventID);

    // The caller says only which side of the step is claimed. The event and the step are not
    // arguments, so the panel's own state must name them before the call.
    void Send_C2S_SpecialAttendace_RewardGet(bool isSpecialReward);
    void Send_C2S_Event_Level_RewardGet(bool isSpecialReward);
    void Send_C2S_Event_PlayTime_RewardGet(bool isSpecialReward);
    void Send_C2S_Event_ContinuousAttendance_RewardGet(bool isSpecialReward);
    void Send_C2S_Event_FirstPayment_RewardGet(bool isSpecialReward);
    void Send_C2S_OpenSpecialPass();

    void OnClick_Btn_GetAllReward();
    void OnClick_Btn_GetReward(bool isSpecialReward);
    void OnClick_Btn_GetReward_SpecialPass();
    void OnClick_Btn_OpenSpecialPass();
    void OnClick_Btn_FirstPayment();
    void OnClick_Btn_Link();

    // Stores the index as given, with no range check and no redraw. The starting value of -1 means
    // that no step is selected.
    void SetSelectedSlot(int idx) { _rewardSlotIdx = idx; }
    int SelectedSlot() const { return _rewardSlotIdx; }
    // The record comes in as an argument, so the check is not tied to the one stored for the event
    // on show.
    void CheckRedDot(const EventProgressInfo& progressInfo);

    // Returns the live list by reference, so iterators taken from it do not survive a change in
    // its size.
    const std::vector<Ref<EventAttendanceSlotUI>>& Slots() const { return _slots; }
    EventAttendanceSlotType SlotType() const { return _eventSlotType; }
    const EventProgressInfo& ProgressInfo() const { return _eventProgressInfo; }
    bool IsEventActivated() const { return _isEventActivated; }

    // Public, so code outside can change the periods without the panel being told.
    std::vector<EventTimeInfo> _eventTimeInfo;

private:
    // Slots can reach the panel's private members, so a change to private state must be checked
    // against the slot's methods too.
    friend class EventAttendanceSlotUI;

    static const EventKind* KindOf(VoskEventType type);
    // The result is a uint8_t although the enums are int32_t, so a code above 255 could not be
    // passed on.
    void Recv_S2C_SpecialAttendance_Info(uint8_t result, const EventProgressInfo& info);
    void Recv_S2C_Event_Level_Info(uint8_t result, const EventProgressInfo& info);
    void Recv_S2C_Event_PlayTime_Info(uint8_t result, const EventProgressInfo& info);
    void Recv_S2C_Event_ContinuousAttendance_Info(uint8_t result, const EventProgressInfo& info);
    // OnProgress has no parameter for isPaymentAccount, because its signature is common to all
    // kinds. This method has to deal with that value itself.
    void Recv_S2C_Event_FirstPayment_Info(uint8_t result, const EventProgressInfo& info, bool isPaymentAccount);
    void Recv_S2C_SpecialAttendance_RewardGet(uint8_t result, int32_t eventTID, int32_t rewardIdx, bool isSpecial);
    void Recv_S2C_Event_Level_RewardGet(uint8_t result, int32_t eventTID, int32_t rewardIdx, bool isSpecial);
    void Recv_S2C_Event_PlayTime_RewardGet(uint8_t result, int32_t eventTID, int32_t rewardIdx, bool isSpecial);
    void Recv_S2C_Event_ContinuousAttendance_RewardGet(uint8_t result, int32_t eventTID, int32_t rewardIdx,
                                                       bool isSpecial);
    void Recv_S2C_Event_FirstPayment_RewardGet(uint8_t result, int32_t eventTID, int32_t rewardIdx, bool isSpecial);
    void Recv_S2C_Event_OpenSpecialPass(uint8_t result, int32_t eventTID);
    void Recv_S2C_Event_Time_List(const std::vector<EventTimeInfo>& eventTimeInfoList);

    bool HoldsScreen() const;
    void SendInfo(const EventKind& kind, int32_t eventID, bool check);
    void SendClaim(const EventKind& kind, bool isSpecialReward);
    void OnProgress(const EventKind& kind, uint8_t result, const EventProgressInfo& info);
    // The Recv methods also get an event id and a pass flag, but only the kind, the answer and the
    // step index reach this shared step.
    void OnClaim(const EventKind& kind, uint8_t result, int32_t rewardIdx);
    void UpdateSlot(bool isFirstShown, bool isEventActivated);
    void SetPeriodLabels();
    void StartReposition();
    void AdjustScroll();
    // A SpecialStartID of -1 marks an event without a pass. EventUI makes the same test on the row
    // when it picks the layout, so both places must keep the same rule.
    bool HasPass() const { return _curEventData && _curEventData->SpecialStartID != -1; }
    int32_t ShownEventID() const { return _curEventData ? _curEventData->ID : -1; }
    /// The normal step at a server's index, or null when it is outside the list.
    const EventRewardTableData* NormalStep(int64_t index) const;
    /// Whether nothing more is to be had now from the step that the record says was taken last.
    bool IsWaitingAt(int64_t k) const;
    void ShowPaymentButtons();

    Ref<Sprite> Sprite_EventImg;
    std::vector<Ref<SceneObject>> Objs_EventType;
    Ref<SceneObject> Obj_OpenPassBtn, Obj_NormalBtn, Obj_PaymentBtn, Obj_RewardBtn, Btn_Link;
    Ref<Label> Label_Period, Label_PlayTime, Label_RoyalPassBtn, Label_Notice, Label_ContinuousAttendance,
        Label_FirstPayment_Title, Label_FirstPayment_Content, Label_TypeB_Sequence, Label_TypeB_Royal,
        Label_TypeB_Normal, Label_PaymentBtn, Label_RewardBtn;
    std::vector<Ref<Label>> SL_BtnReward;
    Ref<EventAttendanceSlotUI> SlotTypeA, SlotTypeB;

    Ref<SceneObject> _selectedEventType;
    std::vector<Ref<EventAttendanceSlotUI>> _slots;
    Ref<TableLayout> Table_List;
    Ref<ScrollView> ScrollView_List;
    // Borrowed from the event table and null until an event is set, so the row must stay in place
    // while the panel points to it.
    const EventTableData* _curEventData = nullptr;
    // Kept apart from the row on show: an update may name another event, so this need not equal
    // ShownEventID().
    int32_t _curEventID = -1;
    VoskEventType _eventType = VoskEventType_SpecialAttendance;
    EventAttendanceSlotType _eventSlotType = kEventAttendanceSlotType_Normal;
    // Borrowed row pointers, split into normal and pass rewards. An index that comes from the
    // server goes through NormalStep, which answers null when it is out of range.
    std::vector<const EventRewardTableData*> _rewardTableData, _royalRewardTableData;
    EventProgressInfo _eventProgressInfo{};
    int _rewardSlotIdx = -1;
    bool _existReward = false;
    bool _isFirstShown = true;
    bool _showBtn = false;
    bool _isEventActivated = false;
    bool _isPaymentAccount = false;
    // All five flags start as true, so until one is changed, a reply to a request that bypassed
    // the Send methods counts as the panel's.
    bool specialAttendance_Info_check = true, Level_Info_check = true, PlayTime_check = true,
         ContinuousAttendance_check = true, Payment_check = true;
    // Has room for a single callback, so two list requests waiting at once cannot both keep theirs
    // here.
    std::function<void()> callBackEventInfo;
    bool _finishReceived = false;
    double _lastClickedTime = 0;
    RoutineHandle _reposition;
};

}  // namespace vosk
