/*
 * Breaks connections and downloads at chosen moments and checks that the client ends in the right
 * box and can go on from there. The login steps run against a scripted server that answers only
 * what a test tells it to, while whole sessions and downloads run against the sandbox. A test
 * brings the client to the moment in question, causes the failure, waits for the box and then
 * plays on into the world or to the title, because a client that shows the box but cannot start
 * again has failed too.
 */
#include "combat/auto/AutoManager.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleDownload.h"
#include "engine/text/Utf.h"
#include "foundation/config/LoadCDNConfigJSON.h"
#include "foundation/resources/BundleTable.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/tables/InGameMessageTable.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "foundation/tables/TableCatalog.h"
#include "network/ConnectUI.h"
#include "platform/BuildSettings.h"
#include "platform/Tcp.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Session.h"
#include "tests/support/game/GameTest.h"
#include "ui/shell/TopInfoUI.h"
#include "wire/Catalogue.h"
#include "wire/ConnectionMessages.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using enum PacketType;

/// Longer than the wait queue gives a request before it gives up.
constexpr double kPatience = 65;

// The instance is tested first because the bar need not exist yet, as on the way in.
bool IsInWorld() { return TopInfoUI::Instance && TopInfoUI::Instance->CurrentStaet() == TopInfoUI::kMainUI; }

/// Runs until the general pop-up shows `text`.
bool AwaitPopup(GameHarness& game, const std::string& text, double seconds) {
    // The text may be just a part of what the pop-up says. The result is false if the time runs
    // out first.
    return game.RunUntil(
        [&] {
            return Ui::IsShown("PopupMessageNormal") && Ui::Text("PopupMessageNormal").find(text) != std::string::npos;
        },
        seconds);
}

std::string DisconnectionText() { return InGameMessageTable::GetText("Msg_DisconnectServerGotoSelectServer"); }

/// The servers fail at one step of the way into the world; the client must end in the disconnection box, and the
/// next login must work.
class ConnectionFault : public ScriptedGameTest {
protected:
    /// Runs until the server has a request of this type, and takes it without an answer.
    CPacket AwaitRequest(PacketType type) {
        // Takes the waiting requests batch by batch until one has the wanted type. The others are
        // taken too and get no answer; their names are kept for the error. Each caller thus
        // decides by its own pushes how far the client gets.
        std::optional<CPacket> found;
        std::string seen;
        const bool isSent = game.RunUntil([&] {
            for (CPacket& request : server.TakePending()) {
                seen += " " + MessageName(request.getType());
                if (request.getType() == type) found = std::move(request);
            }
            return found.has_value();
        });
        // The function returns a value, so a fatal assertion cannot be used here; the exception
        // ends the test as a failure instead.
        if (!isSent) throw std::runtime_error("the client did not send " + MessageName(type) + " but" + seen);
        return *found;
    }

    // With `cut` the server drops the connection; without it the request simply stays unanswered
    // and the client has to give up by itself. Both must lead to the same box.
    void Fail(bool cut) {
        if (cut) server.Disconnect();
        ASSERT_TRUE(AwaitPopup(game, DisconnectionText(), kPatience)) << Ui::Tree();
        ui.Tap("Btn_TypeA_Confirm");
        // Requests left over from the failed attempt must not be taken for those of the new login.
        server.ClearPending();
        EnterWorld();
        EXPECT_TRUE(IsInWorld());
    }
};

// `reach` returns with one request of the client taken and unanswered, which is the moment at
// which the step fails.
struct Step {
    const char* name;
    std::function<void()> reach;
};

TEST_F(ConnectionFault, EachStepCutOrSilentEndsInTheBoxAndTheNextLoginWorks) {
    const Step steps[] = {
        {"the login reply with the character list",
         [this] {
             ReachTitle();
             ui.Tap("Btn_Start");
             AwaitRequest(protocol_C2S_Connect_LoginServer_Send);
         }},
        {"the login queue",
         [this] {
             ReachTitle();
             ui.Tap("Btn_Start");
             const CPacket login = AwaitRequest(protocol_C2S_Connect_LoginServer_Send);
             // The reply carries the sequence number of the request that it answers. The client's
             // next request then shows that it has entered the queue.
             server.Push(Encode(S2C_Connect_LoginWait_Send, 40), login.GetSequenceNumber());
             AwaitRequest(protocol_C2S_Connect_LoginWait_Send);
         }},
        {"a character's creation",
         [this] {
             // With an empty character list the client leads to the creation screen.
             LogIn({}, 3);
             game.RunSeconds(0.5);
             ui.Tap("Toggle_CharacterClass[0]");
             ui.Tap("Btn_Create");
             ui.Type("Input_TypeD", "Brannoc");
             ui.Tap("Btn_TypeD_Confirm");
             ui.Tap("Btn_TypeB_Confirm");
             AwaitRequest(protocol_C2S_CreateCharacter_Send);
         }},
        {"the game server",
         [this] {
             LogIn({ListEntry()});
             ui.Tap(ui.Wait("Button_ConnectGameServer"));
             AwaitRequest(protocol_C2S_Connect_GameServer_Send);
         }},
        {"the entry into the world",
         [this] {
             LogIn({ListEntry()});
             ui.Tap(ui.Wait("Button_ConnectGameServer"));
             const CPacket connect = AwaitRequest(protocol_C2S_Connect_GameServer_Send);
             // The connection itself is answered here, so the failure falls on the request for the
             // inventory that follows.
             server.Push(Encode(S2C_Connect_GameServer_Send, 0, 0), connect.GetSequenceNumber());
             AwaitRequest(protocol_C2S_ItemInven_Send);
         }},
    };
    for (const Step& step : steps) {
        for (const bool cut : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", cut ? "cut at" : "silent at", step.name));
            // The round before ended in the world; each step starts again from a stopped game.
            if (game.IsRunning()) game.Stop();
            step.reach();
            Fail(cut);
            // A fatal failure inside Fail leaves only that function, so the loop has to stop by
            // itself.
            if (HasFatalFailure()) return;
        }
    }
}

