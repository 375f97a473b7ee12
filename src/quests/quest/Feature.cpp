#include "engine/scene/Registry.h"
#include "quests/quest/PopupMission.h"
#include "quests/quest/QuestAcceptUI.h"
#include "quests/quest/QuestLogUI.h"
#include "quests/quest/QuestRewardUI.h"

namespace vosk {

VOSK_FEATURE(quests_quest) { registry.Add<PopupMission, QuestAcceptUI, QuestLogUI, QuestRewardUI>(); }

}  // namespace vosk
