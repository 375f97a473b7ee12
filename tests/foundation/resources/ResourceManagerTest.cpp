/*
 * Checks how assets are found in bundles and in the package, how scene bundles are opened and
 * closed, and how the data tables follow the language. Bundles are small zip archives made in
 * memory, either added to the manager under a path or written into the bundle cache as if
 * downloaded. The manager remembers its answers by path, so the order in which a test adds bundles
 * and asks for assets is part of what it checks. The tables come through the same manager, from
 * the folder of the current language.
 */
#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleDownload.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/tables/InGameMessageTable.h"
#include "foundation/tables/XmlDataTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/TableText.h"

namespace vosk {

namespace {

using Texts = std::map<std::string, std::string>;

std::vector<uint8_t> Zip(const Texts& texts) {
    Archive::Files files;
    for (const auto& [name, text] : texts) files[name].assign(text.begin(), text.end());
    return Archive::MakeZip(files);
}

/// Nothing but a `TextAsset` under another name.
struct OtherAsset {
    // Sharing the extension makes a request for this type match the same file as a text would, so
    // a null answer has to come from the type.
    static constexpr std::string_view kAssetExtensions = ".txt";
    static std::shared_ptr<OtherAsset> LoadAsset(AssetFile&) { return std::make_shared<OtherAsset>(); }
};

class Resources : public test::EngineTest {
protected:
    void SetUp() override {
        StartEngine<ResourceManager, XmlDataTable>();
        // The data folder moves to a temporary one before the components are added, which keeps a
        // test's files apart from those of other runs.
        Files::SetDataFolder(_folder.Path());
        SceneObject& host = SceneObject::Create("Host");
        _resources = &host.Add<ResourceManager>();
        host.Add<XmlDataTable>();
    }

    void AddBundle(std::string_view path, const Texts& texts) {
        // The path is the prefix under which the bundle answers; the bundle's own name is the same
        // for all of them and plays no part in these lookups.
        _resources->AddBundle({Bundle::Open("bundle", Zip(texts)), path});
    }

    std::string TextAt(std::string_view path) {
        const auto asset = _resources->RetrieveObject<TextAsset>(path);
        // The marker tells an asset that was not found from one whose text is empty.
        return asset ? std::string(asset->Text()) : "(none)";
    }

    void AddMessages(const std::string& language, const std::string& text) {
        AddBundle(
            "BundleData/XML/" + language + "/",
            {{"InGameMessageTable.xml", test::TableText("InGameMessageTable", {"Name='Key' text='" + text + "'"})}});
    }

    static void CacheBundle(const std::string& name, int version, const Texts& texts) {
        // The file is named by its version inside a folder named after the bundle, as in
        // town/3.bundle, so the version has to equal the one in the BundleTable row.
        WriteFileBytes(BundleCache::Folder() / name / fmt::format("{}.bundle", version), Zip(texts));
    }

