#include "benchmarks/OfflineInterface.h"
#include "benchmarks/Ratio.h"
#include "benchmarks/Town.h"
#include "foundation/tables/TableCatalog.h"
#include "foundation/tables/TableSet.h"
#include "quests/achievements/AchievementUI.h"
#include "quests/quest/QuestEnums.h"
#include "quests/quest/QuestTable.h"
#include "quests/steps/QuestProgressTable.h"
#include "quests/steps/QuestProgressUI.h"
#include "quests/window/QuestSlotUI.h"
#include "quests/window/QuestUI.h"
#include "tests/support/Ui.h"
#include "tests/support/game/GameHarness.h"
#include "tests/support/game/TableText.h"
#include "widgets/ScrollView.h"
#include "widgets/Toggle.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::bench {
namespace {

struct Interface : OfflineInterface {
    Interface() { MyCharacterInfo::Instance->_questInfo = {-1, kQuestState_GotReward, 0}; }

    static void Load(std::string_view table, const std::vector<std::string>& rows) {
        if (!TableCatalog::Load(TableSet::Client(), table, test::TableText(table, rows))) {
            throw std::runtime_error(fmt::format("the rows of {} were refused", table));
        }
    }
};

enum class List { kMissions, kAchievements };

/// Frames of the quest window's missions or achievements, with that many rows, scrolled a little every frame.
void ScrolledList(benchmark::State& state, List list, int rowCount) {
    Interface ui;
    std::vector<std::string> rows;
    MyCharacterInfo& me = *MyCharacterInfo::Instance;
    for (int i = 0; i < rowCount; ++i) {
        if (list == List::kMissions) {
            rows.push_back(
                fmt::format("ID='{}' Name='Mission {}' GroupID='1' MissionType='kMissionType_Daily' "
                            "Info='Defeat {} slimes' MissionClearType='kMissionClearType_MonsterKill' "
                            "Count='10' ActionTableID_1='1001' RewardItemTableID='10101' RewardItemCount='1'",
                            5000 + i, i, i));
            me._missionList.push_back({.tableID = 5000 + i, .actionCount = i % 20, .isGetReward = false});
        } else {
            rows.push_back(
                fmt::format("ID='{}' NextID='-1' GroupID='{}' Title='Stage {}' Info='Defeat {} slimes' "
                            "MissionClearType='kMissionClearType_MonsterKill' Count='10' "
                            "ActionTableID_1='1001' ItemTID_1='10101' ItemCount_1='1'",
                            5000 + i, 100 + i, i, i));
            me._achievementList.push_back({.tableID = 5000 + i, .groupID = 100 + i, .actionCount = i % 20});
        }
    }
    Interface::Load(list == List::kMissions ? "SubQuestTable" : "AchievementTable", rows);

    QuestUI::Instance->Show();
    ui.game.RunFrames(2);
    const char* tab = list == List::kMissions ? "Toggles_MainTab[1]" : "Toggles_MainTab[3]";
    QuestUI::Instance->Object().Find(tab)->Get<Toggle>()->SetValue(true);
    ui.game.RunFrames(3);
    const char* panel = list == List::kMissions ? "_questSubUI" : "_achievementUI";
    SceneObject& shown = *QuestUI::Instance->Object().Find(panel);
    // Every row is made and laid out in the list, whether it is in sight or not.
    const auto rowsShown = [&]() -> int {
        if (list == List::kAchievements) return static_cast<int>(AchievementUI::Instance->Rows().size());
        return static_cast<int>(std::ranges::count_if(
            shown.GetAllInChildren<QuestSlotUI>(), [](const QuestSlotUI* row) { return row->IsActiveInHierarchy(); }));
    };
    ScrollView& view = *shown.GetInChildren<ScrollView>();
    // A row is more than 40 units high.
    if (rowsShown() != rowCount || view.ContentExtent().y < 40.0f * static_cast<float>(rowCount)) {
        const std::string error =
            fmt::format("{} rows of {} are shown, {} units high", rowsShown(), rowCount, view.ContentExtent().y);
        state.SkipWithError(error.c_str());
    }
    int frame = 0;
    for (auto _ : state) {
        view.SetOffset({0, static_cast<float>(++frame % 50 * 6)});
        ui.game.RunFrames();
    }
}

constexpr int32_t kQuest = 9001, kStep = 90001;

/// The real client standing in the town against the sandbox, its main quest turned to one whose pointer step waits
/// for an element that never comes; or the same town idle. The step gives up after a second; it is started again,
/// with the timer paused, half-way there (the town's frames do not all take the same time), so that every timed frame
/// is one of waiting. The idle
/// frames pause the timer as often, so that both pay alike for the pauses.
void PointerWaiting(benchmark::State& state, bool isWaiting) {
    test::GameHarness game;
    EnterTown(game);
    game.RunSeconds(5);

    std::vector<QuestProgressTableData> steps(QuestProgressTable::TableList().begin(),
                                              QuestProgressTable::TableList().end());
    QuestProgressTableData& step = steps.emplace_back();
    step.ID = kStep;
    step.NextID = -1;
    step.ShapeType = kClickUI;
    step.TargetUI = "Btn_Nowhere";
    step.Msg = {"Tap here."};
    QuestProgressTable::SetDataList(std::move(steps));
    std::vector<QuestTableData> quests(QuestTable::TableList().begin(), QuestTable::TableList().end());
    QuestTableData& quest = quests.emplace_back();
    quest.ID = kQuest;
    quest.Name = "Waiting";
    quest.NextID = -1;
    quest.GroupID = 1;
    quest.ClearType = kMissionClearType_Progress;
    quest.ProgressTID = kStep;
    QuestTable::SetDataList(std::move(quests));
    MyCharacterInfo::Instance->_questInfo = {kQuest, kQuestState_Progress, 0};

    QuestProgressUI& player = *QuestProgressUI::Instance;
    const auto start = [&] {
        player.Hide();
        player.Open();
        game.RunFrames(3);
        if (!test::Ui::IsShown("QuestProgressUI/Obj_Click")) state.SkipWithError("the pointer is not shown");
    };
    // The frames of one wait, up to the one that gives up.
    start();
    int waitFrames = 0;
    for (; player.IsActive() && waitFrames < 1000; ++waitFrames) game.RunFrames();
    if (player.IsActive() || waitFrames < 2) state.SkipWithError("the pointer does not give up in time");
    if (isWaiting) start();
    // Frames run since the start.
    int frame = 0;
    for (auto _ : state) {
        if (frame == waitFrames / 2) {
            state.PauseTiming();
            if (isWaiting) start();
            state.ResumeTiming();
            frame = 0;
        }
        game.RunFrames();
        ++frame;
    }
    if (isWaiting && !player.IsActive()) state.SkipWithError("the pointer gave up while it was timed");
}

const Ratio kMissions("Frame of a scrolled list of 1,000 missions / of 100", With(ScrolledList, List::kMissions, 1000),
                      With(ScrolledList, List::kMissions, 100), AtMost(2));
const Ratio kAchievements("Frame of a scrolled list of 1,000 achievements / of 100",
                          With(ScrolledList, List::kAchievements, 1000), With(ScrolledList, List::kAchievements, 100),
                          AtMost(2));
const Ratio kPointer("Town frame with a quest pointer waiting for its element / an idle town frame",
                     With(PointerWaiting, true), With(PointerWaiting, false), AtMost(1.1));

}  // namespace
}  // namespace vosk::bench
