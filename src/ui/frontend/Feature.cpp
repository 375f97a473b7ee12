#include "engine/scene/Registry.h"
#include "ui/frontend/AgeGuide.h"
#include "ui/frontend/CharacterSearchUI.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/frontend/CreateCharacterUI.h"
#include "ui/frontend/LanguageSelectUI.h"
#include "ui/frontend/LoginMainUI.h"
#include "ui/frontend/LoginWaitCountUI.h"
#include "ui/frontend/ServerListSlotUI.h"
#include "ui/frontend/ServerSelectUI.h"

namespace vosk {

VOSK_FEATURE(ui_frontend) {
    registry.Add<CreateCharacterUI>();
    registry.Add<ServerListSlotUI, CharacterSearchUI, CharacterSearchSlotUI, LanguageSelectUI, AgeGuide>();
    registry.Add<ServerSelectUI, CharacterSelectUI, LoginWaitCountUI, LoginMainUI>();
}

}  // namespace vosk
