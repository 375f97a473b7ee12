/*
 * Starts the client with just the managers, tables and interface scene that layout tests need, and
 * takes pictures of the result. StartInterface has to run before LoadLayout, which hangs a layout
 * below the "Interface" object. TakePictures saves the current size and then a 4:3 version.
 */
#include "tests/support/game/InterfaceTest.h"

#include "engine/assets/Bundle.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scenes.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/tables/XmlDataTable.h"
#include "platform/Window.h"

namespace vosk::test {

void StartInterface(GameHarness& game) {
    // With no first scene the client loads nothing itself, and the steps below decide what exists.
    game.firstScene = "";
    game.Start();
    // Creates the manager objects first, because the bundles are added through ResourceManager's
    // instance.
    Layouts::LoadText("<Canvas><PacketManager/><ResourceManager/><XmlDataTable/><MessageBoxUI/></Canvas>");
    const Files::Path site = Files::ProgramFolder() / "../site/bundles/1.0.0";
    for (const auto& [file, path] : {std::pair{"xml_english", "BundleData/XML/English/"},
                                     {"zonedata", "BundleData/ZoneData/"},
                                     {"UIScene", "UIScene/"}}) {
        ResourceManager::Instance->AddBundle({Bundle::OpenFile(site / (std::string(file) + ".bundle")), path});
    }
    XmlDataTable::InitializeTable(Assets::Package().Load<TextAsset>("XMLInPackage/InGameSystemMessageTable")->Text(),
                                  "InGameSystemMessageTable");
    // Comes after the bundles are added, which hold the English tables.
    XmlDataTable::LoadTableFromPC();
    // On failure this leaves only StartInterface; the calling test goes on unless it checks.
    ASSERT_TRUE(Scenes::LoadNow("UIScene", Scenes::Mode::kAdditive));
    game.RunFrames();
}

SceneObject& InterfaceTest::LoadLayout(const std::string& file) { return Layouts::Load(file, Ui::Find("Interface")); }

void SavePicture(std::string_view name) {
    // Without the VOSK_PICTURES variable nothing is written, so ordinary runs need no folder.
    if (const char* folder = std::getenv("VOSK_PICTURES")) {
        Graphics::TakePicture(Files::Path(folder) / (std::string(name) + ".png"));
    }
}

void TakePictures(GameHarness& game, std::string_view name, const std::function<void()>& atFourThree) {
    SavePicture(name);
    const int width = Screen::Width(), height = Screen::Height();
    Screen::SetSize(960, 720);
    // Two frames let the layout adapt to 960 by 720 before it is checked or drawn.
    game.RunFrames(2);
    if (atFourThree) atFourThree();
    SavePicture(fmt::format("{}-4x3", name));
    // Restores the earlier size, so that later steps of the test are unaffected.
    Screen::SetSize(width, height);
    game.RunFrames(2);
}

}  // namespace vosk::test
