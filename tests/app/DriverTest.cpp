/*
 * Sends text commands to a small form through the test driver and checks both the replies and what
 * happens to the widgets. The fixture starts the game, builds the form and counts the button's
 * clicks, so each test begins with a laid-out form and a count of 0. Replies begin with `ok` or
 * `error`, which makes whole lines comparable.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/scene/Layouts.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SystemUtil.h"
#include "platform/Input.h"
#include "tests/support/game/Driver.h"
#include "tests/support/game/GameHarness.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace vosk {
namespace {

struct DrivenForm : testing::Test {
    DrivenForm() {
        game.firstScene = "";
        game.Start();
        SceneObject::Create("Resources").Add<ResourceManager>();
        SceneObject& canvas = Layouts::LoadText(R"(<Canvas><Column name="Form" gap="20">
            <Input name="Field"/>
            <Button name="Go" label="Caption"><Sprite name="Icon" size="20" alpha="0.5"/><Sprite name="Selected" size="20"/></Button>
            <Widget name="Pad" class="HitBox ClickSound" size="80" audioClip="ClickSound" trigger="press"/>
        </Column></Canvas>)");
        button = canvas.GetInChildren<Button>();
        button->onClick.Add([this] { ++clicks; });
        // One frame is run before any test asks where a widget is or taps it.
        game.RunFrames(1);
    }

    std::string Drive(std::string_view line) { return test::Drive(game, line).text; }
    // A playing sound is an object of that name below the sound manager, and it disappears when
    // the sound is over.
    static bool Sounds(std::string_view name) { return SoundManager::Instance->Object().Find(name); }

    test::GameHarness game;
    Ref<Button> button;
    int clicks = 0;
};

TEST_F(DrivenForm, CommandsReachTheWidgets) {
    // The double space has to survive: only the name is split off, and the rest of the line is
    // typed as it stands. Backspace then turns `words` into `word`.
    EXPECT_EQ(Drive("type Form/Field two  words"), "ok");
    EXPECT_EQ(Drive("key backspace"), "ok");
    EXPECT_EQ(Drive("text Field"), "ok two  word");
    EXPECT_EQ(Drive("tap Go"), "ok");
    // The same button is tapped once by name and once by coordinates, which gives the two clicks
    // expected below.
    const Vec2 point = test::Ui::PointOf("Go");
    EXPECT_EQ(Drive(fmt::format("  tap {} {}", point.x, point.y)), "ok");
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(Drive("tree Form").starts_with("  Form"));
}

TEST_F(DrivenForm, StatsCoverTheFramesSinceTheLastCall) {
    // Its reply is ignored: the call only discards the frames that the fixture has run, so the
    // next count starts from 0.
    Drive("stats");
    Drive("run 1");
    const std::string first = Drive("stats");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(
        first, parts, std::regex(R"(ok frames (\d+) mean ([\d.]+) ms p95 ([\d.]+) ms draw calls (\d+) objects (\d+))")))
        << first;
    EXPECT_EQ(parts[1], "30") << "a second of frames";
    EXPECT_EQ(parts[4], "0") << "nothing has been drawn";
    EXPECT_EQ(std::stoul(parts[5]), SceneObject::Count());
    EXPECT_TRUE(Drive("stats").starts_with("ok frames 0 mean 0.000 ms p95 0.000 ms")) << "none since";

    // With one more object, the next reading cannot pass by repeating the earlier count.
    SceneObject::Create("Extra");
    // Taking a picture forces drawing, which plain running does not do here.
    Drive("shot " + (game.options.dataFolder / "form.png").string());
    const std::string drawn = Drive("stats");
    ASSERT_TRUE(std::regex_match(drawn, parts, std::regex(R"(ok .* draw calls (\d+) objects (\d+))"))) << drawn;
    EXPECT_GT(std::stoi(parts[1]), 0) << "the picture's";
    EXPECT_EQ(std::stoul(parts[2]), SceneObject::Count());
}

TEST_F(DrivenForm, ABadCommandIsAnsweredWithWhy) {
    EXPECT_EQ(Drive("jump"), "error there is no command jump");
    EXPECT_EQ(Drive("hold Go"), "error usage: hold NAME SECONDS");
    EXPECT_EQ(Drive("run soon"), "error soon is not a number");
    EXPECT_EQ(Drive("wait Nothing 0.1"), "error Nothing is not shown");
    Application::Quit();
    // The quit is carried out while running, so a step is needed before the next command can
    // report it.
    Drive("run 1");
    EXPECT_EQ(Drive("tree"), "error the game has quit");
}

TEST_F(DrivenForm, ADimmedButtonTakesNoTapsAndKeepsItsMarkAndAlpha) {
    const Sprite& icon = *button->Object().Find("Icon")->Get<Sprite>();
    const Sprite& mark = *button->Object().Find("Selected")->Get<Sprite>();
    SystemUtil::SetButtonEnable(button, false);
    game.ui.TapAt(test::Ui::PointOf("Go"));
    EXPECT_EQ(clicks, 0);
    // Dimming multiplies the colour by 0.7 but leaves the icon's own alpha of 0.5. The sprite
    // named `Selected` is exempt and keeps the default colour.
    EXPECT_EQ(icon.GetColor(), (Color{0.7f, 0.7f, 0.7f, 0.5f}));
    EXPECT_EQ(mark.GetColor(), Color{});

    SystemUtil::SetButtonEnable(button, true);
    SystemUtil::SetButtonGrayEnable(button, false);
    EXPECT_TRUE(icon.IsGray());
    EXPECT_FALSE(mark.IsGray() || button->IsEnabled());
    // This way of disabling turns the sprite gray through its flag, so its red is back at 1, while
    // the caption is still dimmed to 0.7.
    EXPECT_EQ(icon.GetColor().r, 1);
    EXPECT_EQ(button->Caption()->GetColor().r, 0.7f);
}

TEST_F(DrivenForm, TouchesSoundThroughTheService) {
    game.ui.Tap("Go");
    EXPECT_TRUE(Sounds("ClickSound"));
    // Two seconds outlast the clip. The check after it matters, since otherwise the first sound
    // could be mistaken for the pad's.
    game.RunSeconds(2);
    EXPECT_FALSE(Sounds("ClickSound"));
    // Only the press is sent, without a release, because the pad is set to sound on `press`.
    Input::PushTouchDown(0, test::Ui::PointOf("Pad"));
    game.RunFrames(1);
    EXPECT_TRUE(Sounds("ClickSound"));
}

}  // namespace
}  // namespace vosk
