#include "engine/scene/Registry.h"
#include "quests/window/QuestSubUI.h"
#include "quests/window/QuestUI.h"

namespace vosk {

VOSK_FEATURE(quests_window) {
    registry.Add<QuestSubUI>();
    registry.Add<QuestUI>();
}

}  // namespace vosk
