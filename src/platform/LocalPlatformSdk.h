#pragma once

#include <map>

#include "platform/PlatformSdk.h"

namespace vosk {

/// Reaches no service. Each provider signs in to an identity that is kept in this device's settings, with an access
/// token that lasts for the run and is never stored. Web pages go to the system browser.
class LocalPlatformSdk : public PlatformSdk {
public:
    static constexpr const char* kTermsSetting = "Sdk_TermsAccepted";
    static constexpr int64_t kGracePeriodMilliseconds = int64_t{7} * 24 * 60 * 60 * 1000;

    static LocalPlatformSdk& Instance();

    void Poll() override;
    void Initialize(const Configuration& settings, Answer<LaunchingStatus> answer) override;
    LaunchingStatus GetLaunchingStatus() const override { return launchingStatus; }
    void SetObserver(Observer observer) override { _observer = std::move(observer); }
    void ShowTermsView(Answer<std::optional<PushAgreement>> answer) override;

    std::string LastProvider() const override;
    void Login(const std::string& provider, Answer<Account> answer) override;
    void Logout(Answer<> answer) override;
    const Account& CurrentAccount() const override { return _account; }
    void AddMapping(const std::string& provider, Answer<> answer) override;
    void RequestWithdrawal(Answer<int64_t> answer) override;
    void CancelWithdrawal(Answer<> answer) override;

    void RegisterPush(PushAgreement agreement, Answer<> answer) override;
    void QueryPushAgreement(Answer<PushAgreement> answer) override;

    void OpenContact(Answer<> answer) override;
    void ShowWebView(const std::string& url, const std::string& title) override;
    void ShowImageNotices() override { ++imageNoticeRequests; }
    void ShowToast(const std::string& text) override;

    void SetGameUserData(GameUserData data) override { gameUserData = std::move(data); }
    void TraceLevelUp(int level, int64_t time) override { levelUps[level] = time; }

    /// Called by the terms view.
    void AcceptTerms(PushAgreement agreement);
    /// Delivers an observer event, as a service would.
    void Raise(std::string category, int code);

    /// Shows the terms view, with a remark that may be empty. The game's interface provides it.
    std::function<void(const std::string& remark)> termsView;
    LaunchingStatus launchingStatus;
    /// When set, the next request fails with it.
    Outcome nextFailure;

    // What this run has reported.
    Configuration configuration;
    PushAgreement pushAgreement;
    GameUserData gameUserData;
    std::map<int, int64_t> levelUps;
    int imageNoticeRequests = 0;

private:
    /// Runs `work` in the next poll, unless the request is to fail, and hands its outcome and values to `answer`.
    template <class... Values, class Work>
    void Serve(Answer<Values...> answer, Work work);
    Outcome RequireAccount() const;
    void StoreAccount() const;

    std::vector<std::function<void()>> _pending;
    Observer _observer;
    Answer<std::optional<PushAgreement>> _termsAnswer;
    Account _account;
};

}  // namespace vosk
