/*
 * Registers the chat components and the slang table, then ties the chat window to the rest of the
 * interface. The set-up step makes the window hide on the server selection screen and show on the
 * main screen, and passes server notices on to it as system messages.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "social/chat/ChatAllianceSlotUI.h"
#include "social/chat/ChatBlackListSlotUI.h"
#include "social/chat/ChatBubbleUI.h"
#include "social/chat/ChatPopupMacro.h"
#include "social/chat/ChatPopupPlayerSet.h"
#include "social/chat/ChatSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "social/chat/SlangTextTable.h"
#include "social/chat/WorldNotifyUI.h"
#include "ui/notices/GlobalToastMessageUI.h"
#include "ui/shell/TopInfoUI.h"

namespace vosk {

VOSK_FEATURE(social_chat) {
    registry.Add<ChatAllianceSlotUI>();
    registry.Add<ChatBlackListSlotUI>();
    registry.Add<ChatBubbleUI>();
    registry.Add<ChatPopupMacro>();
    registry.Add<ChatPopupPlayerSet>();
    registry.Add<ChatSlotUI>();
    registry.Add<ChattingUI>();
    registry.Add<ChatLinesInView>();
    registry.Add<WorldNotifyUI>();
    DeclareTable<SlangTextData>(registry,
                                {.file = "SlangTextTable", .row = "SlangTextData", .after = "EffectInfoTable"});
    // These callbacks look up ChattingUI::Instance when they run, not when they are declared, so
    // the window need not exist yet at set-up but must exist by the first screen change or notice.
    registry.AddSetUp([] {
        TopInfoUI::DeclareScreenStep(TopInfoUI::kServerSelectUI, 40, [] { ChattingUI::Instance->Hide(); });
        TopInfoUI::DeclareScreenStep(TopInfoUI::kMainUI, 10, [] { ChattingUI::Instance->Show(); });
        // The server's announcements stay in the chat.
        GlobalToastMessageUI::NoticeShown.Declare(
            [](const std::string& notice) { ChattingUI::Instance->AddSystemMessage(notice); });
    });
}

}  // namespace vosk
