/*
 * Drives the SoundManager in a running engine against a temporary package of one-second silent
 * clips, and judges it by which sources under its object are playing and how loud. A test stores
 * settings, plays sounds, lets engine time pass and compares the playing names and volumes with a
 * literal. In the switch test SetGeneralOnOff follows each change of a switch. Because the clips
 * last one second, the time that is run decides which sounds must have ended and which can still
 * be heard only because they loop.
 */
#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"
#include "engine/audio/AudioSource.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "tests/support/EngineTest.h"

namespace vosk {
namespace {

using Volumes = std::multimap<std::string, float>;

/// One second of silence: 8-bit mono at 8192 samples a second.
std::string OneSecondWav() {
    constexpr char kHeader[] = "RIFF\x24\x20\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x20\0\0\1\0\x08\0data\0\x20\0\0";
    // The header holds zero bytes, so its length comes from sizeof less the closing null. Unsigned
    // 8-bit samples rest at 0x80, not at 0.
    return std::string(kHeader, sizeof kHeader - 1) + std::string(8192, '\x80');
}

struct Sounds : test::EngineTest {
    Sounds() {
        StartEngine();
        const Files::Path folder = package.Path() / "Sounds";
        EXPECT_TRUE(Files::WriteAtomic(folder / "Clip.wav", OneSecondWav()));
        for (const char* name : {"Hit", "Npc", "Warning", "sfx_quest_1", "sfx_quest_2", "A", "B", "C"})
            EXPECT_TRUE(Files::WriteAtomic(folder / fmt::format("{}.xml", name), R"(<AudioSource clip="Clip.wav"/>)"));
        Assets::SetPackageFolder(package.Path());
        SceneObject::Create("Resources").Add<ResourceManager>();
    }

    // Names may repeat, hence the multimap; volumes are rounded to hundredths so that they compare
    // equal to literals such as 0.33f.
    Volumes Playing() const {
        Volumes playing;
        for (const AudioSource* source : sound->Object().GetAllInChildren<AudioSource>())
            if (source->IsPlaying()) playing.emplace(source->Object().Name(), std::round(source->Volume() * 100) / 100);
        return playing;
    }

    void PlayOneOfEachKind() const {
        sound->PlaySound("Hit", 0.5f);
        sound->PlaySound("sfx_quest_1");
        sound->PlayNPCSound("Npc");
        sound->PlaySoundIgnoreVolume("Warning");
    }

    TemporaryFolder package;
    SoundManager::Access sound;
};

TEST_F(Sounds, EachKindHasItsSwitchAndVolume) {
    Settings::SetFloat("GameSettingUI_SFXVolume", 0.8f);
    Settings::SetFloat("GameSettingUI_DialVolume", 0.3f);
    Settings::SetFloat("GameSettingUI_NotiVolume", 0.2f);
    // Hit gives 0.5 x 0.8 = 0.4. Npc plays at the effect volume, 0.8, yet falls silent with either
    // the SFX or the Dial switch off.
    const std::pair<const char*, Volumes> whenOff[] = {
        {"GameSettingUI_SFX", {{"sfx_quest_1", 0.3f}, {"Warning", 0.2f}}},
        {"GameSettingUI_Dial", {{"Hit", 0.4f}, {"Warning", 0.2f}}},
        {"GameSettingUI_Noti", {{"Hit", 0.4f}, {"Npc", 0.8f}, {"sfx_quest_1", 0.3f}}}};
    for (const auto& [key, expected] : whenOff) {
        Settings::SetInt(key, 1);
        sound->SetGeneralOnOff(true);
        PlayOneOfEachKind();
        EXPECT_EQ(Playing(), expected) << key;
        RunSeconds(1.1);
        EXPECT_TRUE(sound->Object().Children().empty());
        // A missing key counts as on, so the next round starts with this switch on again.
        Settings::Delete(key);
    }
}

TEST_F(Sounds, TheTenthEffectIsDroppedButNotInterfaceSoundsOrWarnings) {
    for (int i = 0; i < 12; ++i) sound->PlaySound("Hit");
    PlayOneOfEachKind();
    sound->PlaySoundUI("A");
    EXPECT_EQ(Playing().count("Hit"), 9u);
    // Nine Hits, Warning and A make 11: the quest voice and the NPC sound are dropped at the limit
    // too.
    EXPECT_EQ(sound->Object().Children().size(), 11u);
}

TEST_F(Sounds, AVoiceCutsOffItsPredecessor) {
    for (const char* name : {"sfx_quest_1", "Hit", "sfx_quest_2", "Unknown", ""}) sound->PlaySound(name);
    sound->PlayNPCSound("Npc");
    sound->PlayNPCSound("Npc");
    EXPECT_EQ(Playing(), (Volumes{{"Hit", 1}, {"Npc", 1}, {"sfx_quest_2", 1}}));
}

TEST_F(Sounds, ADownloadedSoundHoldsOverThePackagedOne) {
    const std::string_view looping = R"(<AudioSource clip="Clip.wav" loop="true"/>)";
    const auto bundle = Bundle::Open("sounds", Archive::MakeZip({{"Hit.xml", {looping.begin(), looping.end()}}}));
    ResourceManager::Instance->AddBundle({bundle, "BundleData/Sounds/"});
    sound->PlaySound("Hit");
    sound->PlaySound("A");
    // The packaged Hit would end after one second, as A does, so a Hit still playing after two is
    // the bundle's looping one.
    RunSeconds(2);
    EXPECT_EQ(Playing(), (Volumes{{"Hit", 1}}));
}

TEST_F(Sounds, MusicCrossFadesToTheStoredVolume) {
    Settings::SetFloat("GameSettingUI_BGMVolume", 0.5f);
    sound->PlayMusic("A");
    RunSeconds(2);
    sound->PlayMusic("A");
    EXPECT_EQ(Playing(), (Volumes{{"A", 0.5f}}));

    sound->PlayMusic("B");
    RunFrames(9);
    // During the fade the two volumes still add up to the stored 0.5.
    EXPECT_EQ(Playing(), (Volumes{{"A", 0.33f}, {"B", 0.17f}}));
    // A third track in the middle of a fade ends the oldest at once, leaving B and C.
    sound->PlayMusic("C");
    EXPECT_EQ(Playing().count("A"), 0u);
    EXPECT_EQ(Playing().size(), 2u);
    RunSeconds(0.6);
    EXPECT_EQ(Playing(), (Volumes{{"C", 0.5f}}));

    Settings::SetFloat("GameSettingUI_BGMVolume", 7);
    sound->UpdateGameSettingBgmVolume();
    EXPECT_EQ(Playing(), (Volumes{{"C", 1}}));
    sound->PlayMusic("Unknown");
    RunSeconds(0.7);
    EXPECT_EQ(Playing(), Volumes{});
}

TEST_F(Sounds, AStoredMasterSwitchSilencesEverythingFromTheStart) {
    Settings::SetInt("GameSettingUI_General", 1);
    sound->PlayMusic("A");
    PlayOneOfEachKind();
    RunFrames(1);
    EXPECT_EQ(Playing(), Volumes{});
    // The music asked for while silent is remembered and starts now; the four single sounds are
    // not.
    sound->SetGeneralOnOff(true);
    EXPECT_EQ(Playing(), (Volumes{{"A", 1}}));
}

}  // namespace
}  // namespace vosk
