/*
 * Runs the packer on a small source tree in a temporary folder and checks what it writes, reports
 * and leaves alone. The fixture's constructor lays down sources that pack without errors; a test
 * then adds, changes or removes some, calls Run, and reads the result back from the report, the
 * bundles or the loose files. Run hands the packer four steps, each with the inputs it depends on.
 * The output folder and its pack-cache last from one run to the next within a test, so the order
 * of writes and runs matters.
 */
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "content/packer/Layouts.h"
#include "content/packer/Packer.h"
#include "content/packer/Tables.h"
#include "content/packer/Texts.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"
#include "engine/text/Xml.h"
#include "platform/Files.h"

namespace vosk::content {
namespace {

using Lines = std::vector<std::string>;

struct Packer : testing::Test {
    Packer() {
        Write("content/references.txt", "");
        Write("content/art/Bell.txt", "ding");
        Write("content/tables/ItemTable.xml", "<ItemTable><Items><Item ID='1' Name='A &amp; B'/></Items></ItemTable>");
        // The doubled backslashes put \n and \s into the file as two characters each; packing
        // turns them into a line break and a final space.
        Write("content/texts/English/mail.txt", "# Mail\nMail_Title = Mail\nMail_Empty = \"No\"\\n<mail>\\s\n");
        Write("src/mail/Interface.xml", "<Group><MailUI/></Group>");
        Write("src/mail/MailUI.xml", "<Label text='Mail_Title'/>");
    }

    void Write(const std::string& path, std::string_view text) {
        // ASSERT_TRUE returns from Write alone, so a failed write marks the test as failed but
        // does not stop it.
        ASSERT_TRUE(Files::WriteAtomic(root.Path() / path, text));
    }

    // Makes just enough art for the other checks: two nested sound folders, which become the
    // bundles sounds and sounds_voices, a clip to refer to, and an atlas UI whose only sprite is
    // Coin.
    static void PackArt(Pack& pack) {
        pack.Add("BundleData/Sounds/Bell.wav", pack.ReadText("content/art/Bell.txt"));
        pack.Add("BundleData/Sounds/Voices/Bell.xml", "<AudioSource clip='Bell.wav'/>");
        pack.AddToPackage("atlases/UI.atlas", "64 64\nCoin 0 0 8 8\n");
    }

    PackReport Run(const std::string& output = "out", bool lenient = false) {
        return RunPacker({root.Path(), root.Path() / output, lenient},
                         {{"art", {"content/art"}, PackArt},
                          {"layouts", {"src/*.xml"}, PackLayouts},
                          {"tables", {"content/tables", "src/*/Feature.cpp"}, PackTables},
                          {"texts", {"content/texts"}, PackTexts}});
    }

    /// `value` of each row of a table by its `key`.
    static std::map<std::string, std::string> Column(std::string_view table, const char* key, const char* value) {
        std::map<std::string, std::string> column;
        const XmlNode xml = ParseXml(table, "table");
        // Rows are the children of the table's first child, and at(0) throws when there is none.
        // Of two rows with the same key the later one wins.
        for (const XmlNode& row : xml.children.at(0).children) column[std::string(row.Get(key))] = row.Get(value);
        return column;
    }

    // Reads the output folder out alone, so it cannot look into a run that went elsewhere.
    std::string Entry(const std::string& bundle, std::string_view name) {
        const auto opened = Bundle::OpenFile(root.Path() / "out/site/bundles/1.0.0" / (bundle + ".bundle"));
        return std::string(opened->Load<TextAsset>(name)->Text());
    }

    auto BundleColumn(const char* key, const char* value) {
        return Column(Entry("androidbundletable", "AndroidBundleTable"), key, value);
    }

    PackedFiles Output(const std::string& output) {
        PackedFiles files;
        for (const auto& path : Pack(root.Path() / output).List("")) {
            // The cache may differ between a folder packed in several runs and one packed afresh;
            // the other files must not.
            if (*path.begin() != "pack-cache") files[path] = ReadFileBytes(root.Path() / output / path);
        }
        return files;
    }