    TemporaryFolder _folder;
    Ref<ResourceManager> _resources;
};

TEST_F(Resources, OnlyTheFirstMatchingBundleIsAskedAndEveryAnswerIsRemembered) {
    // The narrower prefix is added first and therefore matches first. BundleData/Notes/Second
    // stops at that bundle and is not found, although the next one holds Second.txt.
    // BundleData/Deep/Second matches just the wider prefix and is found by its file name, whatever
    // the folder between.
    AddBundle("BundleData/Notes/", {{"First.txt", "one"}});
    AddBundle("BundleData/", {{"First.txt", "other"}, {"Second.txt", "two"}});
    EXPECT_EQ(TextAt("BUNDLEDATA/notes/FIRST"), "one");
    EXPECT_EQ(TextAt("BundleData/Notes/Second"), "(none)");
    EXPECT_EQ(TextAt("BundleData/Deep/Second"), "two");
    // The path already has a remembered TextAsset, which is no OtherAsset.
    EXPECT_EQ(_resources->RetrieveObject<OtherAsset>("BundleData/Notes/First"), nullptr);

    EXPECT_EQ(TextAt("Late"), "(none)");
    AddBundle("late", {{"Late.txt", "here"}});
    // The earlier miss is remembered too, so the new bundle is not asked until the path is
    // released. Letter case does not matter to the release either.
    EXPECT_EQ(TextAt("Late"), "(none)");
    _resources->ReleaseObject("LATE");
    EXPECT_EQ(TextAt("Late"), "here");
}

TEST_F(Resources, ThePackageSharesTheCache) {
    ASSERT_TRUE(Files::WriteAtomic(_folder.Path() / "package/Notes/First.txt", "packaged"));
    Assets::SetPackageFolder(_folder.Path() / "package");
    AddBundle("Notes/", {{"First.txt", "downloaded"}});
    // This request has to come first: it fills the cache, and the next one is then answered from
    // there instead of from the bundle that matches the same path.
    EXPECT_NE(_resources->RetrieveObjectInPackage<TextAsset>("Notes/First"), nullptr);
    EXPECT_EQ(TextAt("notes/first"), "packaged");
}

TEST_F(Resources, ASceneBundleIsOpenUntilUnloadedButTheInterfaceOneStays) {
    // The rows hold lower-case names, yet the scenes Town and UIScene find them. Nowhere has no
    // row, and its loading still has to end.
    test::LoadRows("BundleTable", {"", "BundleFileName='town' Version='3'", "BundleFileName='uiscene' Version='1'"});
    CacheBundle("town", 3, {{"Sign.txt", ""}});
    CacheBundle("uiscene", 1, {{"Hud.txt", ""}});
    for (const char* scene : {"UIScene", "Town", "Nowhere"}) {
        // The second argument marks the interface scene, here the one that begins with U. Its
        // bundle is left open by the unload below.
        const RoutineHandle loading = _resources->StartRoutine(_resources->LoadBundleScene(scene, scene[0] == 'U'));
        RunFrames(2);
        EXPECT_FALSE(loading) << scene;
    }
    EXPECT_NE(Assets::Find<TextAsset>("Sign"), nullptr);
    _resources->sceneBundleUnload();
    EXPECT_EQ(Assets::Find<TextAsset>("Sign"), nullptr);
    EXPECT_NE(Assets::Find<TextAsset>("Hud"), nullptr);
}

TEST_F(Resources, AFailedSceneDownloadWaitsForTheRetry) {
    test::LoadRows("BundleTable", {"", "BundleFileName='town' Version='3'"});
    _resources->SetBundleAddress("http://127.0.0.1/../");
    // The routine starts while the cache is still empty, so its first attempt has to use the bad
    // address. Filling the cache and mending the address afterwards does not wake it; it goes on
    // when RestartDownloadScene is called.
    const RoutineHandle loading = _resources->StartRoutine(_resources->LoadBundleScene("Town", false));
    CacheBundle("town", 3, {{"Sign.txt", ""}});
    _resources->SetBundleAddress("http://127.0.0.1/");
    RunFrames(5);
    EXPECT_TRUE(loading);
    _resources->CallByName("RestartDownloadScene");
    RunFrames(2);
    EXPECT_FALSE(loading);
    EXPECT_NE(Assets::Find<TextAsset>("Sign"), nullptr);
}

TEST(DownloadSize, TheByteCountIsScaledInSinglePrecision) {
    // Just below 2^30, single-precision numbers lie 64 apart. 1,073,741,791 rounds down to 2^30 -
    // 64, stays under the limit and prints as 1024.00MB; one byte more is a tie that rounds up to
    // 2^30 and changes the unit. Small sizes stay in MB, down to 0.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0.00MB"},
        {734'003'200, "700.00MB"},
        {1'073'741'791, "1024.00MB"},
        // Becomes 2^30 as a single-precision number.
        {1'073'741'792, "1.00GB"},
        {1'610'612'736, "1.50GB"},
        {5'000'000'000, "4.66GB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(DownloadSizeText(bytes), text) << bytes;
}

TEST_F(Resources, TheTableLanguageComesFromTheSettingOrElseTheDevice) {
    // With -1 stored the device's locale decides and the result is stored. A stored number wins
    // over the locale, but 41 is read back as language 6 while the setting keeps 41. Languages
    // without a folder of their own here, such as 22, use the English one.
    const struct {
        int stored;
        const char* locale;
        int language, storedAfter;
        const char* folder;
    } cases[] = {
        {-1, "zh_TW", 41, 41, "Chinese"},    {41, "ko_KR", 6, 41, "Chinese"},  {-1, "fr_FR", 10, 10, "English"},
        {-1, "ja_JP", 10, 10, "English"},    {22, "ko_KR", 22, 22, "English"}, {-1, "ko_KR", 23, 23, "Korean"},
        {20, "en_US", 20, 20, "Indonesian"}, {36, "en_US", 36, 36, "Thai"},    {-1, "vi_VN", 39, 39, "Vietnamese"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", test.stored, test.locale));
        Settings::SetInt(kLanguageSetting, test.stored);
        Device::Override().locale = test.locale;
        XmlDataTable::FolderPathSettingOnChangeTime();
        EXPECT_EQ(static_cast<int>(XmlDataTable::CurrentTableLanguage()), test.language);
        EXPECT_EQ(Settings::GetInt(kLanguageSetting), test.storedAfter);
        EXPECT_EQ(XmlDataTable::GetResourceFolder(), fmt::format("BundleData/XML/{}/", test.folder));
    }
}

TEST_F(Resources, TablesAndGridsAreLoadedOnceFromTheLanguagesBundle) {
    AddMessages("English", "en");
    AddMessages("Thai", "th");
    AddBundle("BundleData/XML/Korean/",
              {{"WorldMapTable.xml", test::TableText("WorldMapTable", {"ID='1' DataNum='4'"})}});
    // Row 1 of the world map names data number 4, which leads to MC_4.bytes. Its bytes are not
    // zero because a zero would end the literal when it becomes a string.
    AddBundle("BundleData/ZoneData/", {{"MC_4.bytes", "\1\1"}});
    Settings::SetInt(kLanguageSetting, 36);
    XmlDataTable::LoadTableFromPC();
    EXPECT_TRUE(XmlDataTable::IsLoaded());
    EXPECT_EQ(InGameMessageTable::GetText("Key"), "th");

    Settings::SetInt(kLanguageSetting, 23);
    // The tables are already loaded, so this call changes nothing in spite of the new language;
    // ReloadTable is what reads the Korean folder.
    XmlDataTable::LoadTableFromPC();
    EXPECT_EQ(WorldMapTable::Count(), 0);
    XmlDataTable::ReloadTable();
    ASSERT_EQ(WorldMapTable::Count(), 1);
    EXPECT_EQ(WorldMapTable::GetProperty(1)->MCData.size(), 2u);

    // A loader made anew reads the tables again.
    XmlDataTable::Instance->Object().DestroyNow();
    EXPECT_FALSE(XmlDataTable::Instance);
    EXPECT_FALSE(XmlDataTable::IsLoaded());
}

}  // namespace

}  // namespace vosk
