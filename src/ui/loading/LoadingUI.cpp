/*
 * Covers the change from one scene to another with a tip, a background and a progress bar.
 * LoadScene shows the screen and starts Load, which passes through an empty scene, swaps the scene
 * bundles and then reads the target. _state remembers what kind of scene was last asked for, and
 * decides both whether the old world is cleared and whether the new map is entered.
 */
#include "ui/loading/LoadingUI.h"

#include "engine/scene/Guard.h"
#include "engine/scene/Scenes.h"
#include "foundation/app/PlatformHelper.h"
#include "foundation/resources/ResourceManager.h"
#include "network/ConnectUI.h"
#include "platform/Random.h"
#include "ui/hud/MainUI.h"
#include "ui/loading/LoadingTipTable.h"
#include "ui/notices/WaitUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "ui/shell/LinkObject.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "world/manager/WorldManager.h"

namespace vosk {

void LoadingUI::Declare(ClassInfo& type) { VOSK_FIELDS(Sprite_Bg, _progressBar, Label_LoadingTip); }

void LoadingUI::Show() {
    _progressBar->SetFillAmount(0);
    SetActive(true);
    // Without tips, the earlier text and background stay.
    if (LoadingTipTable::Count() == 0) return;
    const LoadingTipTableData& tip = LoadingTipTable::TableList()[Random::Range(0, LoadingTipTable::Count())];
    Label_LoadingTip->SetText(tip.Name);
    const std::vector<AtlasPtr>& atlases = LinkObject::Instance->ScenarioBg_Atlas;
    // The column counts from 1: with 4 atlases, 1 takes index 0 and 4 takes index 3. A value
    // outside that range keeps the earlier background.
    if (tip.BackAtlas >= 1 && tip.BackAtlas <= std::ssize(atlases))
        Sprite_Bg->SetSprite(atlases[tip.BackAtlas - 1], tip.BackRes);
}

void LoadingUI::LoadScene(std::string sceneName, LoadingUIState state) {
    Show();
    // Must run before _state is overwritten. Only leaving the world map for another kind of scene
    // clears the world; going from map to map does not.
    if (state != kWorldMap && _state == kWorldMap) WorldManager::Instance->ClearAll();
    // Drops a load still under way, so that the newest request alone decides the scene.
    StopAllRoutines();
    _state = state;
    StartRoutine(Load(std::move(sceneName)));
}

Routine LoadingUI::Load(std::string sceneName) {
    // Gives the screen just shown a chance to be drawn before the loading starts.
    co_await EndOfFrame();
    co_await NextFrame();
    _isLoading = true;
    // The empty scene lets the old map go before the next one is read.
    for (const auto emptying = Scenes::Load("Empty"); !emptying->isDone;) co_await NextFrame();
    // Comes after the empty scene is in place, when the old scene no longer needs its bundle; the
    // new bundle must be there before its scene is loaded.
    ResourceManager::Instance->sceneBundleUnload();
    co_await ResourceManager::Instance->LoadBundleScene(sceneName, false);
    const std::shared_ptr<const SceneOperation> load = Scenes::Load(sceneName);
    do {
        co_await NextFrame();
        // Set before isDone is tested, so the bar also gets the final progress.
        _progressBar->SetFillAmount(load->progress);
    } while (!load->isDone);

    _isLoading = false;
    WaitUI::Hide();
    if (ConnectUI::Instance) ConnectUI::Instance->Hide();
    co_await NextFixedStep();
    if (_state == kWorldMap && load->hasFailed) {
        // The return to the title is a load of its own, which takes the screen over.
        PlatformHelper::Instance->LogOut();
        co_return PopupMessageNormal::Instance->Show({.text = GetText("Msg_MapUnavailable")});
    }
    // The map is entered before Hide, so the screen still covers it while the character is
    // created.
    if (_state == kWorldMap) Guarded(ClassName(), [this] { EnterMap(); });
    Hide();
}

// The player character is created before the world is told that the scene is complete, and the HUD
// hears of it last.
void LoadingUI::EnterMap() {
    TopInfoUI::Instance->ChangeState(TopInfoUI::kMainUI, true);
    WorldManager::Instance->CreatePlayerCharacter();
    WorldManager::Instance->SceneLoadCompleate();
    MainUI::Instance->StartCO_OnWorldLoaded();
}

}  // namespace vosk
