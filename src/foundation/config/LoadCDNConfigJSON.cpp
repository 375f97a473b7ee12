/*
 * Downloads the configuration, turns its JSON into a CDNConfig and a list of login servers, and
 * picks servers from that list. CDNLoad starts the Download routine, which waits frame by frame
 * and hands the body to Parse; IsLoaded turns true only when both succeed. Parse builds everything
 * in locals and moves it into the members at the end, so a failure leaves the earlier values in
 * place. In a live build the choice of listed servers depends on PlatformHelper, whose version
 * check in turn reads the published version from here.
 */
#include "foundation/config/LoadCDNConfigJSON.h"

#include "engine/text/Json.h"
#include "foundation/app/PlatformHelper.h"
#include "foundation/tables/Language.h"
#include "platform/BuildSettings.h"
#include "platform/Http.h"

namespace vosk {

namespace {

constexpr std::string_view kDownloadRoutine = "Download";

CDNConfig ReadConfig(const JsonNode& notice) {
    const BuildSettings& build = BuildSettings::Current();
    const auto text = [&](std::string_view name) { return notice.Member(name).Text(); };
    // The address must bring its own closing slash: "aos/" with version 1.2.0 becomes
    // "aos/1.2.0/".
    const auto bundleUrl = [&](std::string_view name) { return text(name) + build.version + "/"; };
    CDNConfig config{.serveruse = notice.Member("serveruse").Integer(),
                     .emergencytext = text("emergencytext"),
                     .emergencytext_en = text("emergencytext_en"),
                     .emergencytext_jp = text("emergencytext_jp"),
                     .updateText = text("updateText"),
                     .openVersion = text("openVersion"),
                     .limitedVersion = text("limitedVersion"),
                     .openIosVersion = text("openIosVersion"),
                     .limitedIosVersion = text("limitedIosVersion"),
                     .marketUrl = text("marketUrl"),
                     .marketOneStoreUrl = text("marketOneStoreUrl"),
                     .marketIosUrl = text("marketIosUrl"),
                     .bundleAosUrl = bundleUrl("bundleAosUrl"),
                     .bundleIosUrl = bundleUrl("bundleIosUrl"),
                     .bundleAosUrlDev = bundleUrl("bundleAosUrlDev"),
                     .bundleIosUrlDev = bundleUrl("bundleIosUrlDev"),
                     .pngUrl = text("pngUrl"),
                     .percentageNotice = text("percentageNotice"),
                     .cafeUrl = text("cafeUrl")};
    // Code that fetches bundles can then read the plain fields without asking which build it is.
    if (!build.live) {
        config.bundleAosUrl = config.bundleAosUrlDev;
        config.bundleIosUrl = config.bundleIosUrlDev;
    }
    return config;
}

LoginServerInfo ReadServer(const JsonNode& server) {
    const auto text = [&](std::string_view name) { return server.Member(name).Text(); };
    // Flags are numbers in the file, and 1 alone means true: a 2 would give false.
    const auto flag = [&](std::string_view name) { return server.Member(name).Integer() == 1; };
    return {.serverNumber = server.Member("serverNumber").Integer(),
            .name = text("name"),
            .name_cn = text("name_cn"),
            .name_eng = text("name_eng"),
            .ip = text("ip"),
            .port = server.Member("port").Integer(),
            .gip = text("gip"),
            .isRealServer = flag("isRealServer"),
            .isUse = flag("isUse"),
            .isNew = flag("isNew"),
            .isPVP = flag("isPVP"),
            .isCreateCharacter = flag("isCreateCharacter"),
            .isRecommendation = flag("isRecommendation")};
}

}  // namespace

const std::string& LoginServerInfo::ServerName() const {
    // The script is dropped so that one comparison covers Chinese in either script. An unset
    // language shows the same name as Korean.
    const LanguageCode language = WithoutScript(StoredLanguage());
    if (language == LanguageCode::Chinese) return name_cn;
    return language == LanguageCode::Korean || language == kLanguageUnset ? name : name_eng;
}

void LoadCDNConfigJSON::Declare(ClassInfo&) {}

void LoadCDNConfigJSON::CDNLoad() {
    _isLoaded = false;
    // Ends a download still running under this name, so that two can't both write their results.
    StopRoutine(kDownloadRoutine);
    StartRoutine(Download(), kDownloadRoutine);
}

Routine LoadCDNConfigJSON::Download() {
    const BuildSettings& build = BuildSettings::Current();
    HttpDownload download(build.configHost + (build.live ? "p2elive/Vosk_Config.json" : "p2edev/Vosk_Config.json"));
    while (!download.IsDone()) co_await NextFrame();
    // Until a transfer ends, this tells of the previous one. A malformed file is not a download
    // error: it shows only in IsLoaded staying false.
    _isDownLoadError = !download.Error().empty();
    if (_isDownLoadError) {
        Debug::Log("ERROR: {}", download.Error());
        co_return;
    }
    try {
        Parse(download.Body());
        _isLoaded = true;
    } catch (const std::runtime_error& error) {
        Debug::LogError("The configuration file is malformed: {}", error.what());
    }
}

void LoadCDNConfigJSON::Parse(std::string_view text) {
    const JsonNode file = JsonNode::Parse(text);
    std::optional<CDNConfig> config;
    std::vector<LoginServerInfo> servers;
    // The last notice wins.
    for (const JsonNode& notice : file.Member("notice").Items()) {
        config = ReadConfig(notice);
        // Drops the servers of the notice before, so that the list and the values come from the
        // same notice.
        servers.clear();
        for (const JsonNode& server : notice.Member("serverInfo").Items()) servers.push_back(ReadServer(server));
    }
    if (!config) throw std::runtime_error("\"notice\" is empty");
    // Nothing throws from here on, so both members change together. Pointers into the old list
    // become invalid.
    _config = std::move(*config);
    _serverList = std::move(servers);
}

const LoginServerInfo* LoadCDNConfigJSON::GetLoginServerInfo(int serverNumber) const {
    // If a number occurs twice, the first entry in the file wins.
    const auto found = std::ranges::find(_serverList, serverNumber, &LoginServerInfo::serverNumber);
    return found != _serverList.end() ? &*found : nullptr;
}

bool LoadCDNConfigJSON::SuitsVersion(const LoginServerInfo& server) {
    // The two flags must differ: AlphaCheck true goes with isRealServer false, and the reverse.
    return server.isRealServer != PlatformHelper::Instance->AlphaCheck();
}

bool LoadCDNConfigJSON::IsListed(const LoginServerInfo& server) {
    return !BuildSettings::Current().live || SuitsVersion(server);
}

const LoginServerInfo* LoadCDNConfigJSON::GetFirstUseServerInfo() const {
    // The query also refreshes the version display, even when no server is found.
    ShowVersion();
    for (const LoginServerInfo& server : _serverList) {
        if (server.isUse && IsListed(server)) return &server;
    }
    return nullptr;
}

int LoadCDNConfigJSON::GetLastRealServerNumber() const {
    std::optional<int> highest;
    for (const LoginServerInfo& server : _serverList) {
        // An empty optional compares less than any number, so the first listed server is taken
        // whatever its number. Numbers 3, 7 and 5 give 7.
        if (IsListed(server) && server.serverNumber > highest) highest = server.serverNumber;
    }
    return highest.value_or(0);
}

}  // namespace vosk
