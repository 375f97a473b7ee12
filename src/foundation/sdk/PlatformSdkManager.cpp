/*
 * Wraps the platform SDK's asynchronous requests and turns their answers into hook calls that the
 * screens implement. Start-up initialises the SDK; CheckLaunchingStatus then either signs in with
 * the last provider or offers to quit. Both ways of signing in meet in LoginSuccess, which shows
 * the account, sets the observer and registers the stored push agreements. A successful
 * registration leads to a query that can write the service's agreements back to the settings.
 * Sign-in state is read from the ShownLoginType hook, not kept here.
 */
#include "foundation/sdk/PlatformSdkManager.h"

#include "foundation/app/PlatformHelper.h"
#include "foundation/sdk/AttributionManager.h"
#include "foundation/sdk/PlatformSdkLogger.h"
#include "foundation/sdk/PushSettings.h"
#include "foundation/tables/InGameMessageTable.h"
#include "foundation/tables/Language.h"
#include "foundation/util/SystemUtil.h"
#include "platform/Application.h"

namespace vosk {

namespace {

using Outcome = PlatformSdk::Outcome;

constexpr int kInternalServerError = 500;
constexpr int kInvalidMember = 6, kBannedMember = 7;

PlatformSdk& Sdk() { return PlatformSdk::Current(); }

template <class... Args>
std::string GetText(std::string_view key, const Args&... args) {
    return InGameMessageTable::GetText(key, args...);
}

void Toast(std::string_view key) { PlatformSdkManager::ShowToast(GetText(key)); }

// The operation stands in for the method name and must not be blank, or the logger throws. These
// lines appear only while the debug switch is on.
void Trace(std::string_view operation, const std::string& line) {
    PlatformSdkLogger::Debug(line, PlatformSdkManager::kClassName, operation);
}

/// Logs how a request ended.
bool Succeeded(std::string_view operation, const Outcome& error) {
    // An Outcome that tests true holds an error; only then may its code and message be read.
    Trace(operation, error ? fmt::format("{} failed. error is {} {}", operation, error->code, error->message)
                           : fmt::format("{} succeeded.", operation));
    return !error;
}

/// The same, and tells the player of a failure.
bool SucceededOrToast(std::string_view operation, const Outcome& error) {
    if (error) Toast("kCreateCharacter_InvalidAccess");
    return Succeeded(operation, error);
}

void TracePush(std::string_view operation, const PlatformSdk::PushAgreement& push) {
    Trace(operation, fmt::format("pushEnabled : {} adAgreement {} adAgreementNight {}", push.pushEnabled,
                                 push.adAgreement, push.adAgreementNight));
}

// The application keeps running until the player confirms, because Quit is handed over as the
// box's action.
void ShowAndQuit(std::string_view key) { PlatformSdkManager::ShowBox({}, GetText(key), Application::Quit); }

/// The service's own screens come in traditional Chinese for a Chinese player and in Korean for everyone else.
std::string DisplayLanguageCode() {
    // An unset language only adds a log line; the code returned depends on IsChineseChosen alone.
    if (StoredLanguage() == kLanguageUnset) Debug::Log(" Device Lang : {}", Device::LanguageName());
    return IsChineseChosen() ? "zh-TW" : "ko";
}

const char* StoreCode() {
    // This test comes first, so it wins if both helpers answer true.
    if (PlatformHelper::Instance->isTStore()) return "ONESTORE";
    return PlatformHelper::Instance->isHuawei() ? "HUAWEI" : "GG";
}

}  // namespace

void PlatformSdkManager::Declare(ClassInfo& type) { VOSK_FIELDS(isDebugMode, IsDebugLog); }

// The match is exact, and any other code, an empty one included, gives KR.
CountryCodeEnum PlatformSdkManager::ConversionCountryCode(std::string_view code) {
    if (code == "TW") return CountryCodeEnum::TW;
    if (code == "HK") return CountryCodeEnum::HK;
    return code == "MO" ? CountryCodeEnum::MO : CountryCodeEnum::KR;
}

void PlatformSdkManager::OnCreate() {
    Object().KeepAcrossScenes();
    // Passes the component's field on to the logger, whose switch is shared by all its callers.
    PlatformSdkLogger::SetDebugLog(IsDebugLog);
}

void PlatformSdkManager::OnStart() {
    ShowBusy();
    const PlatformSdk::Configuration configuration{PlatformHelper::Instance->GetVersion(), DisplayLanguageCode(),
                                                   StoreCode(), isDebugMode};
    Debug::Log("setTest : {}", configuration.displayLanguageCode);
    // The language is copied into the callback because `configuration` is a local that may be gone
    // when the answer comes.
    Sdk().Initialize(configuration, [this, language = configuration.displayLanguageCode](
                                        const Outcome& error, const PlatformSdk::LaunchingStatus& status) {
        // Comes before the error test so that a failure also clears the overlay.
        HideBusy();
        if (!Succeeded("Initialization", error)) return;
        Debug::Log("Set Lang Code : {} code : {}", language, Device::Country());
        // Stays false after a failed initialisation. A status of 200 or 299 sets it to true, 300
        // to false.
        isInitialized = IsPlayable(status.code);
    });
}

// A failure opens the view again and shows the SDK's message, so IsAceeptTerm turns true only on
// success.
void PlatformSdkManager::SampleShowTermsView() {
    Sdk().ShowTermsView([this](const Outcome& error, const std::optional<PlatformSdk::PushAgreement>& push) {
        if (error) {
            SampleShowTermsView();
            return Sdk().ShowToast(error->message);
        }
        IsAceeptTerm = true;
        // Without an agreement in the answer, the stored push settings stay as they are.
        if (push) PushSettings{push->adAgreement, push->adAgreementNight}.Store();
    });
}

void PlatformSdkManager::CheckLaunchingStatus() {
    // Asks the SDK for the status afresh and does not rely on isInitialized.
    const PlatformSdk::LaunchingStatus status = Sdk().GetLaunchingStatus();
    if (IsPlayable(status.code)) return LoginForLastLoggedInProvider();
    Trace("CheckLaunchingStatus", fmt::format("code:{}, message:{}", status.code, status.message));
    ShowAndQuit("kCreateCharacter_InvalidAccess");
}

void PlatformSdkManager::LoginForLastLoggedInProvider() {
    // A provider already shown as signed in makes this a no-op, which keeps a repeated call from
    // signing in twice.
    if (ShownLoginType() != kLoginType_None) return;
    Trace("Login", "Last provider: " + Sdk().LastProvider());
    Sdk().Login(Sdk().LastProvider(), [this](const Outcome& error, const PlatformSdk::Account& account) {
        HideBusy();
        if (Succeeded("LoginForLastLoggedInProvider", error)) return LoginSuccess(account);
        // A failed automatic sign-in gives the player no error text, only the choice of provider.
        ShowLoginChoice();
    });
}

void PlatformSdkManager::LoginCheck(LoginTypeEnum loginType) {
    // LogOut sets the shown type to none before it runs its action, so the second LoginCheck
    // passes this test and goes on to sign in. If the sign-out fails, the action does not run and
    // the current account stays.
    if (ShownLoginType() != kLoginType_None) return LogOut([this, loginType] { LoginCheck(loginType); });
    const auto provider = std::ranges::find(kLoginProviders, loginType, &LoginProvider::type);
    // kLoginType_None is not in the table, so asking for it does nothing.
    if (provider != std::end(kLoginProviders)) LoginWithProviderName(std::string(provider->name));
}

void PlatformSdkManager::LoginWithProviderName(const std::string& provider) {
    ShowBusy();
    CloseLoginChoice();
    Sdk().Login(provider, [this](const Outcome& error, const PlatformSdk::Account& account) {
        HideBusy();
        if (!Succeeded("Login", error)) {
            // Reading the error is valid here, since Succeeded returns false only when there is
            // one.
            ShowToast(fmt::format("LOGIN_ERROR. {}", error->message));
            return ShowLoginChoice();
        }
        LoginSuccess(account);
        // Reported after a sign-in with a chosen provider only; the automatic one with the last
        // provider does not come through here.
        AttributionManager::Instance->Event_FirstLogin();
    });
}

void PlatformSdkManager::LoginSuccess(const PlatformSdk::Account& account) {
    gracePeriodDate = account.gracePeriodDate;
    // A positive date means a withdrawal is pending. The box only informs: its confirm action is
    // empty and the sign-in continues behind it.
    if (gracePeriodDate > 0) {
        ShowBox(GetText("Account_Withdrawal_Delay"),
                GetText("Account_Withdrawal_Delay_Info", GetWithdrawalGracePeriodDate()), {});
    }
    Trace("LoginSuccess", "UserID : " + account.userId);
    CloseLoginChoice();
    ShowAccount(account);
    Sdk().SetObserver([this](const std::string& category, int code) { ObserverHandler(category, code); });
    RegisterPushCall();
}

void PlatformSdkManager::LogOut(std::function<void()> action) {
    ShowBusy();
    Sdk().Logout([action = std::move(action)](const Outcome& error) {
        HideBusy();
        if (!SucceededOrToast("Logout", error)) return;
        // Must come before the action, because LoginCheck's action tests this value again and
        // would otherwise sign out once more.
        SetShownLoginType(kLoginType_None);
        if (action) action();
    });
}

void PlatformSdkManager::AddMapping(const std::string& provider, std::function<void()> action) {
    Sdk().AddMapping(provider, [action = std::move(action)](const Outcome& error) {
        if (!Succeeded("AddMapping", error)) {
            // An account that is already linked gets its own message; every other error shares the
            // general one.
            return Toast(error->code == PlatformSdk::kAlreadyLinked ? "Msg_Register_Failed_Overlap"
                                                                    : "Msg_Register_Failed_None");
        }
        Toast("Msg_Register_Succeed");
        if (action) action();
    });
}

void PlatformSdkManager::RequestWithdrawal() {
    Sdk().RequestWithdrawal([this](const Outcome& error, int64_t end) {
        if (SucceededOrToast("RequestWithdrawal", error)) SetWithdrawal(end);
    });
}

void PlatformSdkManager::CancelWithdrawal() {
    Sdk().CancelWithdrawal([this](const Outcome& error) {
        if (SucceededOrToast("CancelWithdrawal", error)) SetWithdrawal(0);
    });
}

// Stores the date before calling the hooks, so a listener that asks for the date gets the new one.
// Zero stands for no withdrawal.
void PlatformSdkManager::SetWithdrawal(int64_t end) {
    gracePeriodDate = end;
    WithdrawalChanged();
}

std::string PlatformSdkManager::GetWithdrawalGracePeriodDate() const {
    return SystemUtil::DateTimeMilliSecondsString(gracePeriodDate);
}

void PlatformSdkManager::RegisterPushCall() {
    const auto [day, night] = PushSettings::Load();
    // Push as a whole is on when either part is: day off and night on gives {true, false, true}.
    const PlatformSdk::PushAgreement agreement{day || night, day, night};
    TracePush("RegisterPush", agreement);
    Sdk().RegisterPush(agreement, [this](const Outcome& error) {
        // The query waits for a successful registration; after a failure the stored settings are
        // left alone.
        if (Succeeded("RegisterPush", error)) QueryTokenInfoSample();
    });
}

void PlatformSdkManager::QueryTokenInfoSample() {
    Sdk().QueryPushAgreement([](const Outcome& error, const PlatformSdk::PushAgreement& push) {
        // While the push page is not loaded the answer is dropped, and the settings are not
        // written either.
        if (error || !HasPushPage()) return;
        // Stored before the page is drawn again, so that it can show the new agreement.
        PushSettings{push.adAgreement, push.adAgreementNight}.Store();
        ShowPushAgreement();
        TracePush("QueryTokenInfoSample", push);
    });
}

void PlatformSdkManager::OpenContact() {
    Sdk().OpenContact([](const Outcome& error) { SucceededOrToast("OpenContact", error); });
}

void PlatformSdkManager::ShowWebView(const std::string& url, const std::string& title) {
    Sdk().ShowWebView(url, title);
}

void PlatformSdkManager::SetGameUserData(int level, std::string channelId, std::string characterId,
                                         std::string classId) {
    Sdk().SetGameUserData({level, std::move(channelId), std::move(characterId), std::move(classId)});
}

std::string PlatformSdkManager::GetCountryCodeOfUSIM() const { return Device::Country(); }

// Reacts to a few codes in each category and ignores unknown categories. Launching trouble and
// kickouts quit through a box, while an invalid or banned member makes the application quit
// without one.
void PlatformSdkManager::ObserverHandler(const std::string& category, int code) {
    if (category == "observerLaunching") {
        if (code == kInternalServerError) ShowAndQuit("Msg_DisconnectServerGotoSelectServer");
    } else if (category == "observerHeartbeat") {
        if (code == kInvalidMember || code == kBannedMember) PlatformHelper::Instance->ApplicationQuit();
    } else if (category == "observerNetwork") {
        constexpr const char* kLines[] = {"NetWork Not Connect", "NetWork Mobile Connect", "NetWork WIFI Connect"};
        // Codes start at -1, so adding 1 gives the index: -1 picks the first line and 1 the third.
        // The range test keeps other codes from reading outside the array.
        if (code >= -1 && code <= 1) Trace("CheckNetwork", kLines[code + 1]);
    } else if (category == "serverPushAppKickout" || category == "serverPushTransferKickout") {
        ShowAndQuit("ServerNetworkFailExitGame");
    }
}

}  // namespace vosk
