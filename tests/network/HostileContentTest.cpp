// A content host that answers the first bundle with hostile bytes: each ends in the download's retry box, with
// nothing of it in the cache, and the retry against a sound host reaches the world.

#include "engine/assets/BundleDownload.h"
#include "engine/text/Utf.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "platform/BuildSettings.h"
#include "platform/KeyCode.h"
#include "platform/Settings.h"
#include "sandbox/Sandbox.h"
#include "tests/support/TestBundle.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/Journey.h"
#include "tests/support/game/ScriptedContentHost.h"
#include "ui/shell/TopInfoUI.h"

namespace vosk::test {
namespace {

namespace fs = std::filesystem;

/// The first bundle of the sample game's table.
constexpr const char* kBundle = "zonedata";

std::string AsText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

/// A small zip whose entries each claim `claimed` bytes in its directory, as a bomb's entries do.
std::string Claiming(int entries, uint32_t claimed) {
    TextFiles files;
    for (int i = 0; i < entries; ++i) files[fmt::format("MC_{}.bytes", i)] = "x";
    std::vector<uint8_t> zip = ZipOf(files);
    constexpr uint8_t kDirectoryEntry[] = {'P', 'K', 1, 2};
    // The uncompressed size stands 24 bytes into each directory entry.
    for (auto at = zip.begin();
         (at = std::search(at, zip.end(), std::begin(kDirectoryEntry), std::end(kDirectoryEntry))) != zip.end(); ++at) {
        std::memcpy(&at[24], &claimed, sizeof claimed);
    }
    return AsText(zip);
}

class HostilePeerContent : public testing::Test {
protected:
    HostilePeerContent() {
        // The host answers in the client's own frames.
        pumped = &host;
        game.registry.AddStep(FramePhase::kInput, [] { pumped->Pump(); });
        game.StartSandbox();
        const std::string configuration = SampleConfiguration(game, game.GetSandbox().LoginPort());
        game.GetSandbox().GetHost().Override(
            kConfigurationPath, Replace(configuration, game.GetSandbox().Url() + "bundles/", host.Url() + "bundles/"));
        // Every bundle but the first is cached already, so that the first is the one transfer.
        game.beforeScene = [] {
            fs::remove_all(BundleCache::Folder() / kBundle);
            Settings::Delete(fmt::format("BundleVersion_{}", kBundle));
            Settings::Delete("BundleVersion");
        };
        SkipFirstStart(game);
    }

    /// A partial transfer may stay to be resumed, but no bundle.
    static bool IsCached() {
        return std::ranges::any_of(Archive::OpenFolder(BundleCache::Folder() / kBundle)->Names(),
                                   [](const std::string& name) { return name.ends_with(".bundle"); });
    }

    std::string Path() const { return fmt::format("bundles/{}/{}.bundle", BuildSettings().version, kBundle); }

    bool RetryBoxShows() {
        return Ui::IsShown("MessageBoxUI/_okButton") &&
               Ui::Text("MessageBoxUI").find(InGameSystemMessageTable::GetPropertyFromLanguage("CDNDownloadRestart")) !=
                   std::string::npos;
    }

    /// Starts, agrees to the download, and runs until the retry box shows.
    void FailTheDownload(double seconds = 60) {
        game.Start();
        game.ui.Wait("MessageBoxUI/Obj_Download");
        game.ui.Tap("MessageBoxUI/_okButton");
        ASSERT_TRUE(game.RunUntil([&] { return RetryBoxShows(); }, seconds)) << Ui::Tree();
    }

    /// The client is up, the back key leaves the box in place, nothing entered the cache, and the retry works.
    void RetryAgainstASoundHost() {
        ASSERT_TRUE(game.IsRunning());
        game.ui.Key(KeyCode::Escape);
        EXPECT_TRUE(game.IsRunning());
        EXPECT_TRUE(RetryBoxShows());
        EXPECT_FALSE(IsCached());
        host.Heal(Path());
        game.ui.Tap("MessageBoxUI/_okButton");
        EnterWorld(game);
        EXPECT_EQ(TopInfoUI::Instance->CurrentStaet(), TopInfoUI::kMainUI);
    }

    static inline ScriptedContentHost* pumped = nullptr;
    ScriptedContentHost host{sandbox::SandboxOptions::DefaultSite()};
    GameHarness game;
};

TEST_F(HostilePeerContent, AnEndlessBodyStopsOnceItPassesTheBundlesSize) {
    host.Answer(Path(), ScriptedContentHost::Endless{});
    FailTheDownload();
    SavePicture("EndlessBundleRetry");
    EXPECT_LT(host.BytesSent(), 4u << 20);
    RetryAgainstASoundHost();
}

TEST_F(HostilePeerContent, ADripGivesUpWithinTwiceTheStallTime) {
    host.Answer(Path(), ScriptedContentHost::Drip{5});
    FailTheDownload(65);
    RetryAgainstASoundHost();
}

// Thousands of megabytes of zeros in far more bytes than the table gives the bundle.
TEST_F(HostilePeerContent, AZipBombLargerThanTheBundleIsRefusedBeforeTheCache) {
    std::string zeros(64u << 20, '\0');
    host.Answer(Path(), {AsText(ZipOf({{"MC_1.bytes", zeros}, {"MC_2.bytes", zeros}}))});
    FailTheDownload();
    RetryAgainstASoundHost();
}

TEST_F(HostilePeerContent, DamagedAndEscapingBundlesAreRefused) {
    const std::string sound = Files::Read(sandbox::SandboxOptions::DefaultSite() / Path()).value();
    const std::pair<const char*, std::string> cases[] = {
        {"an entry that climbs out", AsText(ZipOf({{"../outside.bytes", "x"}}))},
        {"an absolute entry", AsText(ZipOf({{"/tmp/outside.bytes", "x"}}))},
        {"a truncated bundle", sound.substr(0, sound.size() / 2)},
        {"garbage", std::string(sound.size(), 'x')},
        {"an entry that claims more than any entry may", Claiming(1, (256u << 20) + 1)},
        {"entries that claim more than a bundle may", Claiming(9, 255u << 20)},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        host.Answer(Path(), {body});
        FailTheDownload();
        ASSERT_TRUE(game.IsRunning());
        EXPECT_FALSE(fs::exists("/tmp/outside.bytes"));
        EXPECT_FALSE(fs::exists(BundleCache::Folder() / "outside.bytes"));
        EXPECT_FALSE(IsCached());
        if (name != std::string_view(std::end(cases)[-1].first)) game.Stop();
    }
    RetryAgainstASoundHost();
}

TEST_F(HostilePeerContent, ARedirectLoopEndsInTheRetryBox) {
    host.Answer(Path(), ScriptedContentHost::RedirectLoop{});
    FailTheDownload();
    RetryAgainstASoundHost();
}

}  // namespace
}  // namespace vosk::test
