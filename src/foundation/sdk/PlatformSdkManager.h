#pragma once

#include "engine/scene/Component.h"
#include "foundation/sdk/LoginType.h"
#include "foundation/util/Hook.h"
#include "platform/PlatformSdk.h"

namespace vosk {

enum class CountryCodeEnum { KR, TW, HK, MO };

/// The game's only door to the platform SDK: launching status, terms, sign-in, linking, withdrawal, push and web pages.
class PlatformSdkManager : public Component {
    VOSK_COMPONENT(PlatformSdkManager, Component)

public:
    static inline Ref<PlatformSdkManager> Instance;

    // What the screens show of the sign-in, declared by the front end and the settings.
    /// The provider the server list shows as signed in, and setting it.
    static inline Hook<LoginTypeEnum()> ShownLoginType;
    static inline Hook<void(LoginTypeEnum)> SetShownLoginType;
    /// Opens and closes the choice of provider.
    static inline Hook<void()> ShowLoginChoice, CloseLoginChoice;
    static inline Hook<void(const PlatformSdk::Account&)> ShowAccount;
    /// After a withdrawal is asked for or cancelled.
    static inline Hooks<> WithdrawalChanged;
    /// Whether the push settings page is loaded, and what draws it again once the agreement is stored.
    static inline Hook<bool()> HasPushPage;
    static inline Hook<void()> ShowPushAgreement;
    // What the player sees of the requests, declared by the overlays, the toast line and the boxes.
    /// The busy overlay, while the SDK answers.
    static inline Hook<void()> ShowBusy, HideBusy;
    static inline Hook<void(std::string_view text)> ShowToast;
    /// A message whose OK runs `confirm`; nothing before the interface scene exists.
    static inline Hook<void(std::string_view title, std::string_view text, std::function<void()> confirm)> ShowBox;

    static bool IsPlayable(int status) { return status >= 200 && status < 300; }
    static CountryCodeEnum ConversionCountryCode(std::string_view code);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { PlatformSdk::Current().Poll(); }

    /// The view stays until the terms are accepted.
    void SampleShowTermsView();

    /// Signs in with the last provider when the game is playable and nobody is signed in.
    void CheckLaunchingStatus();
    /// Signs in with a chosen provider, after signing out whoever is signed in.
    void LoginCheck(LoginTypeEnum loginType);
    void LogOut(std::function<void()> action = {});

    std::string GetUserID() const { return PlatformSdk::Current().CurrentAccount().userId; }
    std::vector<std::string> GetAuthMappingList() const { return PlatformSdk::Current().CurrentAccount().providers; }
    /// `action` runs after a successful link.
    void AddMapping(const std::string& provider, std::function<void()> action = {});
    void RequestWithdrawal();
    void CancelWithdrawal();
    std::string GetWithdrawalGracePeriodDate() const;

    /// Registers the stored push agreements.
    void RegisterPushCall();

    void OpenContact();
    void ShowWebView(const std::string& url, const std::string& title);
    void ShowImageNotices() { PlatformSdk::Current().ShowImageNotices(); }
    void SetGameUserData(int level, std::string channelId, std::string characterId, std::string classId);
    void TraceLevelUp(int level, int64_t time) { PlatformSdk::Current().TraceLevelUp(level, time); }
    std::string GetCountryCodeOfUSIM() const;

    /// The SDK has initialised and reported a playable status.
    bool isInitialized = false;
    bool IsAceeptTerm = false;
    /// When a requested withdrawal takes effect, in milliseconds since 1970; 0 or less without one.
    int64_t gracePeriodDate = 0;

private:
    void LoginForLastLoggedInProvider();
    void LoginWithProviderName(const std::string& provider);
    void LoginSuccess(const PlatformSdk::Account& account);
    void SetWithdrawal(int64_t end);
    void QueryTokenInfoSample();
    void ObserverHandler(const std::string& category, int code);

    bool isDebugMode = false;
    bool IsDebugLog = false;
};

}  // namespace vosk