    TemporaryFolder root;
};

TEST_F(Packer, LaysLanguagesOverEnglishAndAppendsFragments) {
    Write("content/texts/Korean/mail.txt", "Mail_Title = 우편");
    Write("content/texts/English/system.txt", "OK = OK");
    Write("content/texts/Indonesian/system.txt", "OK = Oke");
    Write("content/tables/ItemTable.shop.xml", "<ItemTable><Items><Item ID='2' Name='C'/></Items></ItemTable>");
    ASSERT_EQ(Run().errors, Lines{});

    using Cells = std::map<std::string, std::string>;
    // Korean has its own Mail_Title but no Mail_Empty, so that row falls back to English.
    EXPECT_EQ(Column(Entry("xml_korean", "InGameMessageTable"), "Name", "text"),
              (Cells{{"Mail_Title", "우편"}, {"Mail_Empty", "\"No\"\n<mail> "}}));
    // The row of the fragment ItemTable.shop.xml joins that of ItemTable.xml in one table.
    EXPECT_EQ(Column(Entry("xml_thai", "ItemTable"), "ID", "Name"), (Cells{{"1", "A & B"}, {"2", "C"}}));
    const std::string system = *Files::Read(root.Path() / "out/package/XMLInPackage/InGameSystemMessageTable.xml");
    // The texts of system.txt share one loose table with a column for each language: the
    // Indonesian cell holds Oke, while the Thai one falls back to the English OK.
    EXPECT_EQ(Column(system, "Indonesia", "Thai"), (Cells{{"Oke", "OK"}}));
    EXPECT_NE(Entry("UIScene", "UIScene").find("mail.Interface.xml"), std::string::npos);

    EXPECT_EQ(BundleColumn("BundleFileName", "ResourcePath")["UIScene"], "BundleData/Scene/UIScene/");
    Cells rows = BundleColumn("BundleFileName", "ID");
    // BundleData/Sounds/ is also the beginning of BundleData/Sounds/Voices/, so the longer path
    // needs the smaller ID or the shorter would catch its files. A bundle missing from the table
    // leaves an empty cell, on which stoi throws.
    EXPECT_LT(std::stoi(rows["sounds_voices"]), std::stoi(rows["sounds"])) << "the client asks the first that matches";
    EXPECT_EQ(BundleColumn("BundleFileName", "Size")["sounds"],
              std::to_string(Output("out")["site/bundles/1.0.0/sounds.bundle"].size()));
}

TEST_F(Packer, PacksEveryTableThatAFeatureDeclares) {
    const std::string feature = "src/mail/Feature.cpp";
    // The declarations differ in what they leave out. MailTable has no source file and spans two
    // lines, ItemTable has a file whose list Items fits the row name Item, and NoteTable is not
    // downloaded.
    Write(feature, R"(VOSK_FEATURE(mail) {
    registry.Add<MailUI>();
    DeclareTable<ShopData>(registry, {.file = "ShopTable", .row = "Good", .list = "Goods", .root = "Shop"});
    DeclareTable<MailTableData>(
        registry, {.file = "MailTable", .after = "ShopTable", .fetchFor = &Fetch});
    DeclareTable<ItemTableData>(registry, {.file = "ItemTable", .row = "Item"});
    DeclareTable<NoteData>(registry, {.file = "NoteTable", .downloaded = false});
})");
    // A fragment may start at the list instead of the root: the packed table wraps these Goods in
    // the declared root Shop.
    Write("content/tables/ShopTable.potions.xml", "<Goods><Good ID='7'/></Goods>");
    ASSERT_EQ(Run().errors, Lines{});
    // With no names declared, root and list follow the file name: MailTable and MailTableDatas. A
    // declared table without any source is still packed, with an empty list.
    EXPECT_EQ(Entry("xml_english", "MailTable"), "<MailTable>\n<MailTableDatas>\n</MailTableDatas>\n</MailTable>\n");
    EXPECT_EQ(Entry("xml_korean", "ShopTable"), "<Shop>\n<Goods>\n<Good ID=\"7\"/>\n</Goods>\n</Shop>\n");
    EXPECT_EQ(Column(Entry("xml_thai", "ItemTable"), "ID", "Name"),
              (std::map<std::string, std::string>{{"1", "A & B"}}));
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "out/package/XMLInPackage/NoteTable.xml"));

    // ShopTable.potions.xml stays in place, so each of these sources also leaves a fragment
    // without its table. Expecting a single error shows that a bad declaration ends the step
    // before that is noticed; only the empty source gets so far. The line breaks in the strings
    // check the line numbers in the errors.
    const std::pair<std::string, std::string> refused[] = {
        {"DeclareTable<ItemData>(registry, {.file = \"ItemTable\"});",
         "tables: content/tables/ItemTable.xml:1: its table is declared with <ItemTable><ItemTableDatas>"},
        {"\nDeclareTable<MailData>(registry, {.file = MailName});",
         "tables: src/mail/Feature.cpp:2: a table is declared in one call with literal names"},
        {"DeclareTable<MailData>(registry, {.row = \"Mail\"});",
         "tables: src/mail/Feature.cpp:1: a declared table needs its file"},
        {"DeclareTable<A>(registry, {.file = \"A\"});\n\nDeclareTable<A>(registry, {.file = \"A\"});",
         "tables: src/mail/Feature.cpp:3: A is declared twice"},
        {"", "tables: ShopTable has fragments but neither a file nor a declaration"},
    };
    for (const auto& [declarations, error] : refused) {
        Write(feature, declarations);
        EXPECT_EQ(Run().errors, Lines{error}) << declarations;
    }
}

