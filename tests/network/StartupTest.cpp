#include <regex>

#include "engine/assets/Archive.h"
#include "foundation/config/LoadCDNConfigJSON.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "network/Network.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/Tcp.h"
#include "sandbox/ContentHost.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"

namespace vosk::test {
namespace {

using Request = sandbox::ContentHost::Request;

const std::string kBundleFolder = fmt::format("bundles/{}/", BuildSettings().version);
const std::string kBundleTable = kBundleFolder + "androidbundletable.bundle";

#define EXPECT_CONTAINS(text, part) EXPECT_NE(std::string(text).find(part), std::string::npos) << (text)

/// The sample game's bundles on the content host, the bundle table apart, with their total size.
std::vector<std::string> SiteBundles(int64_t* totalSize) {
    std::vector<std::string> paths;
    *totalSize = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(sandbox::SandboxOptions::DefaultSite() / kBundleFolder)) {
        const std::string path = kBundleFolder + entry.path().filename().string();
        if (path == kBundleTable) continue;
        paths.push_back(path);
        *totalSize += static_cast<int64_t>(entry.file_size());
    }
    std::ranges::sort(paths);
    return paths;
}

class Startup : public testing::Test {
protected:
    Startup() { game.StartSandbox(); }

    sandbox::ContentHost& Host() { return game.GetSandbox().GetHost(); }

    /// The bundles fetched since the last call, the bundle table apart, in the order of their names.
    std::vector<Request> TakeBundleRequests() {
        std::vector<Request> bundles;
        for (const Request& request : Host().TakeRequests()) {
            if (request.path.starts_with(kBundleFolder) && request.path != kBundleTable) bundles.push_back(request);
        }
        std::ranges::sort(bundles, {}, [](const Request& request) { return std::tie(request.path, request.offset); });
        return bundles;
    }

    /// Runs until the message box shows, and gives its text.
    std::string AwaitBox(double seconds) {
        if (!game.RunUntil([] { return Ui::IsShown("MessageBoxUI/_okButton"); }, seconds)) return "";
        return Ui::Text("MessageBoxUI");
    }

    void OverrideConfiguration(const std::string& text) { Host().Override(kConfigurationPath, text); }

