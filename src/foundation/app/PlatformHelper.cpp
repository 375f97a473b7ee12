/*
 * Answers questions about the device and the build, compares versions, and passes push, log-out
 * and quit requests on. Build facts are read from BuildSettings at each call, while the language
 * is kept in the settings and the push key in memory. Sending the key and logging out run through
 * hooks that other code fills.
 */
#include "foundation/app/PlatformHelper.h"

#include "engine/text/Utf.h"
#include "foundation/config/LoadCDNConfigJSON.h"
#include "foundation/sdk/PushSettings.h"
#include "platform/Application.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"

namespace vosk {

bool IsNewerVersion(std::string_view version, std::string_view than) {
    const std::vector<std::string> ours = Split(version, '.'), theirs = Split(than, '.');
    const auto part = [](const std::vector<std::string>& parts, size_t i) {
        return i < parts.size() ? ParseInt64(parts[i]).value_or(0) : 0;
    };
    // Parts compare as numbers up to the longer length: 1.10 is newer than 1.9 because 10 > 9,
    // while 1.2 and 1.2.0 are equal.
    for (size_t i = 0; i < std::max(ours.size(), theirs.size()); ++i) {
        if (part(ours, i) != part(theirs, i)) return part(ours, i) > part(theirs, i);
    }
    return false;
}

// The cancel button of the download prompt calls ApplicationQuit by this name.
void PlatformHelper::Declare(ClassInfo& type) { VOSK_METHODS(ApplicationQuit); }

int PlatformHelper::GetGameLanguage() {
    constexpr const char* kSetting = "ZORV_Lang";
    // -1 marks a language not yet chosen. The first call settles it, and a later change of the
    // device's language has no effect.
    if (Settings::GetInt(kSetting, -1) == -1) {
        const bool isKorean = IsKoreaVersion() || BuildSettings::Current().store == BuildSettings::Store::kOneStore;
        Settings::SetInt(kSetting, static_cast<int>(isKorean ? SystemLanguage::Korean : SystemLanguage::English));
        Settings::Save();
    }
    return Settings::GetInt(kSetting);
}

bool PlatformHelper::IsKoreaVersion() { return Device::Language() == SystemLanguage::Korean; }

const std::string& PlatformHelper::GetVersion() const { return BuildSettings::Current().version; }

bool PlatformHelper::isTStore() const { return BuildSettings::Current().store == BuildSettings::Store::kOneStore; }

bool PlatformHelper::isHuawei() const { return BuildSettings::Current().store == BuildSettings::Store::kHuawei; }

bool PlatformHelper::AlphaCheck() const {
    return IsNewerVersion(GetVersion(), LoadCDNConfigJSON::Instance->OpenVersion());
}

void PlatformHelper::RegistPushKey(const std::string& key) {
    // An empty key sends nothing and keeps the one already held.
    if (key.empty()) return;
    _pushKey = key;
    Send_PushUpdate();
}

// Loads the agreements anew, so a change to them must be stored before this call.
void PlatformHelper::Send_PushUpdate() { SendPushKey(_pushKey, PushSettings::Load()); }

void PlatformHelper::LogOut() { LoggingOut(); }

void PlatformHelper::RestartAppForAOS() { Application::Restart(); }

void PlatformHelper::ApplicationQuit() { Application::Quit(); }

}  // namespace vosk