/// The sandbox, which plays whole sessions.
class SessionFault : public SandboxGameTest {
protected:
    void Close(sandbox::Stage stage) {
        for (sandbox::Session* session : game.GetSandbox().Sessions(stage)) session->Close();
    }
    bool HasSession(sandbox::Stage stage) { return !game.GetSandbox().Sessions(stage).empty(); }
};

TEST_F(SessionFault, TheChatAloneComesBackAndACutInAFightEndsInTheBoxBeforeTheNextLogin) {
    EnterWorld();
    sandbox::Director director(game.GetSandbox());
    // Map 2 is a field with monsters, which the automatic fight below needs.
    director.MoveTo(2, {48, 16});
    game.RunSeconds(3);
    PutQuestsAside();

    ASSERT_TRUE(HasSession(sandbox::Stage::kChat));
    Close(sandbox::Stage::kChat);
    game.RunFrames();
    // The old session must be gone first, or the wait for a new one would be met by the old one at
    // once.
    ASSERT_FALSE(HasSession(sandbox::Stage::kChat));
    EXPECT_TRUE(game.RunUntil([&] { return HasSession(sandbox::Stage::kChat); }, 15));
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal"));
    EXPECT_TRUE(IsInWorld());

    ui.Tap("VirtualPadUI/Toggle_Auto");
    // A kill shows that the fight is really under way when the connection is cut.
    ASSERT_TRUE(game.RunUntil([&] { return director.GetTotals().kills > 0; }, 120));
    ASSERT_TRUE(AutoManager::Instance->IsAuto());
    Close(sandbox::Stage::kGame);
    ASSERT_TRUE(AwaitPopup(game, DisconnectionText(), 30));
    // The automatic fight must be off by the time the box shows, so that it does not run on behind
    // it.
    EXPECT_FALSE(AutoManager::Instance->IsAuto());
    ui.Tap("Btn_TypeA_Confirm");
    EnterWorld();
    EXPECT_TRUE(IsInWorld());
}

TEST_F(SessionFault, ALoginFromAnotherDeviceEndsTheGameAndTheNextStartPlays) {
    EnterWorld();
    for (sandbox::Session* session : game.GetSandbox().Sessions(sandbox::Stage::kGame)) {
        session->Send(S2C_LoginOtherDevice_Send);
    }
    ASSERT_TRUE(AwaitPopup(game, InGameMessageTable::GetText("PopUpMessage_Connect_AnotherDeviceConnect"), 5));
    // As long as the test above gives the chat to come back, so a chat that reconnected would be
    // seen here.
    game.RunSeconds(15);
    EXPECT_FALSE(HasSession(sandbox::Stage::kGame));
    EXPECT_FALSE(HasSession(sandbox::Stage::kChat)) << "the chat must not come back";
    ui.Tap("Btn_TypeA_Confirm");
    // Confirming this box ends the game itself, unlike the disconnection box, so the next entry is
    // a fresh start.
    EXPECT_FALSE(game.IsRunning());

    EnterWorld();
    EXPECT_TRUE(IsInWorld());
}

