/*
 * Runs the event window: it builds a tab for each table row marked as shown, and on a tab change
 * it requests that event's data and tells the panel which layout to use. OnCreate fixes the order
 * of _eventDataList, and from then on one index links a tab, its row and its dot in the group.
 * Outside callers use table ids, which IndexOf turns into that index, while the dot sprites are
 * looked up by id directly.
 */
#include "quests/events/EventUI.h"

#include "combat/settings/NearByTargetSettingUI.h"
#include "network/Network.h"
#include "quests/events/EventTypeUI.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuRedDots.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "wire/QuestMessages.h"

namespace vosk {
namespace {

// Both HUD event buttons must show the same state, so one feed passes each change to both. The
// inner feeds are stored inside the returned function, which therefore stays usable after this one
// ends.
RedDotGroup::Feed HudEventDots() {
    return [inside = MenuDotFeed(MenuRedDotType::kEvent),
            outside = MenuDotFeed(MenuRedDotType::kOutsideEvent)](bool isLit) {
        inside(isLit);
        outside(isLit);
    };
}

}  // namespace

void EventUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggles_MainTab, Sprites_RedDot, _eventTypeUI, Label_Title);
    VOSK_METHODS(OnClick_Btn_Close, OnChange_Toggle_Tab);
}

// The number of shown events is not known yet, so the group starts empty and OnCreate replaces it.
EventUI::EventUI() : _eventDots(0, HudEventDots()) {}

void EventUI::OnCreate() {
    SetActive(false);
    Label_Title->SetText(GetText("Quest_MainTab_Event"));
    for (const EventTableData& row : EventTable::TableList()) {
        // Stores the address of the row, not a copy, so the table's rows must not move while the
        // window exists.
        if (row.IsShow == 1) _eventDataList.push_back(&row);
    }
    // Has to follow the loop above, since both the group's size and the indexes from IndexOf come
    // from the filled list.
    _eventDots = RedDotGroup(static_cast<int>(_eventDataList.size()), HudEventDots());
    ReportMenuDots(MenuRedDotType::kEvent, _eventDots);
    ReportMenuDots(MenuRedDotType::kOutsideEvent, _eventDots);
    for (size_t i = 0; i < Toggles_MainTab.size(); ++i) {
        Toggle& tab = *Toggles_MainTab[i];
        // With 3 shown events and 5 toggles, toggles 3 and 4 are switched off. Events beyond the
        // last toggle get no tab but still have a dot in the group.
        if (i >= _eventDataList.size()) {
            tab.SetActive(false);
            continue;
        }
        for (Label* label : tab.Object().GetAllInChildren<Label>()) label->SetText(_eventDataList[i]->Name);
        // There may be fewer sprites than tabs. An event without one gets no map entry, and its
        // dot then lives only in the group.
        if (i < Sprites_RedDot.size()) {
            Dic_SpriteRedDot[_eventDataList[i]->ID] = Sprites_RedDot[i];
            Sprites_RedDot[i]->SetActive(false);
        }
    }
    // Covers the sprites past the last event, which the loop above does not reach.
    for (size_t i = _eventDataList.size(); i < Sprites_RedDot.size(); ++i) Sprites_RedDot[i]->SetActive(false);
    _tabs.Bind(
        Toggles_MainTab, [this](int tab) { ShowTab(tab); }, TabBar::Pick::kLastOn);
}

void EventUI::Show() {
    WindowUI::Show();
    // Without this reset, reopening the window on the tab it was closed with would make ShowTab
    // return early and send no new requests.
    _currentTab = -1;
    if (!_eventDataList.empty() && !Toggles_MainTab.empty()) _tabs.Open(0);
    if (TopInfoUI::Instance && MainUI::Instance && NearByTargetSettingUI::Instance) {
        BeginFullScreen();
        NearByTargetSettingUI::Instance->OnClick_Close();
    }
}

void EventUI::Hide() {
    WindowUI::Hide();
    if (MainUI::Instance && TopInfoUI::Instance) EndFullScreen();
}

