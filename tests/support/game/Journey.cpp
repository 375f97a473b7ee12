/*
 * Plays the front end by taps and carries the client from a cold start to the title and on into
 * the world. Walk drives both trips: it repeats a step function, lets frames pass, and gives up
 * through Stuck. A step looks at what the screen shows now and answers just that, so a trip can
 * begin wherever the client stands. The other helpers serve tests that are already in the world,
 * or prepare the settings and the bundle cache before a start.
 */
#include "tests/support/game/Journey.h"

#include <gtest/gtest.h>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleDownload.h"
#include "foundation/resources/BundleTable.h"
#include "foundation/tables/TableCatalog.h"
#include "network/ConnectUI.h"
#include "platform/LocalPlatformSdk.h"
#include "platform/Settings.h"
#include "sandbox/Sandbox.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/loading/LoadingUI.h"
#include "ui/notices/WaitUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "world/actor/Character.h"
#include "world/actor/NPCTable.h"
#include "world/manager/WorldManager.h"

namespace vosk::test {

namespace {

// Counted in turns of Walk, 1800 of them: a step may run more time within one turn, as Create does
// with its half second.
constexpr int kPatienceFrames = 60 * 30;

// Instance is tested first, because a screen that does not exist has none to ask.
template <class T>
bool IsShown() {
    return T::Instance && T::Instance->IsActiveInHierarchy();
}

bool IsBusy() { return IsShown<WaitUI>() || IsShown<ConnectUI>() || IsShown<LoadingUI>(); }

// The HUD state counts as arrival only once no loading screen shows.
bool IsInWorld() {
    return TopInfoUI::Instance && TopInfoUI::Instance->CurrentStaet() == TopInfoUI::kMainUI && !IsShown<LoadingUI>();
}

// The text of an open message box is preferred to the tree of the whole screen, since it is
// likelier to hold the reason.
[[noreturn]] void Stuck(std::string_view goal) {
    for (const char* box : {"MessageBoxUI", "PopupMessageNormal"}) {
        if (Ui::IsShown(box)) throw std::runtime_error(fmt::format("{} was not reached: {}", goal, Ui::Text(box)));
    }
    throw std::runtime_error(fmt::format("{} was not reached; the screen shows\n{}", goal, Ui::Tree()));
}

/// The login queue moves by itself, however long it is.
bool IsQueued() { return Ui::IsShown("LoginWaitCountUI"); }

/// Repeats `step`, and a frame, until the goal is reached. Time in the login queue is not counted.
void Walk(GameHarness& game, std::string_view goal, bool (*isReached)(), const std::function<void()>& step) {
    for (int frames = 0; !isReached(); ++frames) {
        // Set back on each queued turn, so a queue of any length leaves almost the full patience
        // for what follows it.
        if (IsQueued()) frames = 0;
        if (frames == kPatienceFrames) Stuck(goal);
        step();
        game.RunFrames();
    }
}

// Makes at most one tap per call; the next call looks at the screen anew. With none of the three
// showing it does nothing, and Walk lets time pass.
void StepTowardsTitle(Ui& ui) {
    if (Ui::IsShown("LocalTermsView")) return ui.Tap("LocalTermsView/Btn_AgreeAll");
    if (Ui::IsShown("MessageBoxUI/Obj_Download")) return ui.Tap("MessageBoxUI/_okButton");
    if (Ui::IsShown("Obj_SelectLoginType")) ui.Tap("Btn_Guest");
}

void Create(GameHarness& game, const NewCharacter& character) {
    game.RunSeconds(0.5);
    // Classes count from 1 and the toggles from 0: an archer, class 2, is
    // Toggle_CharacterClass[1].
    game.ui.Tap(fmt::format("Toggle_CharacterClass[{}]", character.classID - 1));
    game.ui.Tap("Btn_Create");
    game.ui.Type("Input_TypeD", character.nickname);
    game.ui.Tap("Btn_TypeD_Confirm");
    game.ui.Tap("Btn_TypeB_Confirm");
}

/// The wanted name, and then the same with a number, while the server says each is taken.
void TakeAnotherName(NewCharacter& character, int& tries) {
    constexpr size_t kRoomForNumber = 6;
    // Trailing digits are dropped after the cut, so that numbers replace each other: Aldric
    // becomes Aldric2 and then Aldric3, and Bo becomes Bo2 and then Bo3, not Bo23.
    std::string base = character.nickname.substr(0, kRoomForNumber);
    while (!base.empty() && std::isdigit(static_cast<unsigned char>(base.back()))) base.pop_back();
    character.nickname = base + std::to_string(++tries + 1);
}

// While something loads or the queue shows, no tap is made. The pop-up is looked for before the
// screens, so it is answered even when one of them shows as well.
void StepTowardsWorld(GameHarness& game, NewCharacter& character, int& tries) {
    if (IsBusy() || IsQueued()) return;
    if (Ui::IsShown("PopupMessageNormal")) {
        // Read before the tap below, which may take the pop-up and its text away.
        const bool isTaken =
            Ui::Text("PopupMessageNormal").find(GetText("kCreateCharacter_AlreadyMakeNickName")) != std::string::npos;
        // The pop-ups on the way are the news of the creation, and that the name is taken.
        if (!IsShown<CharacterSelectUI>() && !isTaken) Stuck("The world");
        game.ui.Tap("Btn_TypeA_Confirm");
        if (isTaken) TakeAnotherName(character, tries);
    } else if (IsShown<ServerSelectUI>()) {
        game.ui.Tap("Btn_Start");
    } else if (Ui::IsShown("CreateCharacterUI")) {
        Create(game, character);
    } else if (Ui::IsShown("Button_ConnectGameServer") && !CharacterSelectUI::Instance->IsBlocking()) {
        game.ui.Tap("Button_ConnectGameServer");
    }
}

/// Links the sample game's bundles into the cache, and stores their versions.
void FillBundleCache() {
    namespace fs = std::filesystem;
    const fs::path site = sandbox::SandboxOptions::DefaultSite() / "bundles" / BuildSettings().version;
    const auto text = Bundle::OpenFile(site / "androidbundletable.bundle")->Load<TextAsset>("AndroidBundleTable");
    TableSet tables;
    TableCatalog::Load(tables, "BundleTable", text->Text());
    const auto rows = tables.Get<BundleProperty>().Rows();
    // The first row gives the version of the content as a whole and the rows after it single
    // bundles, so the table needs at least one row.
    Settings::SetInt("BundleVersion", rows.front().Version);
    for (const BundleProperty& row : rows.subspan(1)) {
        const fs::path cached =
            BundleCache::Folder() / AssetKey(row.BundleFileName) / fmt::format("{}.bundle", row.Version);
        fs::create_directories(cached.parent_path());
        // The target is absolute because a relative one would be resolved from the link's own
        // folder. An entry that exists is kept, as creating it again would throw.
        if (!fs::exists(cached)) fs::create_symlink(fs::absolute(site / (row.BundleFileName + ".bundle")), cached);
        Settings::SetInt("BundleVersion_" + row.BundleFileName, row.Version);
    }
}

}  // namespace

// The server screen alone does not suffice: a login type must be set, and no wait, connection or
// loading screen may show.
bool IsAtTitle() {
    return IsShown<ServerSelectUI>() && ServerSelectUI::Instance->LoginType() != kLoginType_None && !IsBusy();
}

void SkipFirstStart(GameHarness& game) {
    // The earlier hook moves into the capture before the new one is assigned. It runs last, so
    // that what a test sets there wins over these values.
    game.beforeScene = [earlier = std::move(game.beforeScene)] {
        Settings::SetInt(LocalPlatformSdk::kTermsSetting, 1);
        FillBundleCache();
        if (earlier) earlier();
    };
}

Character* TapNpc(int32_t npcID) {
    const auto& actors = WorldManager::Instance->_characterList;
    // Empty entries and actors without NPC data are passed over; of several with this id the first
    // in the list is taken.
    const auto npc = std::ranges::find_if(actors, [npcID](const Ref<Character>& actor) {
        return actor && actor->_npcTableData && actor->_npcTableData->ID == npcID;
    });
    if (npc == actors.end()) return nullptr;
    Character* const found = *npc;
    WorldManager::Instance->NpcButtonClickEvent(found);
    return found;
}

std::string TakeToasts(GameHarness& game, double seconds) {
    // Read before time runs, since the toast is gone afterwards. Without a text no time passes.
    const std::string text = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
    if (!text.empty()) game.RunSeconds(seconds);
    return text;
}

std::vector<CPacket> TakeRequests(std::vector<CPacket>& heard, PacketType type, std::optional<size_t> bodySize) {
    std::vector<CPacket> found, others;
    // The list is emptied here and gets the packets of other types back in their old order, for a
    // later call to take. A wrong size is reported, but the packet is still returned.
    for (CPacket& packet : std::exchange(heard, {})) {
        if (packet.getType() != type) {
            others.push_back(std::move(packet));
            continue;
        }
        if (bodySize) {
            EXPECT_EQ(packet.getSize(), CPacket::_headerSize + *bodySize) << static_cast<int>(type);
        }
        found.push_back(std::move(packet));
    }
    heard = std::move(others);
    return found;
}

void PutQuestsAside(GameHarness& game) {
    // A dialogue can need several taps, so the screen is looked at again after each. Ten taps are
    // the limit, and reaching it raises no error.
    for (int step = 0; step < 10; ++step) {
        if (Ui::IsShown("QuestProgressUI/Btn_Skip")) {
            game.ui.Tap("QuestProgressUI/Btn_Skip");
        } else if (Ui::IsShown("QuestProgressUI/Btn_Dialogue")) {
            game.ui.Tap("QuestProgressUI/Btn_Dialogue");
        } else if (Ui::IsShown("QuestAcceptUI/Btn_Refuse")) {
            game.ui.Tap("QuestAcceptUI/Btn_Refuse");
        } else {
            return;
        }
        game.RunSeconds(0.3);
    }
}

void ReachTitle(GameHarness& game) {
    // The sandbox comes up before the client that connects to it; a client that already runs is
    // left as it is.
    if (!game.IsRunning()) {
        if (game.options.build.configHost.empty()) game.StartSandbox();
        game.Start();
    }
    Walk(game, "The title", IsAtTitle, [&] { StepTowardsTitle(game.ui); });
}

void EnterWorld(GameHarness& game, const NewCharacter& character, const std::function<void()>& serve) {
    // Standing at the server selection is not past the title: ReachTitle then makes sure of the
    // sign-in, and returns at once if that is done.
    const bool isPastTitle = TopInfoUI::Instance && TopInfoUI::Instance->CurrentStaet() > TopInfoUI::kServerSelectUI;
    if (!isPastTitle) ReachTitle(game);
    // A copy, because a taken nickname is replaced along the way.
    NewCharacter wanted = character;
    int tries = 0;
    Walk(game, "The world", IsInWorld, [&] {
        if (serve) serve();
        // Asked again because serve may just have brought the client into the world, where no
        // front end tap belongs.
        if (!IsInWorld()) StepTowardsWorld(game, wanted, tries);
    });
}

}  // namespace vosk::test
