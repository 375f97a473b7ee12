/*
 * Plays the part of a sign-in service, using only the local settings. Most requests go through
 * Serve, which queues them, and Poll then does the work and calls the answers, so a caller that
 * stops polling hears nothing. Two kinds of record must agree: one per provider that names its
 * owner's hidden id, and one per account that lists its providers. StoreAccount writes both from
 * the signed-in account, so a change to that account lasts only once it has been called.
 */
#include "platform/LocalPlatformSdk.h"

#include <sstream>
#include <tuple>
#include <utility>

#include "platform/Application.h"
#include "platform/BuildSettings.h"
#include "platform/Cipher.h"
#include "platform/Clock.h"
#include "platform/RunState.h"
#include "platform/Settings.h"

namespace vosk {

namespace {

constexpr const char* kLastProviderSetting = "Sdk_LastProvider";
constexpr int kUserIdDigits = 16, kTokenDigits = 32;

RunState<LocalPlatformSdk> instance;

// The member id is the login id, which the settings keep hidden with the build's cipher key: DES over its UTF-16
// form, in Base64, as the game hides its own copy. Ids are hexadecimal digits, so each is one UTF-16 unit.
std::string Hide(const std::string& userId) {
    // Each character is followed by a zero byte: "a1" becomes the bytes 61 00 31 00. AccountKey
    // builds a settings key from the result, so one id must give the same text every time, or its
    // record is not found again.
    std::string wide;
    for (const char c : userId) wide += {c, '\0'};
    const std::string& key = BuildSettings::Current().cipherKey;
    return Cipher::ToBase64(Cipher::DesEncrypt(wide, key, key));
}

// Undoes Hide. An odd length or a non-zero second byte in a pair cannot come from Hide, so it
// gives nullopt, as a failed decryption does; OwnerOf takes that as the sign of a plain id.
std::optional<std::string> Reveal(const std::string& hidden) {
    const std::string& key = BuildSettings::Current().cipherKey;
    const auto wide = Cipher::DesDecrypt(Cipher::FromBase64(hidden).value_or(""), key, key);
    if (!wide || wide->size() % 2 != 0) return std::nullopt;
    std::string userId;
    for (size_t i = 0; i < wide->size(); i += 2) {
        if ((*wide)[i + 1] != '\0') return std::nullopt;
        userId += (*wide)[i];
    }
    return userId;
}

std::string OwnerKey(const std::string& provider) { return "Sdk_Owner_" + provider; }
std::string AccountKey(const std::string& userId) { return "Sdk_Account_" + Hide(userId); }
/// Where earlier versions kept the account, with the id in plain text.
std::string PlainAccountKey(const std::string& userId) { return "Sdk_Account_" + userId; }

// An empty result means that no account holds the provider.
std::string OwnerOf(const std::string& provider) {
    const std::string stored = Settings::GetString(OwnerKey(provider));
    if (stored.empty()) return stored;
    // An earlier version's plain id is taken as it is, and hidden at the next store.
    return Reveal(stored).value_or(stored);
}

/// An account is stored as the end of its grace period, followed by its providers.
PlatformSdk::Account ReadAccount(const std::string& userId) {
    PlatformSdk::Account account;
    account.userId = userId;
    // The plain key is read only while there is no record under the hidden one. StoreAccount
    // writes the hidden key and deletes the plain one, so a record moves over at its first store.
    const std::string key = Settings::HasKey(AccountKey(userId)) ? AccountKey(userId) : PlainAccountKey(userId);
    std::istringstream stored(Settings::GetString(key));
    stored >> account.gracePeriodDate;
    // Whitespace parts the fields, so a provider's name must not contain any: "0 guest mail" gives
    // the date 0 and two providers. Empty text leaves the list empty, which AccountOf takes as no
    // account.
    for (std::string provider; stored >> provider;) account.providers.push_back(provider);
    return account;
}

/// The provider's account, or a new one when it has none or its withdrawal has taken effect.
PlatformSdk::Account AccountOf(const std::string& provider) {
    PlatformSdk::Account account = ReadAccount(OwnerOf(provider));
    // Zero stands for no withdrawal. The account ends at the very millisecond of its date, not
    // after it.
    if (account.gracePeriodDate > 0 && account.gracePeriodDate <= Clock::UnixMilliseconds()) {
        // Every linked provider loses its owner entry, not just the one signing in. The exchange
        // also empties the account's list, which leads to the new account below.
        for (const std::string& linked : std::exchange(account.providers, {})) Settings::Delete(OwnerKey(linked));
        Settings::Delete(AccountKey(account.userId));
        Settings::Delete(PlainAccountKey(account.userId));
    }
    // The new account is not stored here; Login does that.
    if (account.providers.empty()) return {Cipher::RandomHex(kUserIdDigits), "", {provider}, 0};
    return account;
}

}  // namespace

PlatformSdk& PlatformSdk::Current() { return LocalPlatformSdk::Instance(); }

LocalPlatformSdk& LocalPlatformSdk::Instance() { return *instance; }

template <class... Values, class Work>
void LocalPlatformSdk::Serve(Answer<Values...> answer, Work work) {
    // The failure is taken when the request is made, not when it is polled, so it hits exactly one
    // request and later ones in the same queue succeed. A failing request skips its work and hands
    // out value-initialized results, such as 0 for the end of a withdrawal.
    _pending.push_back([answer = std::move(answer), work, failure = std::exchange(nextFailure, {})] {
        std::tuple<Values...> values;
        const Outcome outcome = failure ? failure : std::apply(work, values);
        std::apply([&](const Values&... value) { answer(outcome, value...); }, values);
    });
}

void LocalPlatformSdk::Poll() {
    // The queue is swapped out first because an answer may make another request. That one lands in
    // the fresh queue and waits for the next poll, instead of growing the vector during the loop.
    for (const auto& deliver : std::exchange(_pending, {})) deliver();
}

void LocalPlatformSdk::Initialize(const Configuration& settings, Answer<LaunchingStatus> answer) {
    configuration = settings;
    Serve<LaunchingStatus>(std::move(answer), [this](LaunchingStatus& status) {
        status = launchingStatus;
        return Outcome();
    });
}

void LocalPlatformSdk::ShowTermsView(Answer<std::optional<PushAgreement>> answer) {
    // Terms accepted before are answered within this call, without a poll.
    if (Settings::GetInt(kTermsSetting) == 1) return answer({}, std::nullopt);
    _termsAnswer = std::move(answer);
    if (termsView) termsView("");
}

void LocalPlatformSdk::AcceptTerms(PushAgreement agreement) {
    // The answer is taken out below, so a second acceptance ends here. The setting is written in
    // the poll, and a request that is to fail leaves it unwritten.
    if (!_termsAnswer) return;
    Serve<std::optional<PushAgreement>>(std::exchange(_termsAnswer, {}), [=](std::optional<PushAgreement>& chosen) {
        Settings::SetInt(kTermsSetting, 1);
        Settings::Save();
        chosen = agreement;
        return Outcome();
    });
}

// The terms view is the only screen that this stand-in has to show a text on.
void LocalPlatformSdk::ShowToast(const std::string& text) {
    if (_termsAnswer && termsView) termsView(text);
}

std::string LocalPlatformSdk::LastProvider() const { return Settings::GetString(kLastProviderSetting); }

void LocalPlatformSdk::Login(const std::string& provider, Answer<Account> answer) {
    Serve<Account>(std::move(answer), [this, provider](Account& account) -> Outcome {
        if (provider.empty()) return Error{0, "No provider has been used on this device."};
        _account = AccountOf(provider);
        _account.accessToken = Cipher::RandomHex(kTokenDigits);
        Settings::SetString(kLastProviderSetting, provider);
        // This also saves the provider set above, and gives a new account its first owner entry.
        // The token is not part of the stored text.
        StoreAccount();
        account = _account;
        return {};
    });
}

void LocalPlatformSdk::Logout(Answer<> answer) {
    Serve<>(std::move(answer), [this] {
        // Only the session and the last provider go. The account's records stay, so the next login
        // with the provider finds the same id.
        _account = {};
        Settings::Delete(kLastProviderSetting);
        Settings::Save();
        return Outcome();
    });
}

void LocalPlatformSdk::AddMapping(const std::string& provider, Answer<> answer) {
    Serve<>(std::move(answer), [this, provider]() -> Outcome {
        // This check must come first: with nobody signed in, the empty user id would equal the
        // empty owner of a free provider, which would then be reported as linked already.
        if (Outcome error = RequireAccount()) return error;
        const std::string owner = OwnerOf(provider);
        if (owner == _account.userId) return Error{0, "The provider is linked already."};
        if (!owner.empty()) return Error{kAlreadyLinked, "The provider belongs to another member."};
        _account.providers.push_back(provider);
        StoreAccount();
        return {};
    });
}

void LocalPlatformSdk::RequestWithdrawal(Answer<int64_t> answer) {
    Serve<int64_t>(std::move(answer), [this](int64_t& end) -> Outcome {
        if (Outcome error = RequireAccount()) return error;
        // Seven days are 604,800,000 milliseconds. Nothing is removed here; AccountOf does that at
        // a login once the date has come, and until then the account works as before.
        end = _account.gracePeriodDate = Clock::UnixMilliseconds() + kGracePeriodMilliseconds;
        StoreAccount();
        return {};
    });
}

void LocalPlatformSdk::CancelWithdrawal(Answer<> answer) {
    Serve<>(std::move(answer), [this]() -> Outcome {
        if (Outcome error = RequireAccount()) return error;
        _account.gracePeriodDate = 0;
        StoreAccount();
        return {};
    });
}

void LocalPlatformSdk::RegisterPush(PushAgreement agreement, Answer<> answer) {
    Serve<>(std::move(answer), [this, agreement] {
        pushAgreement = agreement;
        return Outcome();
    });
}

void LocalPlatformSdk::QueryPushAgreement(Answer<PushAgreement> answer) {
    Serve<PushAgreement>(std::move(answer), [this](PushAgreement& agreement) {
        agreement = pushAgreement;
        return Outcome();
    });
}

void LocalPlatformSdk::OpenContact(Answer<> answer) {
    Serve<>(std::move(answer), []() -> Outcome {
        if (Application::OpenUrl(BuildSettings::Current().configHost)) return {};
        return Error{0, "The support page could not be opened."};
    });
}

void LocalPlatformSdk::ShowWebView(const std::string& url, const std::string&) { Application::OpenUrl(url); }

void LocalPlatformSdk::Raise(std::string category, int code) {
    // Events share the queue with the requests, so they arrive in the order they were made. The
    // observer is looked up on delivery, so one set before the poll still gets the event.
    _pending.push_back([this, category = std::move(category), code] {
        if (_observer) _observer(category, code);
    });
}

PlatformSdk::Outcome LocalPlatformSdk::RequireAccount() const {
    if (_account.userId.empty()) return Error{0, "Nobody is signed in."};
    return {};
}

// Needs a signed-in account, as the user id forms the keys. Rewriting every owner entry also
// replaces ids still kept in plain text.
void LocalPlatformSdk::StoreAccount() const {
    std::string stored = std::to_string(_account.gracePeriodDate);
    for (const std::string& provider : _account.providers) {
        stored += " " + provider;
        Settings::SetString(OwnerKey(provider), Hide(_account.userId));
    }
    Settings::Delete(PlainAccountKey(_account.userId));
    Settings::SetString(AccountKey(_account.userId), stored);
    Settings::Save();
}

}  // namespace vosk