void EventUI::ShowTab(int tab) {
    // The test against _currentTab keeps a repeated signal for the same tab from sending the
    // requests again.
    if (tab < 0 || tab >= std::ssize(_eventDataList) || tab == _currentTab) return;
    _currentTab = tab;
    _currentEventData = _eventDataList[static_cast<size_t>(tab)];
    const EventTableData& event = *_currentEventData;
    const bool hasPass = event.SpecialStartID != -1;
    // Stays None for a kind that the switch does not list. A play time event with SpecialStartID
    // 40 gets Special and one with -1 gets PlayTime, while a first payment event gets FirstPayment
    // either way.
    EventTypeUI::EventAttendanceSlotType layout = EventTypeUI::kEventAttendanceSlotType_None;
    switch (event.EventType) {
        case VoskEventType_SpecialAttendance:
            Network::Request(PacketHelper::C2S_SpecialAttendance_Info_Send, event.ID);
            layout =
                hasPass ? EventTypeUI::kEventAttendanceSlotType_Special : EventTypeUI::kEventAttendanceSlotType_Normal;
            break;
        case VoskEventType_Level:
            Network::Request(PacketHelper::C2S_Event_Level_Info_Send, event.ID);
            layout =
                hasPass ? EventTypeUI::kEventAttendanceSlotType_Special : EventTypeUI::kEventAttendanceSlotType_Normal;
            break;
        case VoskEventType_ContinuousAttendance:
            Network::Request(PacketHelper::C2S_Event_ContinuousAttendance_Info_Send, event.ID);
            layout =
                hasPass ? EventTypeUI::kEventAttendanceSlotType_Special : EventTypeUI::kEventAttendanceSlotType_Normal;
            break;
        case VoskEventType_PlayTime:
            Network::Request(PacketHelper::C2S_Event_PlayTime_Info_Send, event.ID);
            layout = hasPass ? EventTypeUI::kEventAttendanceSlotType_Special
                             : EventTypeUI::kEventAttendanceSlotType_PlayTime;
            break;
        case VoskEventType_FirstPayMent:
            Network::Request(PacketHelper::C2S_Event_FirstPayment_Info_Send, event.ID);
            layout = EventTypeUI::kEventAttendanceSlotType_FirstPayment;
            break;
        default:
            break;
    }
    // Stands outside the switch, so the time list is also requested for kinds without progress.
    RequestEventTimeList();
    _eventTypeUI->Show(event.ID, layout, event.Link != -1);
}

int EventUI::IndexOf(int32_t tid) const {
    for (size_t i = 0; i < _eventDataList.size(); ++i) {
        if (_eventDataList[i]->ID == tid) return static_cast<int>(i);
    }
    return -1;
}

// The sprite marks the tab and the group feeds the HUD buttons, so both must change together to
// agree.
void EventUI::ShowEventRedDot(int32_t tid) {
    if (const auto dot = Dic_SpriteRedDot.find(tid); dot != Dic_SpriteRedDot.end()) dot->second->SetActive(true);
    _eventDots.Show(IndexOf(tid));
}

void EventUI::HideEventRedDot(int32_t tid) {
    if (const auto dot = Dic_SpriteRedDot.find(tid); dot != Dic_SpriteRedDot.end()) dot->second->SetActive(false);
    _eventDots.Hide(IndexOf(tid));
}

bool EventUI::IsEventRedDotOn(int32_t tid) const { return _eventDots.IsLit(IndexOf(tid)); }

// Until a tab has been shown there is no current event, and the answer is false.
bool EventUI::IsRedDotOn() const { return _currentEventData && IsEventRedDotOn(_currentEventData->ID); }

// An unknown event gives max(-1, 0) = 0, the same as the first tab, so a caller cannot tell the
// two apart from the result.
int EventUI::GetCurrentEventIndex(int32_t eventID) const { return std::max(IndexOf(eventID), 0); }

void EventUI::RequestEventTimeList() { Network::Request(PacketHelper::C2S_Event_Time_List_Send); }

}  // namespace vosk