    GameHarness game;
    Ui& ui = game.ui;
};

TEST_F(Startup, AFirstStartAsksWithTheSizeResumesACutDownloadAndASecondStartFetchesNoBundle) {
    int64_t totalSize = 0;
    const std::vector<std::string> bundles = SiteBundles(&totalSize);
    ASSERT_GT(bundles.size(), 2u);
    const std::string& cut = bundles[1];
    Host().CutNextTransfer(cut, 1000);

    game.Start();
    ui.Tap(ui.Wait("LocalTermsView/Btn_AgreeAll"));
    ui.Wait("MessageBoxUI/Obj_Download");
    EXPECT_CONTAINS(Ui::Text("MessageBoxUI"), fmt::format("{:.2f}MB", totalSize * 0x1p-20));
    ui.Tap("MessageBoxUI/_okButton");

    // The progress line names each bundle in turn, with the size received so far. The cut transfer asks for a
    // retry, which fetches only the rest.
    std::vector<std::string> progress;
    const auto atTitleOrBox = [&] {
        if (SceneObject* label = Ui::Find("Label_DownloadProgress"); label && !Ui::Text(*label).empty()) {
            if (progress.empty() || progress.back() != Ui::Text(*label)) progress.push_back(Ui::Text(*label));
        }
        return Ui::IsShown("Obj_SelectLoginType") || Ui::IsShown("MessageBoxUI/_okButton");
    };
    ASSERT_TRUE(game.RunUntil(atTitleOrBox));
    EXPECT_CONTAINS(Ui::Text("MessageBoxUI"), "The download failed.");
    ui.Tap("MessageBoxUI/_okButton");
    ASSERT_TRUE(game.RunUntil(atTitleOrBox));
    ASSERT_TRUE(Ui::IsShown("Obj_SelectLoginType")) << Ui::Tree();
    ASSERT_FALSE(progress.empty());
    EXPECT_CONTAINS(progress.front(), fmt::format("(1/{})", bundles.size()));
    EXPECT_CONTAINS(progress.back(), fmt::format("({0}/{0})", bundles.size()));
    EXPECT_GE(progress.size(), bundles.size());
    ReachTitle(game);

    std::vector<Request> expected;
    for (const std::string& path : bundles) expected.push_back({path, 0});
    expected.insert(std::ranges::find(expected, Request{cut, 0}) + 1, Request{cut, 1000});
    EXPECT_EQ(TakeBundleRequests(), expected);

    game.Start();
    ReachTitle(game);
    EXPECT_TRUE(TakeBundleRequests().empty());
    EXPECT_FALSE(Ui::IsShown("MessageBoxUI/Obj_Download"));
}

TEST_F(Startup, AFirstStartAsksForTheTermsBeforeTheDownloadAndEachIsOnTopWhenItIsAsked) {
    game.Start();
    ui.Wait("LocalTermsView/Btn_Agree");
    game.RunSeconds(5);
    EXPECT_FALSE(Ui::IsShown("MessageBoxUI")) << "no box waits under the terms";
    EXPECT_EQ(Ui::LayoutFaults("LocalTermsView"), "");

    ui.Tap("LocalTermsView/_toggle[0]");
    ui.Tap("LocalTermsView/_toggle[1]");
    ui.Tap("LocalTermsView/Btn_Agree");
    ui.Wait("MessageBoxUI/Obj_Download");
    EXPECT_FALSE(Ui::IsShown("LocalTermsView"));
    EXPECT_EQ(Ui::LayoutFaults("MessageBoxUI"), "") << "the prompt takes its own taps";
    ui.Tap("MessageBoxUI/_okButton");
    EXPECT_TRUE(game.RunUntil([] { return Ui::IsShown("Obj_SelectLoginType"); }));
}

TEST_F(Startup, ThePromptSumsBundleSizesBeyondTwoGigabytes) {
    // Every bundle of the table claims 2,000,000,000 bytes, so that their sum passes what 32 bits hold.
    const auto table = Archive::OpenZipFile(sandbox::SandboxOptions::DefaultSite() / kBundleTable);
    ASSERT_EQ(table->Names().size(), 1u);
    const std::vector<uint8_t> bytes = table->Read(0);
    const std::string original(bytes.begin(), bytes.end());
    const std::regex size(R"(Size="[1-9][0-9]*")");
    const auto bundles = std::distance(std::sregex_iterator(original.begin(), original.end(), size), {});
    ASSERT_GT(bundles, 2);
    const std::string text = std::regex_replace(original, size, R"(Size="2000000000")");
    const std::vector<uint8_t> zip = Archive::MakeZip({{table->Names()[0], {text.begin(), text.end()}}});
    Host().Override(kBundleTable, std::string(zip.begin(), zip.end()));

    game.Start();
    ui.Tap(ui.Wait("LocalTermsView/Btn_AgreeAll"));
    ui.Wait("MessageBoxUI/Obj_Download");
    EXPECT_CONTAINS(Ui::Text("MessageBoxUI"), fmt::format("{:.2f}GB", bundles * 2e9 * 0x1p-30));
}

TEST_F(Startup, ABundleTableWithoutBundlesEndsInTheRetryBoxAndTheRetryGoesOn) {
    const auto table = Archive::OpenZipFile(sandbox::SandboxOptions::DefaultSite() / kBundleTable);
    const std::vector<uint8_t> bytes = table->Read(0);
    const std::string original(bytes.begin(), bytes.end());
    const auto zip = [](const std::string& name, const std::string& text) {
        const std::vector<uint8_t> packed = Archive::MakeZip({{name, {text.begin(), text.end()}}});
        return std::string(packed.begin(), packed.end());
    };
    const std::pair<const char*, std::string> broken[] = {
        {"no table", zip("Other.xml", original)},
        {"only the header",
         zip(table->Names()[0], std::regex_replace(original, std::regex(R"(<Data ID="[1-9][0-9]*"[^>]*/>)"), ""))},
    };
    SkipFirstStart(game);
    for (const auto& [kind, bundle] : broken) {
        SCOPED_TRACE(kind);
        Host().Override(kBundleTable, bundle);
        game.Start();
        EXPECT_CONTAINS(AwaitBox(5), InGameSystemMessageTable::GetPropertyFromLanguage("CDNDownloadRestart"));

        Host().Override(kBundleTable, zip(table->Names()[0], original));
        ui.Tap("MessageBoxUI/_okButton");
        EXPECT_TRUE(game.RunUntil([] { return Ui::IsShown("Obj_SelectLoginType"); }));
    }
}

TEST_F(Startup, TermsThatDeclineBothPushMessagesStoreBothRefusals) {
    game.Start();
    ui.Tap(ui.Wait("LocalTermsView/Btn_Agree"));
    EXPECT_TRUE(Ui::IsShown("LocalTermsView")) << "the terms and the privacy policy are required";
    const std::string request = InGameSystemMessageTable::GetPropertyFromLanguage("PleasePolicyAgree");
    EXPECT_EQ(Ui::Text("LocalTermsView/_remark"), request);
    EXPECT_FALSE(Settings::HasKey("Push_Agree"));
    ui.Tap("LocalTermsView/_toggle[0]");
    EXPECT_EQ(Ui::Text("LocalTermsView/_remark"), request);
    ui.Tap("LocalTermsView/_toggle[1]");
    EXPECT_EQ(Ui::Text("LocalTermsView/_remark"), "") << "the request goes once both are ticked";
    ui.Tap("LocalTermsView/Btn_Agree");
    ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("LocalTermsView"); }));
    game.RunFrames(3);
    EXPECT_EQ(Settings::GetInt("Push_Agree", -1), 0);
    EXPECT_EQ(Settings::GetInt("Push_NightAgree", -1), 0);
}

