#include "benchmarks/OfflineInterface.h"
#include "benchmarks/Ratio.h"
#include "companions/data/CompanionTables.h"
#include "companions/follower/MagicDollCharacter.h"
#include "companions/window/MagicDollUI.h"
#include "engine/assets/Bundle.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"
#include "foundation/resources/ResourceManager.h"
#include "network/PacketManager.h"
#include "platform/Files.h"
#include "tests/support/game/Arena.h"
#include "tests/support/game/InterfaceTest.h"
#include "wire/CompanionMessages.h"
#include "world/actor/Character.h"

namespace vosk::bench {
namespace {

namespace arena = test::arena;

constexpr int kDollRows = 300;

/// The doll models, which the interface and the arena do not open.
void OpenDollBundle() {
    const Files::Path site = Files::ProgramFolder() / "../site/bundles/1.0.0";
    ResourceManager::Instance->AddBundle(
        {Bundle::OpenFile(site / "magicdoll_prefab.bundle"), ResourceManager::MagicDollPath()});
}

/// The interface with a doll table of 300 rows, each owned, and the doll window open or closed.
struct DollWindow : OfflineInterface {
    explicit DollWindow(bool open) {
        std::vector<MagicDollTableData> rows;
        std::vector<MagicDollInfo> stacks;
        for (int i = 0; i < kDollRows; ++i) {
            MagicDollTableData row;
            row.ID = 1000 + i;
            row.Name = "Doll " + std::to_string(i);
            row.Grade = 1 + i % 6;
            row.Icon = "Face_doll_slime";
            row.PrefabRes = "doll_slime";
            row.BuffID = 400001;
            row.UI_Scale = 150;
            row.UI_Y = -100;
            rows.push_back(row);
            stacks.push_back({._uid = i + 1, ._tableID = row.ID, ._itemCount = 1 + i % 3});
        }
        MagicDollTable::SetDataList(std::move(rows));
        OpenDollBundle();
        MagicDollUI& window = *MagicDollUI::Instance;
        window._list->SetUp(window);
        PacketManager::Instance->PushPacket(Encode(PacketHelper::S2C_MagicDollInven_Send, stacks, 0, 0, 0));
        if (open) window.Show();
        game.RunFrames(3);
    }
};

void DollWindowFrame(benchmark::State& state, bool open) {
    DollWindow interface(open);
    const bool hasModel = MagicDollUI::Instance->_info->Model() != nullptr;
    if (MagicDollUI::Instance->_list->Slots().size() != kDollRows || MagicDollUI::Instance->IsActive() != open ||
        hasModel != open) {
        state.SkipWithError("the doll window did not list the dolls");
        return;
    }
    const int64_t firstFrame = Time::FrameCount();
    for (auto _ : state) {
        interface.game.RunFrames();
        benchmark::DoNotOptimize(Graphics::PlanFrame());
    }
    if (Time::FrameCount() - firstFrame != state.iterations()) state.SkipWithError("a frame did not run");
}

const Ratio kOpenDollWindow("A frame with the doll window open and unchanged on 300 dolls / with it closed",
                            With(DollWindowFrame, true), With(DollWindowFrame, false), AtMost(1.1));

/// A frame of the real client with 100 players walking to and fro, each with its doll or none, up to the finished
/// draw lists.
void WalkingPlayers(benchmark::State& state, bool withDolls) {
    test::GameHarness game;
    test::StartInterface(game);
    arena::Open();
    OpenDollBundle();
    std::vector<Character*> players;
    for (int i = 0; i < 100; ++i) {
        const int x = 3 * (i % 10) - 15, z = 3 * (i / 10) - 15;
        Character& player = arena::AddPlayer(arena::MoveRecord(i + 1, "Walker" + std::to_string(i), x, z), i == 0);
        MagicDollCharacter* doll = withDolls ? player.CreateMagicDoll(1 + i % 6, false) : nullptr;
        if (withDolls && !doll) {
            state.SkipWithError("a doll was not made");
            return;
        }
        // The arena gives the world no walk grid, so the world finds no free cell beside the owner and sets the doll
        // down at the map's corner, from where it would walk across the map out of sight. On a map with its grid it
        // stands beside its owner; it is set down there as after a teleport.
        if (doll) doll->SetPosition(player._curPos + Vec3(1, 0, 0));
        players.push_back(&player);
    }
    int frame = 0;
    const auto runFrame = [&] {
        if (frame % 15 == 0) {
            for (size_t i = 0; i < players.size(); ++i) {
                const int step = (frame / 15 + static_cast<int>(i)) % 8 < 4 ? 1 : -1;
                players[i]->Move(players[i]->_curPos + Vec3(step, 0, 0));
            }
        }
        ++frame;
        game.RunFrames();
        benchmark::DoNotOptimize(Graphics::PlanFrame());
    };
    while (frame < 60) runFrame();
    for (auto _ : state) runFrame();
}

const Ratio kDollsFollowing("A frame of 100 walking players each with a doll / with none", With(WalkingPlayers, true),
                            With(WalkingPlayers, false), AtMost(1.5));

}  // namespace
}  // namespace vosk::bench
