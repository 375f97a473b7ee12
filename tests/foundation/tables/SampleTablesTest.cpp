/*
 * Finds the packed table bundles, loads their tables and checks that no name in their XML goes
 * unread. The bundle table has to load first, because its row for the English folder names the
 * bundle that holds the other tables. Each downloaded table in the catalog is then loaded into the
 * client's set, and the names in its text are compared with those its TableFile declares.
 */
#include "engine/assets/Bundle.h"
#include "engine/text/Xml.h"
#include "foundation/resources/BundleTable.h"
#include "foundation/tables/TableCatalog.h"
#include "platform/Files.h"

namespace vosk {

namespace {

// Searches the whole folder tree, so the bundle may lie at any depth; a name that is not found
// throws instead of returning null.
std::shared_ptr<Bundle> OpenPacked(const std::string& name) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::ProgramFolder() / "../site")) {
        if (entry.path().filename() == name + ".bundle") return Bundle::OpenFile(entry.path());
    }
    throw std::runtime_error(name + " is not packed");
}

/// The loader passes over what it does not know, so a misspelt name would silently lose a value or a row.
std::set<std::string> UnreadNames(const TableFile& file, std::string_view text) {
    const std::vector<std::string> known = file.attributes();
    const XmlNode root = ParseXml(text, file.name);
    std::set<std::string> unread;
    if (root.tag != file.root) unread.insert(root.tag);
    for (const XmlNode& list : root.children) {
        if (list.tag != file.list) unread.insert(list.tag);
        for (const XmlNode& row : list.children) {
            if (row.tag != file.row) unread.insert(row.tag);
            for (const XmlAttribute& attribute : row.attributes) {
                if (std::ranges::find(known, attribute.name) == known.end()) unread.insert(attribute.name);
            }
        }
    }
    return unread;
}

TEST(SampleTables, EveryTableIsPackedLoadsAndIsReadInFull) {
    const auto bundleTable = OpenPacked("androidbundletable")->Load<TextAsset>("AndroidBundleTable");
    ASSERT_TRUE(bundleTable && TableCatalog::Load(TableSet::Client(), "BundleTable", bundleTable->Text()));
    const BundleProperty* english =
        BundleTable::First([](const BundleProperty& row) { return row.ResourcePath == "BundleData/XML/English/"; });
    ASSERT_NE(english, nullptr);

    const auto bundle = OpenPacked(english->BundleFileName);
    for (const TableFile& file : TableCatalog::Downloaded()) {
        SCOPED_TRACE(file.name);
        const auto asset = bundle->Load<TextAsset>(file.name);
        // A missing table ends the test here, while one that fails to load or holds unread names
        // lets the loop go on to the rest.
        ASSERT_NE(asset, nullptr);
        EXPECT_TRUE(TableCatalog::Load(TableSet::Client(), file.name, asset->Text()));
        EXPECT_EQ(UnreadNames(file, asset->Text()), std::set<std::string>());
    }
}

}  // namespace

}  // namespace vosk
