/*
 * Registers the shell's components and, at set-up, joins layers that do not call each other
 * directly: widgets get their texts and sounds through callbacks, and the top bar is hooked to
 * screen changes and the back key.
 */
#include "engine/scene/Registry.h"
#include "foundation/app/Main.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/InGameMessageTable.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "ui/shell/LinkObject.h"
#include "ui/shell/ToolTip.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Skin.h"
#include "widgets/Texts.h"

namespace vosk {
namespace {

/// Screens that show before the download use the packaged messages; until those are read, their captions are empty.
std::string LayoutText(std::string_view key) {
    // The main table is asked first, so its text replaces the packaged one as soon as it has the
    // key.
    if (InGameMessageTable::GetProperty(key)) return InGameMessageTable::GetText(key);
    return InGameSystemMessageTable::Count() > 0 ? InGameSystemMessageTable::GetPropertyFromLanguage(key) : "";
}

void ConnectWidgets() {
    Texts::SetResolver(LayoutText);
    Skin::SetSoundPlayer([](const std::string& sound) { SoundManager::Instance->PlaySoundUI(sound); });
}

}  // namespace

VOSK_FEATURE(ui_shell) {
    registry.Add<LinkObject, ToolTip, TopInfoUI>();
    registry.AddSetUp(ConnectWidgets);
    // The steps are only declared here; each looks up Instance when it runs, so the bar need not
    // exist yet.
    registry.AddSetUp([] {
        // The top bar itself.
        TopInfoUI::DeclareScreenStep(TopInfoUI::kServerSelectUI, 30, [] { TopInfoUI::Instance->Hide(); });
        TopInfoUI::DeclareScreenStep(TopInfoUI::kMainUI, 30, [] { TopInfoUI::Instance->Show(); });
        Main::BackKeyReleased.Declare([] {
            // The key may be released while there is no top bar.
            if (TopInfoUI::Instance) TopInfoUI::Instance->PressEscKey();
        });
    });
}

}  // namespace vosk