TEST_F(Startup, MaintenanceShowsItsTextAndOkQuits) {
    const std::string open = SampleConfiguration(game, game.GetSandbox().LoginPort());
    const size_t use = open.find("\"serveruse\": 1");
    ASSERT_NE(use, std::string::npos);
    OverrideConfiguration(std::string(open).replace(use, 14, "\"serveruse\": 0"));
    SkipFirstStart(game);

    game.Start();
    EXPECT_EQ(AwaitBox(5), "The servers are down for maintenance. Please come back later.\nOK");
    ui.Tap("MessageBoxUI/_okButton");
    EXPECT_FALSE(game.IsRunning());
    EXPECT_TRUE(TakeBundleRequests().empty());
}

TEST_F(Startup, TheMaintenanceTextIsTheGameLanguagesAndEnglishForAnyOther) {
    const std::string open = SampleConfiguration(game, game.GetSandbox().LoginPort());
    OverrideConfiguration(std::string(open).replace(open.find("\"serveruse\": 1"), 14, "\"serveruse\": 0"));
    SkipFirstStart(game);
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::Japanese, "メンテナンス中です。"},
        {SystemLanguage::Korean, "서버 점검 중입니다."},
        {SystemLanguage::Thai, "The servers are down for maintenance."},
    };
    const std::function<void()> firstStart = game.beforeScene;
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(static_cast<int>(language));
        game.beforeScene = [&, language = language] {
            firstStart();
            Settings::SetInt("ZORV_Lang", static_cast<int>(language));
        };
        game.Start();
        EXPECT_CONTAINS(AwaitBox(5), text);
    }
}

TEST_F(Startup, TheDevelopersDeviceIsLetThroughMaintenance) {
    const std::string open = SampleConfiguration(game, game.GetSandbox().LoginPort());
    OverrideConfiguration(std::string(open).replace(open.find("\"serveruse\": 1"), 14, "\"serveruse\": 0"));
    SkipFirstStart(game);
    game.beforeScene = [earlier = std::move(game.beforeScene)] {
        earlier();
        BuildSettings::Current().developerDeviceId = Device::UniqueId();
    };

    game.Start();
    EXPECT_TRUE(
        game.RunUntil([] { return Ui::IsShown("Obj_SelectLoginType") || Ui::IsShown("MessageBoxUI/_okButton"); }));
    EXPECT_TRUE(Ui::IsShown("Obj_SelectLoginType")) << Ui::Text("MessageBoxUI");
}

