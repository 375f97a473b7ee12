/*
 * Feeds hand-built configuration files to the loader and checks what it keeps of them: the notice,
 * the bundle address, the server list and the server offered first. The helpers write JSON text
 * from the inside out, servers into a notice and notices into a file. The fixture puts that text
 * on the sandbox's content host, starts a client and waits for the loader to finish. Later reads
 * in the same client replace the hosted file if needed, call CDNLoad and wait again.
 */
#include "foundation/app/PlatformHelper.h"
#include "foundation/config/LoadCDNConfigJSON.h"
#include "sandbox/ContentHost.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"

namespace vosk::test {
namespace {

/// A server entry: number, whether it is live and whether it is open, the flags written as the file may write them.
std::string Server(int number, const std::string& isReal, const std::string& isUse) {
    // Doubled braces are format escapes for single ones. The two flags go in as raw JSON, so a
    // caller that wants a text value brings its own quotes, and may also pass null.
    return fmt::format(R"({{"serverNumber": {}, "name": "S", "name_cn": "S", "name_eng": "S", "ip": "127.0.0.1",
        "port": 1, "gip": "127.0.0.1", "isRealServer": {}, "isUse": {}, "isNew": 0, "isPVP": 0,
        "isCreateCharacter": 1, "isRecommendation": 0}})",
                       number, isReal, isUse);
}

std::string Notice(const std::string& openVersion, const std::vector<std::string>& servers,
                   const std::string& serveruse = "1") {
    std::string fields;
    for (const char* name : {"emergencytext", "emergencytext_en", "emergencytext_jp", "updateText", "limitedVersion",
                             "openIosVersion", "limitedIosVersion", "marketUrl", "marketOneStoreUrl", "marketIosUrl",
                             "bundleIosUrl", "bundleIosUrlDev", "pngUrl", "percentageNotice", "cafeUrl"}) {
        // Every entry ends in a comma, which lets the block stand directly before openVersion in
        // the template below.
        fields += fmt::format(R"("{}": "-", )", name);
    }
    return fmt::format(R"({{"serveruse": {}, {}"openVersion": "{}", "bundleAosUrl": "http://live/",
        "bundleAosUrlDev": "http://dev/", "serverInfo": [{}]}})",
                       serveruse, fields, openVersion, fmt::join(servers, ", "));
}

std::string File(const std::vector<std::string>& notices) {
    return fmt::format(R"({{"notice": [{}]}})", fmt::join(notices, ", "));
}

class Configuration : public testing::Test {
protected:
    // The client starts without a first scene because Read builds the objects it needs itself. The
    // sandbox has to exist before Read can place a file on its host.
    Configuration() {
        game.firstScene = "";
        game.StartSandbox();
    }

    /// Starts a client of this version and build, which reads `file` as its configuration.
    LoadCDNConfigJSON& Read(const std::string& file, const std::string& version = "1.0.5", bool live = true) {
        game.options.build.version = version;
        game.options.build.live = live;
        // The build decides which of the two paths is requested, so the file is placed under the
        // matching one, and before the loader exists: the loader begins to read without a call
        // from here.
        game.GetSandbox().GetHost().Override(live ? "p2elive/Vosk_Config.json" : "p2edev/Vosk_Config.json", file);
        game.Start();
        SceneObject& object = SceneObject::Create("Configuration");
        object.Add<PlatformHelper>();
        LoadCDNConfigJSON& config = object.Add<LoadCDNConfigJSON>();
        Settle(config);
        return config;
    }

    void Settle(const LoadCDNConfigJSON& config) {
        // A malformed file ends in neither state, so the wait then runs to its limit and that is
        // accepted. The check fails when the wait ends in a download error.
        EXPECT_FALSE(game.RunUntil([&] { return config.IsLoaded() || config.IsDownLoadError(); }, 1) &&
                     config.IsDownLoadError());
    }

    GameHarness game;
};

int DefaultServer(const LoadCDNConfigJSON& config) {
    const LoginServerInfo* server = config.GetFirstUseServerInfo();
    // 0 stands for no server at all; none of the entries in these tests has that number.
    return server ? server->serverNumber : 0;
}

