#include "engine/scene/Registry.h"
#include "ui/frontend/AgeGuide.h"
#include "ui/frontend/CharacterSearchUI.h"
#include "ui/frontend/CharacterSelectSlotUI.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/frontend/CreateCharacterUI.h"
#include "ui/frontend/LanguageSelectUI.h"
#include "ui/frontend/LoginMainUI.h"
#include "ui/frontend/LoginWaitCountUI.h"
#include "ui/frontend/NickNameMakeUI.h"
#include "ui/frontend/ServerListSlotUI.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/frontend/TermOfServiceUI.h"

namespace vosk {

VOSK_FEATURE(ui_frontend) {
    registry.Add<ServerSelectUI, ServerListSlotUI, CharacterSearchUI, CharacterSearchSlotUI, LanguageSelectUI, AgeGuide,
                 LoginWaitCountUI, CharacterSelectUI, CharacterSelectSlotUI, CreateCharacterUI>();
    registry.Add<LoginMainUI, NickNameMakeUI, TermOfServiceUI>();
}

}  // namespace vosk
