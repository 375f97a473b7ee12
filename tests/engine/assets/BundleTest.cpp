/*
 * Bundles are opened from zips built in memory, then searched, unloaded and damaged. Assets are
 * looked up by type and name, first in the bundle that asks, then in other open bundles, then in
 * the package folder. TakeErrors counts the logged errors that match a text, so a refusal has to
 * be reported exactly once as well as return null.
 */
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "platform/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBundle.h"

namespace vosk::test {
namespace {

struct Bundles : EngineTest {
    Bundles() { StartEngine(); }

    // "none" keeps a missing asset apart from an empty one, which gives "".
    static std::string TextOf(const std::shared_ptr<TextAsset>& asset) {
        return asset ? std::string(asset->Text()) : "none";
    }
};

TEST_F(Bundles, FindAssetsByTypeInAnyCaseAndShareThem) {
    const auto bundle =
        OpenBundle({{"Bell.xml", "<Object/>"}, {"Bell.wav", SilentWav(8)}, {"MC_1.bytes", "grid"}, {"Nil.txt", ""}});
    const auto grid = bundle->Load<TextAsset>("mc_1.bytes");
    EXPECT_EQ(TextOf(grid), "grid");
    // The same pointer comes back with or without the extension and in either case.
    EXPECT_EQ(bundle->Load<TextAsset>("MC_1"), grid);
    // Bell.xml and Bell.wav share a stem, so the type asked for decides between them.
    EXPECT_EQ(TextOf(bundle->Load<TextAsset>("bell")), "<Object/>");
    EXPECT_EQ(TextOf(bundle->Load<TextAsset>("nil")), "");
    EXPECT_EQ(bundle->Load<AudioClip>("BELL")->name, "Bell");
    // An exact file name does not help when the type is wrong.
    EXPECT_FALSE(bundle->Load<AudioClip>("MC_1.bytes"));

    bundle->Unload();
    EXPECT_FALSE(Assets::Find<TextAsset>("MC_1"));
    // The caller's pointer keeps the asset alive after the bundle has let go of it.
    EXPECT_EQ(TextOf(grid), "grid");
}

TEST_F(Bundles, NamesResolveAtHomeThenInOtherBundlesThenInThePackage) {
    const TemporaryFolder folder;
    // Lies beside the package folder, within reach of both "../secret" and the link, so the
    // lookups below fail by refusal and not for want of a file.
    ASSERT_TRUE(Files::WriteAtomic(folder.Path() / "secret.txt", "secret"));
    for (const char* name : {"A.wav", "B.wav", "C.wav"}) {
        ASSERT_TRUE(Files::WriteAtomic(folder.Path() / "package/Sounds" / name, SilentWav(3)));
    }
    std::filesystem::create_symlink(folder.Path() / "secret.txt", folder.Path() / "package/link.txt");
    Assets::SetPackageFolder(folder.Path() / "package");
    const auto home = OpenBundle({{"A.wav", SilentWav(1)},
                                  {"Chimes.xml",
                                   "<Object><AudioSource clip='A.wav'/><AudioSource clip='B.wav'/>"
                                   "<AudioSource clip='C.wav'/></Object>"}});
    const auto other = OpenBundle({{"A.wav", SilentWav(2)}, {"B.wav", SilentWav(2)}});

    const SceneObject& copy = home->Load<ObjectTemplate>("chimes")->Instantiate();
    std::vector<size_t> sizes;
    for (const AudioSource* source : copy.GetAllInChildren<AudioSource>())
        sizes.push_back(source->Clip()->samples.size());
    // Sample counts tell the origin: A.wav has 1 from home though the others hold it too, B.wav
    // has 2 from the other bundle, C.wav has 3 from the package.
    EXPECT_EQ(sizes, (std::vector<size_t>{1, 2, 3}));
    EXPECT_EQ(copy.Name(), "Chimes");

    EXPECT_TRUE(Assets::Package().Load<AudioClip>("sounds/c"));
    for (const char* outside : {"../secret", "link"}) EXPECT_FALSE(Assets::Package().Load<TextAsset>(outside));
}

TEST_F(Bundles, AnOpenBundleFeedsTheSceneLoaderAndTakesItsTemplatesWhenItCloses) {
    const size_t objects = SceneObject::Count();
    auto bundle = OpenBundle({{"Town.xml", "<Scene><Well name='Square'/></Scene>"}, {"Well.xml", "<Object/>"}});
    ASSERT_TRUE(Scenes::LoadNow("Town"));
    ASSERT_TRUE(bundle->Load<ObjectTemplate>("Well"));
    bundle.reset();
    RunFrames();
    EXPECT_TRUE(SceneObject::FindActive("Square"));
    // Only the town's well is left over; the template's own objects went with the bundle.
    EXPECT_EQ(SceneObject::Count(), objects + 1);
}

TEST_F(Bundles, RefuseNamesThatLeadOutAndZipsThatAreCutShort) {
    for (const char* name : {"../a.txt", "/etc/a.txt", "b/../../a.txt", "b\\a.txt", "c:a.txt"}) {
        EXPECT_FALSE(OpenBundle({{name, "x"}})) << name;
        EXPECT_EQ(TakeErrors("Bundle \"test\" is damaged"), 1);
    }
    const std::vector<uint8_t> zip = ZipOf({{"a.txt", "text"}});
    // Tries every prefix, from no bytes at all to one byte short of the whole.
    for (size_t size = 0; size < zip.size(); ++size) {
        EXPECT_FALSE(Bundle::Open("cut", {zip.begin(), zip.begin() + size})) << size;
        EXPECT_EQ(TakeErrors("\"cut\""), 1);
    }
}

TEST_F(Bundles, ADamagedAssetIsOneErrorThatNamesIt) {
    std::vector<uint8_t> zip =
        ZipOf({{"Flipped.wav", SilentWav(100)}, {"Broken.xml", "<AudioSource clip='Nothing.wav'/>"}});
    *std::search_n(zip.begin(), zip.end(), 50, 0x80) = 0;
    // The zip still opens, since the damage lies within one asset and shows only when that is
    // loaded.
    const auto bundle = Bundle::Open("sounds", zip);
    // The second round fails again but adds no error, so the counts below stay at 1.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(bundle->Load<AudioClip>("Flipped"));
        EXPECT_FALSE(bundle->Load<ObjectTemplate>("Broken"));
    }
    EXPECT_EQ(TakeErrors("\"Flipped.wav\" of bundle \"sounds\""), 1);
    EXPECT_EQ(TakeErrors("Nothing.wav"), 1);
}

}  // namespace
}  // namespace vosk::test
