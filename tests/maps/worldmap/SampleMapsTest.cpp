/*
 * Checks the sample site against itself without starting a game: the tables are loaded from its
 * bundles, then each place in Places.xml and each teleport point is held against the rows that its
 * IDs name.
 */
#include <gtest/gtest.h>

#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"
#include "engine/text/Xml.h"
#include "foundation/tables/TableCatalog.h"
#include "foundation/tables/TableSet.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "platform/Files.h"
#include "world/actor/NPCTable.h"

namespace vosk {
namespace {

TEST(SampleMaps, AgreeWithTheRowsThatDescribeThem) {
    const auto site = Files::ProgramFolder().parent_path() / "site";
    // Nothing reads this list again; holding the pointers keeps the bundles open while the tables
    // are looked up in them.
    std::vector<std::shared_ptr<Bundle>> bundles;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(site)) {
        // The stem leaves out folder and extension, so matching files are found at any depth of
        // the site.
        if (entry.path().stem() == "xml_english" || entry.path().stem() == "zonedata")
            bundles.push_back(Bundle::OpenFile(entry.path()));
    }
    TableSet tables;
    TableCatalog::LoadAll(tables, "", [](const std::string& path) -> std::optional<std::string_view> {
        // Tables are asked for by path but found by file name alone. A table without an asset
        // gives no text.
        const auto file = Assets::Find<TextAsset>(std::filesystem::path(path).filename().string());
        return file ? std::optional(file->Text()) : std::nullopt;
    });

    const auto text = ReadFileBytes(site / "Places.xml");
    const XmlNode places = ParseXml(std::string(text.begin(), text.end()), "Places.xml");
    for (const XmlNode& place : places.children) {
        const WorldMapTableData* map = tables.Get<WorldMapTableData>().Find(std::stoi(*place.Find("id")));
        ASSERT_TRUE(map);
        EXPECT_EQ(map->BGScene, place.Get("scene"));
        EXPECT_EQ(std::ssize(map->MCData), map->MapSize_X * map->MapSize_Y);
        for (const XmlNode& actor : place.children) {
            const NPCTableData* row = tables.Get<NPCTableData>().Find(std::stoi(*actor.Find("id")));
            ASSERT_TRUE(row) << actor.Get("id");
            // Comparing two truth values checks both directions: a monster must stand under
            // "Monsters", and whatever stands there must be a monster. The portals below work
            // alike.
            EXPECT_EQ(row->NPCType == eNPCType_Monster, actor.tag == "Monsters") << row->Name;
            EXPECT_EQ(row->NPCSubType == eNPCSubType_Portal, actor.tag == "Portal") << row->Name;
        }
    }
    for (const TeleportInfoTableData& point : tables.Get<TeleportInfoTableData>().Rows()) {
        const WorldMapTableData* map = tables.Get<WorldMapTableData>().Find(point.MapID);
        ASSERT_TRUE(map) << point.Name;
        // The cells lie row by row along x, so on a map 96 wide the point (48, 16) is cell 48 + 16
        // * 96 = 1584. A point outside the data makes at() throw, which fails the test.
        EXPECT_EQ(map->MCData.at(point.PosX + point.PosZ * map->MapSize_X), 1) << point.Name;
    }
}

}  // namespace
}  // namespace vosk
