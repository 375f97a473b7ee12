#pragma once

#include <map>

#include "quests/events/EventTables.h"
#include "ui/shared/RedDotGroup.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class EventTypeUI;
class Label;
class Toggle;
class Widget;

/// The event window: one tab for each event that the event table shows, over one content panel.
class EventUI : public WindowUI {
    VOSK_COMPONENT(EventUI, WindowUI)

public:
    static inline Ref<EventUI> Instance;

    EventUI();
    void OnCreate() override;
    void Show() override;
    void Hide() override;
    void OnClick_Btn_Close() { Hide(); }
    void OnChange_Toggle_Tab() { _tabs.OnChange(); }

    void ShowEventRedDot(int32_t tid);
    void HideEventRedDot(int32_t tid);
    void CheckEventRedDot(int32_t tid, bool isActive) { isActive ? ShowEventRedDot(tid) : HideEventRedDot(tid); }
    /// Whether the selected tab's dot is on.
    bool IsRedDotOn() const;
    bool IsEventRedDotOn(int32_t tid) const;
    /// The tab of that event among those shown; 0 when it is not among them.
    int GetCurrentEventIndex(int32_t eventID) const;
    void RequestEventTimeList();

    int CurrentTab() const { return _currentTab; }
    const EventTableData* CurrentEvent() const { return _currentEventData; }

private:
    void ShowTab(int tab);
    /// The index of a shown event, or -1.
    int IndexOf(int32_t tid) const;

    std::vector<Ref<Toggle>> Toggles_MainTab;
    std::vector<Ref<Widget>> Sprites_RedDot;
    Ref<EventTypeUI> _eventTypeUI;
    Ref<Label> Label_Title;
    std::map<int32_t, Ref<Widget>> Dic_SpriteRedDot;
    std::vector<const EventTableData*> _eventDataList;
    const EventTableData* _currentEventData = nullptr;
    int _currentTab = -1;
    TabBar _tabs;
    /// One dot for each shown event, feeding the HUD's two event dots.
    RedDotGroup _eventDots;
};

}  // namespace vosk