TEST(DownloadFault, AFullDiskEndsInTheRetryBoxAndTheRetryAfterwardsCompletes) {
    namespace fs = std::filesystem;
    GameHarness game;
    game.StartSandbox();
    // The disk fills up during the second bundle.
    const fs::path site = sandbox::SandboxOptions::DefaultSite() / "bundles" / BuildSettings().version;
    // The table is read straight from the site, because the name and version of the bundle to
    // spoil are needed before the game has loaded anything.
    const auto text = Bundle::OpenFile(site / "androidbundletable.bundle")->Load<TextAsset>("AndroidBundleTable");
    TableSet tables;
    TableCatalog::Load(tables, "BundleTable", text->Text());
    const auto rows = tables.Get<BundleProperty>().Rows();
    // The row at index 2 is used below, so there must be at least three.
    ASSERT_GT(rows.size(), 2u);
    const BundleProperty& full = rows[2];
    fs::path partFile;
    // Runs during the start. It fills in `partFile`, which the end of the test needs to remove the
    // link again.
    game.beforeScene = [&] {
        partFile =
            BundleCache::Folder() / AssetKey(full.BundleFileName) / fmt::format("{}.download.part", full.Version);
        fs::create_directories(partFile.parent_path());
        // The partial download is written through this link, and each write to /dev/full fails for
        // want of space, so no real disk has to be filled.
        fs::create_symlink("/dev/full", partFile);
    };
    game.Start();
    game.ui.Tap(game.ui.Wait("LocalTermsView/Btn_AgreeAll"));
    game.ui.Wait("MessageBoxUI/Obj_Download");
    game.ui.Tap("MessageBoxUI/_okButton");
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("MessageBoxUI/_okButton"); }));
    EXPECT_NE(Ui::Text("MessageBoxUI").find(InGameSystemMessageTable::GetPropertyFromLanguage("CDNDownloadRestart")),
              std::string::npos)
        << Ui::Text("MessageBoxUI");

    // Room is made, and the retry goes on.
    fs::remove(partFile);
    game.ui.Tap("MessageBoxUI/_okButton");
    EnterWorld(game);
    EXPECT_TRUE(IsInWorld());
}

TEST(DownloadFault, ASilentBundleHostEndsInTheRetryBoxAndTheNextStartDownloads) {
    GameHarness game;
    game.StartSandbox();
    // The system takes connections on this port, but nothing ever replies. The client gets no
    // error and has to end the wait by itself, hence the long limit of 60 seconds further down.
    const TcpListener silent;
    const std::string configuration = SampleConfiguration(game, game.GetSandbox().LoginPort());
    const std::string bundles = game.GetSandbox().Url() + "bundles/";
    // Only the address of the bundles changes; the configuration itself still arrives, so the
    // failure falls on the first download from that host.
    game.GetSandbox().GetHost().Override(
        kConfigurationPath,
        Replace(configuration, bundles, fmt::format("http://127.0.0.1:{}/bundles/", silent.Port())));
    game.Start();
    game.ui.Tap(game.ui.Wait("LocalTermsView/Btn_AgreeAll"));
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("MessageBoxUI/_okButton"); }, 60));
    EXPECT_NE(Ui::Text("MessageBoxUI").find(InGameSystemMessageTable::GetPropertyFromLanguage("CDNDownloadRestart")),
              std::string::npos)
        << Ui::Text("MessageBoxUI");

    game.GetSandbox().GetHost().Override(kConfigurationPath, configuration);
    game.Start();
    EnterWorld(game);
    EXPECT_TRUE(IsInWorld());
}

TEST(DownloadFault, AFailedInterfaceSceneDownloadEndsInTheRetryBoxAndTheRetryReachesTheTitle) {
    GameHarness game;
    game.StartSandbox();
    SkipFirstStart(game);
    game.Start();
    // While the last bundle is opened, the interface scene's bundle leaves the cache and its host goes away.
    ASSERT_TRUE(game.RunUntil([] {
        const DownloadState state = ResourceManager::Instance->GetDownloadState();
        // True while the last bundle is in work: with 5 bundles, once 4 are finished.
        return state.isRunning && state.finished + 1 == state.count;
    }));
    // Without its cached copy the scene has to be downloaded, and the address set next has no
    // server behind it.
    std::filesystem::remove_all(BundleCache::Folder() / "uiscene");
    ResourceManager::Instance->SetBundleAddress("http://127.0.0.1:1/");
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("MessageBoxUI/_okButton"); }));
    EXPECT_NE(Ui::Text("MessageBoxUI").find(InGameSystemMessageTable::GetPropertyFromLanguage("CDNDownloadRestart")),
              std::string::npos)
        << Ui::Text("MessageBoxUI");

    // The address must be right again before the tap, since the retry downloads from it.
    ResourceManager::Instance->SetBundleAddress(LoadCDNConfigJSON::Instance->GetData()->bundleAosUrl);
    game.ui.Tap("MessageBoxUI/_okButton");
    ReachTitle(game);
}

TEST(Download, EachBundleStartsAsTheLastEndsAndTheProgressScreenStandsAlone) {
    GameHarness game;
    game.StartSandbox();
    SkipFirstStart(game);
    game.Start();
    ASSERT_TRUE(game.RunUntil([] { return ResourceManager::Instance->GetDownloadState().isRunning; }));
    // From the table on, the bundles' screen shows the wait: the connecting spinner is gone.
    EXPECT_FALSE(ConnectUI::Instance->IsActive());
    int last = 0;
    const auto state = [] { return ResourceManager::Instance->GetDownloadState(); };
    // Looks at the state after each step and checks it whenever the count of finished bundles has
    // moved: the next one must be running already. The loop ends when only the last is left, as no
    // other follows it.
    while (state().finished + 1 < state().count) {
        game.RunFrames();
        if (state().finished == last) continue;
        EXPECT_TRUE(state().isRunning) << "bundle " << state().finished + 1 << " waited a frame";
        last = state().finished;
    }
    // Guards against a loop that ended without seeing bundles change: at least three must have
    // finished under its eyes.
    EXPECT_GT(last, 2);
}

}  // namespace
}  // namespace vosk::test
