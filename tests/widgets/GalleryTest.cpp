/*
 * Puts widgets together on whole screens and asks `ui.LayoutFaults` what is wrong with them; a
 * sound layout gives an empty string. One test expects no faults in the gallery's windows, one
 * checks what composite elements hand on to the widgets they build, and one breaks a layout on
 * purpose to see each fault named.
 */
#include <fstream>

#include "engine/render/Graphics.h"
#include "tests/widgets/WidgetTest.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "widgets/TextList.h"
#include "widgets/Texts.h"
#include "widgets/Toggle.h"

namespace vosk {
namespace {

using Gallery = test::WidgetTest;

/// With VOSK_PICTURES naming a folder, this also leaves pictures there.
TEST_F(Gallery, IsSoundAtEveryShape) {
    std::ifstream file(Files::ProgramFolder() / "../../../tests/widgets/Gallery.xml");
    _root = Layouts::LoadText(std::string(std::istreambuf_iterator<char>(file), {}));
    // The chosen look of a pair and of a card shows only once one of them is on.
    Get<Toggle>("Bloom[1]").SetValue(true);
    Get<Toggle>("Quest2").SetValue(true);
    for (const char* line : {"[f5de36]Sword[-] +1", "Potion x5", "Received 1,200 gold"}) Get<TextList>("Log").Add(line);
    for (const char* window : {"Gallery", "Side", "Dialog"}) {
        _root->Find(window)->SetActive(true);
        RunFrames();
        EXPECT_EQ(ui.LayoutFaults(window), "");
        const char* folder = std::getenv("VOSK_PICTURES");
        for (const auto& [width, height] : {std::pair(1024, 768), {2340, 1080}, {1280, 720}}) {
            Screen::SetSize(width, height);
            RunFrames();
            if (folder) Graphics::TakePicture(fmt::format("{}/{}_{}.png", folder, window, width));
        }
    }
}

TEST_F(Gallery, PiecesPassOnNamesKeysAndHandlers) {
    Texts::SetResolver([](std::string_view key) { return fmt::format("<{}>", key); });
    Show(R"xml(<Window class="Recorder" title="T" titleLabel="SL_Title" close="Close" width="700" depth="7">
        <OnOff toggles="Pair" group="9" onText="Yes" change="Note(pair)"/>
        <ProgressBar barName="Fill" value="0.5"/>
        <CostLine text="Cost" value="Amount" valueCaption="5" iconName="Coin" icon="Icon_Lock"/>
        <List table="Rows" scroll="horizontal" direction="right"><Button repeat="9" name="B$i" text="Go" label="SL_Go"/></List>
        </Window>)xml");
    // The resolver puts angle brackets around each key it is asked for, so they show which texts
    // were looked up: `title`, `onText` and `text` were, while `valueCaption` and the OFF of the
    // second toggle, for which the layout gives no text, were not.
    EXPECT_EQ(
        ui.Text("Recorder/SL_Title") + ui.Text("Pair[0]") + ui.Text("Pair[1]") + ui.Text("SL_Go") + ui.Text("Amount"),
        "<T><Yes>OFF<Go>5");
    EXPECT_EQ(Get<Toggle>("Pair[1]").Group(), 9);
    EXPECT_EQ(Get<Sprite>("Fill").FillAmount(), 0.5f);
    EXPECT_EQ(Get<Panel>("Recorder").Depth(), 7);
    EXPECT_EQ(Get("Frame").Width(), 700);
    ui.Tap("Rows/B8");
    ui.Tap("Btn_Close");
    // Nothing here switches the pair, so its two notes come from the notification that each toggle
    // gives at its start.
    EXPECT_EQ(Get<test::Recorder>("Recorder").Take(), "pair pair close");
    EXPECT_EQ(ui.LayoutFaults("Recorder"), "");
}

TEST_F(Gallery, TheLayoutCheckFindsEachKindOfFault) {
    // At 4:3 a canvas 720 high is 960 wide, so Wide, placed at 560, lies past the edge at 480,
    // while 16:9 reaches to 640. Lid comes after Under at the same place and covers it.
    Show(R"(<Stack name="W">
        <Button name="Wide" caption="A" position="560 0"/>
        <Label name="Tight" size="30 20" caption="Far too long for such a small box"/>
        <Sprite name="Typo" sprite="NoSuchSprite" size="10"/>
        <Button name="Under" caption="A" position="0 200"/><Widget name="Lid" class="HitBox" size="200" position="0 200"/>
        <Row size="100 20" position="0 -200"><Widget name="Big" size="150 20"/></Row></Stack>)");
    const std::string faults = ui.LayoutFaults("W");
    for (const char* fault : {"Wide: is off the screen (4:3)\n", "Tight: the text", "Typo: ", "Big: spills",
                              "Under: cannot be tapped; the touch goes to Root/W/Lid (4:3, 16:9, 21:9)"}) {
        EXPECT_NE(faults.find(fault), faults.npos) << fault << " in\n" << faults;
    }
    // `Tap` throws when a touch would not reach the widget, so a test cannot pass by tapping
    // something covered.
    EXPECT_THROW(ui.Tap("Under"), std::runtime_error);
}

}  // namespace
}  // namespace vosk
