/*
 * Settles the table language, turns it into a resource folder and fills the client's table set
 * from the XML texts found there. The loaded flag and the language sit in one `RunState` that the
 * static methods share, so loading and asking need no component instance. `LoadTableFromPC` goes
 * through `GetResourceFolder`, which chooses the language first; the flag then turns further loads
 * away until `ReloadTable` or `OnDestroy` clears it.
 */
#include "foundation/tables/XmlDataTable.h"

#include "foundation/resources/ResourceManager.h"
#include "foundation/tables/TableCatalog.h"
#include "foundation/tables/TableSet.h"
#include "platform/RunState.h"
#include "platform/Settings.h"

namespace vosk {

namespace {

struct LoaderState {
    bool isLoaded = false;
    LanguageCode language = LanguageCode::Korean;
};

RunState<LoaderState> state;

constexpr std::string_view kFallbackFolder = "English";

std::string_view FolderName(LanguageCode language) {
    switch (WithoutScript(language)) {
        case LanguageCode::Chinese:
            return "Chinese";
        case LanguageCode::Indonesian:
            return "Indonesian";
        case LanguageCode::Korean:
            return "Korean";
        case LanguageCode::Thai:
            return "Thai";
        case LanguageCode::Vietnamese:
            return "Vietnamese";
        default:
            return kFallbackFolder;
    }
}

}  // namespace

void XmlDataTable::Declare(ClassInfo&) {}

void XmlDataTable::OnCreate() { Object().KeepAcrossScenes(); }

void XmlDataTable::OnDestroy() {
    state->isLoaded = false;
    Debug::Log("Datatable Destroy");
}

bool XmlDataTable::InitializeTable(std::string_view xml, std::string_view tableName) {
    return TableCatalog::Load(TableSet::Client(), tableName, xml);
}

void XmlDataTable::LoadTableFromPC() {
    if (state->isLoaded) return;
    // Held outside the callback, so an asset outlives the call that fetched it, until the next
    // path replaces it.
    std::shared_ptr<TextAsset> asset;
    TableCatalog::LoadAll(TableSet::Client(), GetResourceFolder(), [&](const std::string& path) {
        asset = ResourceManager::Instance->RetrieveObject<TextAsset>(path);
        return asset ? std::optional(asset->Text()) : std::nullopt;
    });
    state->isLoaded = true;
}

void XmlDataTable::ReloadTable() {
    // The flag must fall first, as `LoadTableFromPC` returns at once while it is set.
    state->isLoaded = false;
    LoadTableFromPC();
}

bool XmlDataTable::IsLoaded() { return state->isLoaded; }

void XmlDataTable::FolderPathSettingOnChangeTime() {
    if (const LanguageCode stored = StoredLanguage(); stored != kLanguageUnset) {
        state->language = WithoutScript(stored);
        return;
    }
    const LanguageCode system = Device::Language();
    // A device language without a folder of its own falls back to "English" in `FolderName`, so
    // English is what gets stored.
    state->language = FolderName(system) == kFallbackFolder ? LanguageCode::English : system;
    Settings::SetInt(kLanguageSetting, static_cast<int>(state->language));
    Settings::Save();
}

std::string XmlDataTable::GetResourceFolder() {
    FolderPathSettingOnChangeTime();
    return fmt::format("BundleData/XML/{}/", FolderName(state->language));
}

LanguageCode XmlDataTable::CurrentTableLanguage() { return state->language; }

}  // namespace vosk