TEST_F(Packer, RedoesOnlyWhatChangedAndEndsWhereAFreshRunWould) {
    Write("src/mail/Old.xml", "<Object/>");
    EXPECT_EQ(Run().generated.size(), 4u);
    // No input changed, so none of the four steps runs again.
    EXPECT_EQ(Run().generated, Lines{});
    auto before = BundleColumn("BundleFileName", "Version");

    Write("content/texts/Thai/mail.txt", "Mail_Title = จดหมาย");
    // A deleted input counts as a change too: layouts has to run again so that Old.xml leaves the
    // output, as the comparison with a fresh run confirms.
    std::filesystem::remove(root.Path() / "src/mail/Old.xml");
    EXPECT_EQ(Run().generated, (Lines{"layouts", "texts"}));
    Lines changed;
    for (const auto& [name, version] : BundleColumn("BundleFileName", "Version")) {
        // For a bundle that was not there before, operator[] gives an empty version, so a new
        // bundle would count as changed. This is why before is not const.
        if (version != before[name]) changed.push_back(name);
    }
    // Old.xml reaches no bundle, so running layouts again moves no version; only the Thai texts
    // do.
    EXPECT_EQ(changed, (Lines{"", "xml_thai"})) << "the header row has no name";

    // The inputs are the same, so no step runs, and the lost files must come back from what
    // earlier runs kept. The comparison below would fail if they did not.
    std::filesystem::remove_all(root.Path() / "out/site");
    EXPECT_EQ(Run().generated, Lines{});
    Run("fresh");
    EXPECT_TRUE(Output("out") == Output("fresh"));
}

TEST_F(Packer, TellsARewriteOfTheSameSizeAndTimeFromNoChange) {
    ASSERT_EQ(Run().errors, Lines{});
    // Each file gets bytes of the same length and its old time back, as a rewrite within one tick of the clock would.
    const auto rewrite = [&](const std::string& path, const auto& change) {
        const std::filesystem::path file = root.Path() / path;
        // Read before the write, which sets a new time, and put back after it.
        const auto time = std::filesystem::last_write_time(file);
        Bytes bytes = ReadFileBytes(file);
        change(bytes);
        WriteFileBytes(file, bytes);
        std::filesystem::last_write_time(file, time);
    };
    // The first B in the file is the one in the item's name, so A & B becomes A & C and the XML
    // stays whole. Size and time match the last run, which leaves only the contents to show the
    // change.
    rewrite("content/tables/ItemTable.xml", [](Bytes& bytes) { *std::ranges::find(bytes, 'B') = 'C'; });
    EXPECT_EQ(Run().generated, Lines{"tables"});
    EXPECT_EQ(Column(Entry("xml_thai", "ItemTable"), "ID", "Name"),
              (std::map<std::string, std::string>{{"1", "A & C"}}));

    const std::string bundle = "out/site/bundles/1.0.0/sounds.bundle";
    const Bytes packed = ReadFileBytes(root.Path() / bundle);
    // Flipping one bit of the last byte keeps the length. No input changed, so no step runs, yet
    // the bundle must get its old bytes back.
    rewrite(bundle, [](Bytes& bytes) { bytes.back() ^= 1; });
    EXPECT_EQ(Run().generated, Lines{});
    EXPECT_TRUE(ReadFileBytes(root.Path() / bundle) == packed) << "a damaged output is written again";
}