TEST_F(Startup, AnEmptyDeveloperIdLetsNoDeviceThroughMaintenance) {
    const std::string open = SampleConfiguration(game, game.GetSandbox().LoginPort());
    OverrideConfiguration(std::string(open).replace(open.find("\"serveruse\": 1"), 14, "\"serveruse\": 0"));
    SkipFirstStart(game);
    game.beforeScene = [earlier = std::move(game.beforeScene)] {
        earlier();
        Device::Override().id = "";
        BuildSettings::Current().developerDeviceId = "";
    };

    game.Start();
    EXPECT_EQ(AwaitBox(5), "The servers are down for maintenance. Please come back later.\nOK");
}

TEST_F(Startup, WithoutANetworkItAsksEachSecondAndGoesOnOnceThereIsOne) {
    SkipFirstStart(game);
    game.beforeScene = [earlier = std::move(game.beforeScene)] {
        earlier();
        Device::Override().reachable = false;
    };
    game.Start();
    const std::string notFound = "The server cannot be reached.\nPlease check your network connection.\nOK";
    EXPECT_EQ(AwaitBox(2), notFound);
    ui.Tap("MessageBoxUI/_okButton");
    EXPECT_TRUE(Ui::IsShown("ConnectUI"));
    EXPECT_EQ(AwaitBox(1.1), notFound) << "asked again a second later";

    Device::Override().reachable = true;
    EXPECT_TRUE(game.RunUntil([] { return Ui::IsShown("Obj_SelectLoginType"); }, 10));
    EXPECT_FALSE(Ui::IsShown("MessageBoxUI/_okButton"));
}

TEST_F(Startup, AConfigurationJustInsideTwentySecondsIsWaitedForAndTheInterfaceIsBuiltOnce) {
    SkipFirstStart(game);
    const std::string host = game.options.build.configHost;
    const TcpListener silent;
    game.options.build.configHost = fmt::format("http://127.0.0.1:{}/", silent.Port());
    game.Start();
    EXPECT_EQ(AwaitBox(19.7), "");
    BuildSettings::Current().configHost = host;
    LoadCDNConfigJSON::Instance->CDNLoad();
    EXPECT_TRUE(
        game.RunUntil([] { return Ui::IsShown("Obj_SelectLoginType") || Ui::IsShown("MessageBoxUI/_okButton"); }));
    EXPECT_TRUE(Ui::IsShown("Obj_SelectLoginType")) << Ui::Text("MessageBoxUI");

    // The interface, which outlives scene loads, is built once.
    Network::Instance->StartLoadUIScene();
    game.RunSeconds(1);
    EXPECT_TRUE(Ui::IsShown("Interface"));
    EXPECT_FALSE(Ui::IsShown("Interface#1"));
}

TEST_F(Startup, AConfigurationThatIsBrokenUnreachableOrSilentEndsInTheNetworkBoxAfterTwentySeconds) {
    OverrideConfiguration(R"({"notice": [{"serveruse": "one"}]})");
    SkipFirstStart(game);
    // It takes the connection and never answers.
    const TcpListener silent;
    const std::pair<const char*, std::string> hosts[] = {
        {"broken", game.options.build.configHost},
        // Nothing listens on port 1.
        {"unreachable", "http://127.0.0.1:1/"},
        {"silent", fmt::format("http://127.0.0.1:{}/", silent.Port())},
    };
    for (const auto& [kind, host] : hosts) {
        SCOPED_TRACE(kind);
        game.options.build.configHost = host;

        game.Start();
        EXPECT_EQ(AwaitBox(19.5), "");
        EXPECT_EQ(AwaitBox(1), "The server cannot be reached.\nPlease check your network connection.\nOK");
        EXPECT_EQ(TakeErrors("The configuration file is malformed"), kind == hosts[0].first ? 1 : 0);
        ui.Tap("MessageBoxUI/_okButton");
        EXPECT_FALSE(game.IsRunning());
    }
}

}  // namespace
}  // namespace vosk::test
