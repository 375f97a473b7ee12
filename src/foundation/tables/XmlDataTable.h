#pragma once

#include "engine/scene/Component.h"
#include "foundation/tables/Language.h"

namespace vosk {

/// Chooses the language of the client's tables, and fills them.
class XmlDataTable : public Component {
    VOSK_COMPONENT(XmlDataTable, Component)

public:
    static inline Ref<XmlDataTable> Instance;

    void OnCreate() override;
    void OnStart() override { FolderPathSettingOnChangeTime(); }
    void OnDestroy() override;

    /// Replaces the rows of the table named `tableName`. On a fault it logs one error and the table keeps its rows.
    static bool InitializeTable(std::string_view xml, std::string_view tableName);

    /// Reads the downloaded tables of the chosen language and the maps' grids, once in a run.
    static void LoadTableFromPC();
    static void ReloadTable();
    static bool IsLoaded();

    /// Chooses by the stored language. With none stored, it takes the device's and stores that.
    static void FolderPathSettingOnChangeTime();
    /// Makes that choice again and gives its folder.
    static std::string GetResourceFolder();
    static LanguageCode CurrentTableLanguage();
};

}  // namespace vosk