TEST_F(Packer, RefusesDanglingReferencesUnlessLenient) {
    // In each rule the target stands left of the arrow and the places that refer to it stand
    // right: table columns, attributes of layout elements, and in C++ code the literals given to
    // GetText and .caption.
    Write("content/references.txt",
          "ItemTable.ID <- *.Next*\nBundleData/Sounds/Voices/ <- ItemTable.Voice\n"
          "InGameMessageTable.Name <- <*>.text GetText() .caption=\nsprite <- <*>.sprite\n"
          "file <- <AudioSource>.clip");
    // Row 2 passes: 1 is an ID, -1 counts as no reference, and bell finds Bell.xml despite its
    // case. Row 3 fails twice, for 9 and for Gong.
    Write("content/tables/ItemTable.more.xml",
          "<Items><Item ID='2' Next_1='1' Next_2='-1' Voice='bell'/><Item ID='3' Next_1='9' Voice='Gong'/></Items>");
    Write("src/mail/Titled.xml", "<Label params='title' text='$title'/>");
    // Titled puts Box_Title into its label, so the error names Titled.xml, where the text is used.
    // The first Coin is found in the UI atlas; the second asks for the atlas Item and fails as
    // Item/Coin.
    Write("src/mail/Box.xml",
          "<Titled title='Box_Title'><Sprite sprite='Coin'/>\n<Sprite atlas='Item' sprite='Coin'/></Titled>");
    // A literal joined to something else, like Mail_ here, is only part of a key and is not
    // checked. In the next file Btn_Mail is passed over because no rule mentions .name.
    Write("src/mail/MailUI.cpp", "GetText(\"Mail_Title\", 1); GetText(\"Mail_\" + kind);\nGetText(\"Mail_Gone\");");
    Write("src/mail/Feature.cpp", "{.name = \"Btn_Mail\", .caption = \"Mail_Title\"},\n{.caption = \"Mail_Menu\"}");

    const Lines expected{"ItemTable row 3, Next_1: \"9\" is not in ItemTable.ID",
                         "ItemTable row 3, Voice: \"Gong\" is not in BundleData/Sounds/Voices/",
                         "Titled.xml:1: \"Box_Title\" is not in InGameMessageTable.Name",
                         "Box.xml:2: \"Item/Coin\" is not in sprite",
                         "src/mail/Feature.cpp:2: \"Mail_Menu\" is not in InGameMessageTable.Name",
                         "src/mail/MailUI.cpp:2: \"Mail_Gone\" is not in InGameMessageTable.Name"};
    EXPECT_EQ(Run().errors, expected);
    // A strict run with dangling references writes nothing outside pack-cache, which Output skips.
    EXPECT_TRUE(Output("out").empty());
    EXPECT_EQ(Run("out", true).warnings, expected);
    EXPECT_FALSE(Output("out").empty());
    EXPECT_EQ(Run().errors, expected) << "a lenient run does not satisfy a strict one";
}

