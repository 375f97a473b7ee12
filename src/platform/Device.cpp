#include "platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/Application.h"
#include "platform/BuildSettings.h"
#include "platform/Cipher.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

constexpr size_t kIdDigits = 32;

struct KnownLanguage {
    std::string_view localePrefix;
    SystemLanguage language;
    const char* name;
};

// The first match counts.
constexpr KnownLanguage kLanguages[] = {
    {"en_", SystemLanguage::English, "English"},
    {"id_", SystemLanguage::Indonesian, "Indonesian"},
    {"ja_", SystemLanguage::Japanese, "Japanese"},
    {"ko_", SystemLanguage::Korean, "Korean"},
    {"th_", SystemLanguage::Thai, "Thai"},
    {"vi_", SystemLanguage::Vietnamese, "Vietnamese"},
    {"zh_CN", SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {"zh_SG", SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {"zh_HK", SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {"zh_TW", SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {"zh_", SystemLanguage::Chinese, "Chinese"},
    {"", SystemLanguage::Unknown, "Unknown"},
};

RunState<Device::Overrides> g_overrides;
RunState<std::string> g_id;

/// Without its encoding and variant.
std::string Locale() {
    if (g_overrides->locale) return *g_overrides->locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return {value, std::strcspn(value, ".@")};
    return "";
}

const KnownLanguage& FindLanguage() {
    const std::string locale = Locale() + "_";
    return *std::ranges::find_if(kLanguages,
                                 [&](const KnownLanguage& known) { return locale.starts_with(known.localePrefix); });
}

std::string LoadOrDrawId() {
    const std::string drawn = Cipher::RandomHex(kIdDigits);
    if (Files::DataFolder().empty()) return drawn;
    const Files::Path file = Files::DataFolder() / "device-id";
    const std::string kept = Files::Read(file).value_or("");
    if (kept.find_first_not_of("0123456789abcdef") == kIdDigits) return kept.substr(0, kIdDigits);
    if (!Files::WriteAtomic(file, drawn + "\n", Files::Access::kOwnerOnly))
        Debug::LogError("Cannot write {}", file.string());
    return drawn;
}

enum class Links { kAny, kLocal };

bool HasRunningInterface(Links links) {
    ifaddrs* first = nullptr;
    // Not knowing is no reason to keep the player out.
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isMobile = std::string_view(entry->ifa_name).starts_with("ww");
        if (links == Links::kLocal && isMobile) continue;
        if ((family == AF_INET || family == AF_INET6) &&
            (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
            return true;
    }
    return false;
}

}  // namespace

std::string Device::UniqueId() {
    if (g_overrides->id) return *g_overrides->id;
    if (g_id->empty()) *g_id = LoadOrDrawId();
    return *g_id;
}

SystemLanguage Device::Language() { return FindLanguage().language; }

std::string Device::LanguageName() { return FindLanguage().name; }

std::string Device::Country() {
    const std::string locale = Locale();
    const size_t separator = locale.find('_');
    return separator == locale.npos ? "" : locale.substr(separator + 1, 2);
}

bool Device::IsNetworkReachable() {
    if (g_overrides->reachable) return *g_overrides->reachable;
    return IsLoopbackAddress(BuildSettings::Current().configHost) || HasRunningInterface(Links::kAny);
}

bool Device::IsOnLocalNetwork() {
    return IsLoopbackAddress(BuildSettings::Current().configHost) || HasRunningInterface(Links::kLocal);
}

Device::Overrides& Device::Override() { return *g_overrides; }

}  // namespace vosk
