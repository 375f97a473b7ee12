#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vosk {

/// What the game asks of a game-platform service. Answers and events come on the main thread, inside `Poll`.
class PlatformSdk {
public:
    struct Error {
        int code = 0;
        std::string message;
    };
    /// Empty on success.
    using Outcome = std::optional<Error>;
    template <class... Values>
    using Answer = std::function<void(const Outcome&, const Values&...)>;

    struct Configuration {
        std::string appVersion;
        std::string displayLanguageCode;
        std::string storeCode;
        bool isDebugMode = false;
    };
    struct LaunchingStatus {
        int code = 200;
        std::string message;
    };
    struct Account {
        std::string userId;
        std::string accessToken;
        /// In the order they were linked.
        std::vector<std::string> providers;
        /// When a pending withdrawal takes effect, in milliseconds since 1970; 0 without one.
        int64_t gracePeriodDate = 0;
    };
    struct PushAgreement {
        bool pushEnabled = false;
        bool adAgreement = false;
        bool adAgreementNight = false;
    };
    struct GameUserData {
        int level = 0;
        std::string channelId, characterId, classId;
    };
    using Observer = std::function<void(const std::string& category, int code)>;

    /// The error of linking a provider that belongs to another member.
    static constexpr int kAlreadyLinked = 3302;

    virtual ~PlatformSdk() = default;

    virtual void Poll() = 0;
    virtual void Initialize(const Configuration& configuration, Answer<LaunchingStatus> answer) = 0;
    virtual LaunchingStatus GetLaunchingStatus() const = 0;
    virtual void SetObserver(Observer observer) = 0;
    /// Answers at once, and without agreements, when the terms were accepted before.
    virtual void ShowTermsView(Answer<std::optional<PushAgreement>> answer) = 0;

    virtual std::string LastProvider() const = 0;
    virtual void Login(const std::string& provider, Answer<Account> answer) = 0;
    virtual void Logout(Answer<> answer) = 0;
    /// Empty while nobody is signed in.
    virtual const Account& CurrentAccount() const = 0;
    virtual void AddMapping(const std::string& provider, Answer<> answer) = 0;
    /// Answers with the end of the grace period.
    virtual void RequestWithdrawal(Answer<int64_t> answer) = 0;
    virtual void CancelWithdrawal(Answer<> answer) = 0;

    virtual void RegisterPush(PushAgreement agreement, Answer<> answer) = 0;
    virtual void QueryPushAgreement(Answer<PushAgreement> answer) = 0;

    virtual void OpenContact(Answer<> answer) = 0;
    virtual void ShowWebView(const std::string& url, const std::string& title) = 0;
    virtual void ShowImageNotices() = 0;
    virtual void ShowToast(const std::string& text) = 0;

    virtual void SetGameUserData(GameUserData data) = 0;
    virtual void TraceLevelUp(int level, int64_t time) = 0;

    /// The service of this build.
    static PlatformSdk& Current();
};

}  // namespace vosk