TEST_F(Packer, RefusesMarketTabsAndTemplateIdsThatTheMarketCannotTellApart) {
    // Counting on as C++ does, kWeapon_Dagger is 101, kWeaponTypeEnd 102, kArrow 350 and
    // kItem_Potion 3001. The dagger and the arrow are gear and belong in main tabs 1 to 4; the
    // potion, past kEquipTypeMax, does not.
    Write("src/items/data/ItemEnums.h",
          "VOSK_ENUM(ItemSubTypeEnum, kItemSubTypeNone = -1, kWeaponTypeStart = 100, kWeapon_Dagger, kWeaponTypeEnd,\n"
          "          kArrow = 350, kEquipTypeMax, kUseItemStart = 3000, kItem_Potion);");
    Write("content/tables/ItemExchangeSubTabTable.xml",
          "<ItemExchangeSubTabTable><ItemExchangeSubTabTableDatas>"
          "<ItemExchangeSubTabTableData ID='1' GroupID='1' ItemSubType='kWeapon_Dagger'/>"
          "<ItemExchangeSubTabTableData ID='2' GroupID='4' ItemSubType='kArrow'/>"
          "<ItemExchangeSubTabTableData ID='3' GroupID='5' ItemSubType='kItem_Potion'/>"
          "</ItemExchangeSubTabTableDatas></ItemExchangeSubTabTable>");
    Write("src/market/Feature.cpp",
          "DeclareTable<ItemExchangeSubTabTableData>(registry, {.file = \"ItemExchangeSubTabTable\"});");
    // 16777215 is 2^24 - 1, the largest id that passes. The second half of the test overwrites it
    // with 2^24.
    Write("content/tables/ItemTable.more.xml", "<Items><Item ID='16777215'/></Items>");
    EXPECT_EQ(Run().errors, Lines{});

    // GroupID is the main tab: row 4 puts gear outside 1 to 4, and rows 5 and 6 put something else
    // inside. With the item's id that makes four errors.
    Write("content/tables/ItemExchangeSubTabTable.more.xml",
          "<ItemExchangeSubTabTableDatas>"
          "<ItemExchangeSubTabTableData ID='4' GroupID='5' ItemSubType='kWeapon_Dagger'/>"
          "<ItemExchangeSubTabTableData ID='5' GroupID='2' ItemSubType='kItem_Potion'/>"
          "<ItemExchangeSubTabTableData ID='6' GroupID='2' ItemSubType='kWeaponTypeEnd'/>"
          "</ItemExchangeSubTabTableDatas>");
    Write("content/tables/ItemTable.more.xml", "<Items><Item ID='16777216'/></Items>");
    // Each language's copy of a table breaks the rules too; the English ones stand for them.
    Lines errors;
    for (const std::string& line : Run().errors) {
        if (line.find("/English/") != std::string::npos) errors.push_back(line);
    }
    const auto has = [&](std::string_view part) {
        return std::ranges::any_of(errors, [&](const std::string& line) { return line.find(part) != line.npos; });
    };
    EXPECT_EQ(errors.size(), 4u) << fmt::format("{}", fmt::join(errors, "\n"));
    EXPECT_TRUE(has("row 16777216: template ids stay below 16777216"));
    EXPECT_TRUE(has("row 4: kWeapon_Dagger belongs in main tabs 1 to 4"));
    EXPECT_TRUE(has("row 5: kItem_Potion belongs outside main tabs 1 to 4"));
    EXPECT_TRUE(has("row 6: kWeaponTypeEnd belongs outside main tabs 1 to 4")) << "a range's marker is no gear";
}

TEST_F(Packer, NamesTheSourceOfEachFailure) {
    Write("content/texts/English/bad.txt", "\nno equals sign");
    // Layouts are packed under their lower-case file name without the folder, so this one clashes
    // with src/mail/MailUI.xml.
    Write("src/other/mailui.xml", "<Object/>");
    // A failure in layouts does not keep texts from running, so one run reports both.
    EXPECT_EQ(Run().errors, (Lines{"layouts: package/layouts/mailui.xml is added twice",
                                   "texts: content/texts/English/bad.txt:2: expected \"Key = text\""}));
}

TEST_F(Packer, TakesAKeyThatFeaturesShareOnlyWithOneText) {
    Write("content/texts/English/party.txt", "Mail_Title = Mail");
    EXPECT_TRUE(Run().errors.empty()) << "the same text twice";
    // mail.txt is read first, so the error falls on party.txt, the later file.
    Write("content/texts/English/party.txt", "Mail_Title = Letters");
    EXPECT_EQ(Run().errors,
              (Lines{"texts: content/texts/English/party.txt:1: \"Mail_Title\" has another text in an earlier file"}));
}

}  // namespace
}  // namespace vosk::content
