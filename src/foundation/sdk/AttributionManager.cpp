/*
 * Sends start, login and level milestones to Analytics, as attribution tokens through TrackEvent
 * and as named events through LogEvent. The component's start routine waits a frame, asks for
 * tracking authorization, tracks the first start and then has the dependencies checked. The
 * callback of that check enables collection before it logs anything. Named start and login events
 * pass through a stored flag, while tokens and level events are sent on every call.
 */
#include "foundation/sdk/AttributionManager.h"

#include "platform/Analytics.h"
#include "platform/Settings.h"

namespace vosk {
namespace {

// An attribution service issues one token for each event; these are the local stand-in's.
constexpr std::string_view Token_FirstAppStart = "start1";
constexpr std::string_view Token_FirstLogin = "login1";
constexpr std::pair<int, std::string_view> Token_Level[] = {
    {15, "lvl015"}, {20, "lvl020"}, {25, "lvl025"}, {30, "lvl030"}, {35, "lvl035"}, {40, "lvl040"},
    {45, "lvl045"}, {50, "lvl050"}, {55, "lvl055"}, {60, "lvl060"}, {65, "lvl065"}, {70, "lvl070"},
    {75, "lvl075"}, {80, "lvl080"}, {85, "lvl085"}, {90, "lvl090"},
};

constexpr std::string_view Analytics_FirstStart = "First_Start";
constexpr std::string_view Analytics_FirstLogin = "First_Login";
constexpr std::pair<int, std::string_view> Analytics_Level[] = {
    {55, "Level55"}, {60, "Level60"}, {65, "Level65"}, {70, "Level70"},
    {75, "Level75"}, {80, "Level80"}, {85, "Level85"},
};

// The flag is stored before the event is logged, and any non-zero value ends the call, so a
// repeated start or login adds no second event.
void LogOncePerDevice(std::string_view setting, std::string_view event) {
    if (Settings::GetInt(setting) != 0) return;
    Settings::SetInt(setting, 1);
    Analytics::Current().LogEvent(event);
}

void OnDependenciesChecked(std::string_view status) {
    if (status != Analytics::kAvailable)
        return Debug::LogError("Could not resolve the analytics dependencies: {}", status);
    Analytics::Current().EnableCollection();
    LogOncePerDevice("Event_FirstAppStart", Analytics_FirstStart);
}

}  // namespace

void AttributionManager::Declare(ClassInfo&) {}

Routine AttributionManager::StartServices() {
    co_await NextFrame();
    Analytics::Current().RequestTrackingAuthorization("StartScene");
    // Tracked ahead of the check, so the token goes out whatever status the check reports.
    Event_FirstAppStart();
    Analytics::Current().CheckDependencies(OnDependenciesChecked);
}

void AttributionManager::Event_FirstAppStart() { Analytics::Current().TrackEvent(Token_FirstAppStart); }

void AttributionManager::Event_FirstLogin() {
    Analytics::Current().TrackEvent(Token_FirstLogin);
    LogOncePerDevice("Event_FirstLogin", Analytics_FirstLogin);
}

// Only an exact match reports: level 50 sends just lvl050, level 55 sends lvl055 and Level55, and
// level 56 sends nothing.
void AttributionManager::Event_LevelUp(int level) {
    for (const auto& [milestone, token] : Token_Level)
        if (milestone == level) Analytics::Current().TrackEvent(token);
    for (const auto& [milestone, name] : Analytics_Level)
        if (milestone == level) Analytics::Current().LogEvent(name);
}

}  // namespace vosk
