#pragma once

#include "engine/scene/Component.h"
#include "foundation/config/LoginServerInfo.h"
#include "foundation/util/Hook.h"

namespace vosk {

/// The configuration file's values, under the file's own names.
struct CDNConfig {
    /// 0 while the servers are closed for maintenance.
    int serveruse = 0;
    /// The maintenance texts; the first is Korean.
    std::string emergencytext, emergencytext_en, emergencytext_jp;
    std::string updateText;
    std::string openVersion, limitedVersion, openIosVersion, limitedIosVersion;
    std::string marketUrl, marketOneStoreUrl, marketIosUrl;
    /// Each ends in the application's version and a slash. A development build has its own in the first two.
    std::string bundleAosUrl, bundleIosUrl, bundleAosUrlDev, bundleIosUrlDev;
    std::string pngUrl, percentageNotice, cafeUrl;
};

/// Fetches the configuration file and answers queries about it. The entries that it hands out last until the next
/// file has been read.
class LoadCDNConfigJSON : public Component {
    VOSK_COMPONENT(LoadCDNConfigJSON, Component)

public:
    static inline Ref<LoadCDNConfigJSON> Instance;

    void OnCreate() override { Object().KeepAcrossScenes(); }
    void OnStart() override { CDNLoad(); }

    /// Fetches the file anew. Meanwhile the servers and the published version stay as they were.
    void CDNLoad();
    bool IsLoaded() const { return _isLoaded; }
    bool IsDownLoadError() const { return _isDownLoadError; }
    /// Null unless it is loaded.
    const CDNConfig* GetData() const { return _isLoaded ? &_config : nullptr; }
    const std::string& OpenVersion() const { return _config.openVersion; }

    const std::vector<LoginServerInfo>& ServerList() const { return _serverList; }
    const LoginServerInfo* GetLoginServerInfo(int serverNumber) const;
    /// An application that is newer than the published one plays on the test servers, any other on the live ones.
    static bool SuitsVersion(const LoginServerInfo& server);
    /// A live build lists the servers that suit its version, a development build all.
    static bool IsListed(const LoginServerInfo& server);
    /// The first listed server that is open, or null.
    const LoginServerInfo* GetFirstUseServerInfo() const;
    /// The highest number of a listed server; 0 without one.
    int GetLastRealServerNumber() const;
    /// The number of the file's last server; 1 without one.
    int GetRealServerFinalNumber() const { return _serverList.empty() ? 1 : _serverList.back().serverNumber; }

    /// Shows the client's version where the server list is; declared by the front end.
    static inline Hook<void()> ShowVersion;

private:
    Routine Download();
    /// Throws, and changes nothing, when the text is malformed.
    void Parse(std::string_view text);

    bool _isLoaded = false;
    bool _isDownLoadError = false;
    CDNConfig _config;
    std::vector<LoginServerInfo> _serverList;
};

}  // namespace vosk