TEST_F(Configuration, TheLastNoticeHoldsAndFlagsAreOneAsTextOrNumber) {
    // The first notice differs in its servers and in serveruse, so a value taken from it would
    // show. In the last one, 1 and "1" both open a server while "2" does not.
    const LoadCDNConfigJSON& config =
        Read(File({Notice("1.0.0", {Server(7, "1", "1")}, "0"),
                   Notice("1.0.5", {Server(1, "1", "\"1\""), Server(2, "1", "1"), Server(3, "1", "\"2\"")})}));
    ASSERT_TRUE(config.IsLoaded());
    EXPECT_EQ(config.GetData()->serveruse, 1);
    // The version is appended to the address in the file as a folder.
    EXPECT_EQ(config.GetData()->bundleAosUrl, "http://live/1.0.5/");
    ASSERT_EQ(config.ServerList().size(), 3u);
    EXPECT_EQ(config.GetLoginServerInfo(7), nullptr);
    EXPECT_TRUE(config.GetLoginServerInfo(1)->isUse);
    EXPECT_TRUE(config.GetLoginServerInfo(2)->isUse);
    EXPECT_FALSE(config.GetLoginServerInfo(3)->isUse);
    // Server 3 is closed but live, and still counts as the highest live number.
    EXPECT_EQ(config.GetRealServerFinalNumber(), 3);
}

TEST_F(Configuration, TheVersionAndTheBuildChooseBetweenLiveAndTestServers) {
    const std::vector<std::string> servers = {Server(1, "1", "0"), Server(2, "1", "1"), Server(9, "0", "1")};
    const struct {
        const char* version;
        bool live;
        // A live build at the published version stays with live servers: 1 is closed, so 2 is both
        // first and highest. At 1.0.6, above the published 1.0.5, it gets test server 9. A
        // development build is offered 2 first, yet counts 9 as the highest.
        int defaultServer, highest;
    } cases[] = {{"1.0.5", true, 2, 2}, {"1.0.6", true, 9, 9}, {"1.0.5", false, 2, 9}};
    for (const auto& [version, live, defaultServer, highest] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", version, live ? "live" : "development"));
        const LoadCDNConfigJSON& config = Read(File({Notice("1.0.5", servers)}), version, live);
        EXPECT_EQ(DefaultServer(config), defaultServer);
        EXPECT_EQ(config.GetLastRealServerNumber(), highest);
    }
}

TEST_F(Configuration, ADevelopmentBuildKeepsItsBundleAddressWhenTheFileIsReadAgain) {
    LoadCDNConfigJSON& config = Read(File({Notice("1.0.0", {Server(1, "1", "1")})}), "1.0.0", false);
    EXPECT_EQ(config.GetData()->bundleAosUrl, "http://dev/1.0.0/");
    // The second read takes the addresses from the file again, so the development address has to
    // be chosen anew and the version appended just once.
    config.CDNLoad();
    Settle(config);
    EXPECT_EQ(config.GetData()->bundleAosUrl, "http://dev/1.0.0/");
}

TEST_F(Configuration, AMalformedFileIsReportedAndLeavesTheServersAsTheyWere) {
    LoadCDNConfigJSON& config = Read(File({Notice("1.0.5", {Server(1, "1", "1")})}));
    // The four faults are a serveruse that is no number, an empty notice list, a null flag and
    // broken JSON. Where a bad file names a server it is number 2, so finding number 1 afterwards
    // proves that nothing was taken over before the fault was met.
    for (const std::string& file :
         {File({Notice("1.0.5", {Server(2, "1", "1")}, "\"one\"")}), std::string("{\"notice\": []}"),
          File({Notice("1.0.5", {Server(2, "1", "null")})}), std::string("{")}) {
        SCOPED_TRACE(file);
        game.GetSandbox().GetHost().Override("p2elive/Vosk_Config.json", file);
        config.CDNLoad();
        Settle(config);
        EXPECT_FALSE(config.IsLoaded());
        EXPECT_EQ(TakeErrors("The configuration file is malformed"), 1);
        ASSERT_EQ(config.ServerList().size(), 1u);
        EXPECT_EQ(config.ServerList()[0].serverNumber, 1);
    }
}

}  // namespace
}  // namespace vosk::test
