#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vosk {

/// What the game asks of an attribution SDK and an analytics service.
class Analytics {
public:
    static constexpr std::string_view kAvailable = "available";

    virtual ~Analytics() = default;

    virtual void RequestTrackingAuthorization(std::string_view receiverName) = 0;
    virtual void TrackEvent(std::string_view token) = 0;

    /// `done` gets `kAvailable` or what is wrong, on the main thread, now or later.
    virtual void CheckDependencies(std::function<void(std::string_view)> done) = 0;
    virtual void EnableCollection() = 0;
    virtual void LogEvent(std::string_view name) = 0;

    /// The services of this build.
    static Analytics& Current();
};

/// Reaches no service: it keeps this run's reports in memory.
class LocalAnalytics : public Analytics {
public:
    static LocalAnalytics& Instance();

    void RequestTrackingAuthorization(std::string_view receiverName) override { authorizationReceiver = receiverName; }
    void TrackEvent(std::string_view token) override { trackedTokens.emplace_back(token); }
    void CheckDependencies(std::function<void(std::string_view)> done) override { done(dependencyStatus); }
    void EnableCollection() override { collecting = true; }
    void LogEvent(std::string_view name) override { loggedEvents.emplace_back(name); }

    std::string dependencyStatus{kAvailable};
    std::string authorizationReceiver;
    bool collecting = false;
    std::vector<std::string> trackedTokens, loggedEvents;
};

}  // namespace vosk
