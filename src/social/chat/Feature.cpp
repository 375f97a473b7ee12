#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "social/chat/ChatAllianceSlotUI.h"
#include "social/chat/ChatBubbleUI.h"
#include "social/chat/ChatPopupMacro.h"
#include "social/chat/ChatSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "social/chat/SlangTextTable.h"

namespace vosk {

VOSK_FEATURE(social_chat) {
    registry.Add<ChatAllianceSlotUI>();
    registry.Add<ChatBubbleUI>();
    registry.Add<ChatPopupMacro>();
    registry.Add<ChatSlotUI>();
    registry.Add<ChattingUI>();
    DeclareTable<SlangTextData>(registry,
                                {.file = "SlangTextTable", .row = "SlangTextData", .after = "EffectInfoTable"});
}

}  // namespace vosk
