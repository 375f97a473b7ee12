/*
 * Connects the front-end screens to the rest of the program. It registers their component classes
 * and adds set-up functions, one of which hands callbacks to the top bar, the back key, the busy
 * overlay, the configuration loader and the SDK manager. Those modules thus reach the title screen
 * through hooks. Each callback looks up its screen's Instance when it runs, not when it is
 * declared.
 */
#include "engine/scene/Registry.h"
#include "foundation/app/PlatformHelper.h"
#include "foundation/config/LoadCDNConfigJSON.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "ui/frontend/AgeGuide.h"
#include "ui/frontend/CharacterSearchUI.h"
#include "ui/frontend/CharacterSelectSlotUI.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/frontend/ConnectionPresenter.h"
#include "ui/frontend/CreateCharacterUI.h"
#include "ui/frontend/LanguageSelectUI.h"
#include "ui/frontend/LoginMainUI.h"
#include "ui/frontend/LoginWaitCountUI.h"
#include "ui/frontend/NickNameMakeUI.h"
#include "ui/frontend/ServerListSlotUI.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/frontend/TermOfServiceUI.h"
#include "ui/notices/WaitUI.h"
#include "ui/shell/TopInfoUI.h"

namespace vosk {
namespace {

void DeclareScreens() {
    using State = TopInfoUI::State;
    // Within each state, the steps that hide other screens have lower numbers than the step that
    // shows the new one.
    TopInfoUI::DeclareScreenStep(State::kServerSelectUI, 50, [] { CreateCharacterUI::Instance->Hide(); });
    TopInfoUI::DeclareScreenStep(State::kServerSelectUI, 60, [] { CharacterSelectUI::Instance->Hide(); });
    TopInfoUI::DeclareScreenStep(State::kServerSelectUI, 70, [] { ServerSelectUI::Instance->Show(); });
    TopInfoUI::DeclareScreenStep(State::kCharacterSelectUI, 10, [] { ServerSelectUI::Instance->Hide(); });
    TopInfoUI::DeclareScreenStep(State::kCharacterSelectUI, 20, [] { CreateCharacterUI::Instance->Hide(); });
    TopInfoUI::DeclareScreenStep(State::kCharacterSelectUI, 30, [] { CharacterSelectUI::Instance->Show(); });
    TopInfoUI::DeclareScreenStep(State::kCreateCharacterUI, 10, [] { CharacterSelectUI::Instance->Hide(); });
    TopInfoUI::DeclareScreenStep(State::kCreateCharacterUI, 20, [] { CreateCharacterUI::Instance->Show(); });
    TopInfoUI::DeclareBackFrom(State::kCharacterSelectUI, [] { return State::kServerSelectUI; });
    // Creation returns to the character list, or to the title when the account has no character yet.
    TopInfoUI::DeclareBackFrom(State::kCreateCharacterUI, [] {
        // Evaluated when the player goes back, so a list that has gained its first character since
        // creation opened leads to the character list.
        return CharacterSelectUI::Instance->HasCharacters() ? State::kCharacterSelectUI : State::kServerSelectUI;
    });
    // Entering, the selection screen covers itself and holds the key, and the busy overlay shows no spinner.
    WaitUI::HidesSpinner.Declare(CharacterSelectUI::IsEntering);
    LoadCDNConfigJSON::ShowVersion.Declare([] {
        // The version can arrive before the title screen exists. Skipping it then loses nothing,
        // because ServerSelectUI::Show sets the same text itself.
        if (ServerSelectUI::Instance) ServerSelectUI::Instance->SetVersionText(PlatformHelper::Instance->GetVersion());
    });
    // The server list shows who is signed in and offers the providers.
    PlatformSdkManager::ShownLoginType.Declare([] { return ServerSelectUI::Instance->LoginType(); });
    // Only stores the type in the title screen. The sprite changes through ShowAccount, and the
    // saved setting through CloseLoginChoice.
    PlatformSdkManager::SetShownLoginType.Declare(
        [](LoginTypeEnum type) { ServerSelectUI::Instance->SetLoginType(type); });
    PlatformSdkManager::ShowLoginChoice.Declare([] { ServerSelectUI::Instance->ShowSelectLoginType(); });
    // Closing the panel also saves the current login type, so a new type must be set before this
    // runs to be the one saved.
    PlatformSdkManager::CloseLoginChoice.Declare([] { ServerSelectUI::Instance->OnSelectLoginTypeClose(); });
    PlatformSdkManager::ShowAccount.Declare(
        [](const PlatformSdk::Account& account) { ServerSelectUI::Instance->SetLoginInfo(account); });
    // While a character is entering the game the back key is refused outright; otherwise the key
    // passes on to the other handlers.
    BackKey::Declare(BackRank::kRefusal, 10,
                     [] { return CharacterSelectUI::IsEntering() ? BackAnswer::kRefuse : BackAnswer::kPass; });
}

}  // namespace

VOSK_FEATURE(ui_frontend) {
    registry.Add<ServerSelectUI, ServerListSlotUI, CharacterSearchUI, CharacterSearchSlotUI, LanguageSelectUI, AgeGuide,
                 LoginWaitCountUI, CharacterSelectUI, CharacterSelectSlotUI, CreateCharacterUI>();
    registry.Add<LoginMainUI, NickNameMakeUI, TermOfServiceUI>();
    registry.AddSetUp(DeclareScreens);
    registry.AddSetUp(PresentConnections);
}

}  // namespace vosk
