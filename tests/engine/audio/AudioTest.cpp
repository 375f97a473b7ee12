/*
 * Sources made from layout text play a clip out of a bundle, with the mixer either lacking a
 * device or on SDL's dummy driver. The tests cover when playing ends, how voices are counted and
 * which wav files are refused.
 */
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBundle.h"

namespace vosk::test {
namespace {

struct Audio : EngineTest {
    Audio() { StartEngine(); }

    static AudioSource& Source(std::string_view attributes) {
        return *Layouts::LoadText(fmt::format("<AudioSource clip='Half.wav' {}/>", attributes)).Get<AudioSource>();
    }

    static bool OpenDevice(const char* driver) {
        // SDL picks its driver from this variable; it is unset afterwards so that the choice lasts
        // for this one call.
        setenv("SDL_AUDIODRIVER", driver, 1);
        const bool isOpen = Mixer::Open();
        unsetenv("SDL_AUDIODRIVER");
        return isOpen;
    }

    // 4000 samples last half a second, so a sound still plays at 0.48 s and has ended at 0.52 s.
    const std::shared_ptr<Bundle> bundle = OpenBundle({{"Half.wav", SilentWav(4000)}});
};

TEST_F(Audio, SoundsEndOnTimeWithoutADevice) {
    EXPECT_FALSE(OpenDevice("none-such"));
    AudioSource &once = Source(""), &looping = Source("loop='true' playOnEnable='true'");
    EXPECT_FALSE(once.IsPlaying());
    once.Play();
    RunSeconds(0.48);
    EXPECT_TRUE(once.IsPlaying());
    RunSeconds(0.04);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());

    looping.SetEnabled(false);
    looping.Play();
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(Audio, AVoiceLastsAsLongAsItsSourcePlays) {
    ASSERT_TRUE(OpenDevice("dummy"));
    AudioSource &first = Source("loop='true'"), &second = Source("loop='true'");
    first.Play();
    // Playing again does not add a voice: three calls on two sources make 2.
    first.Play();
    second.Play();
    EXPECT_EQ(Mixer::VoiceCount(), 2);
    first.Object().DestroyNow();
    EXPECT_EQ(Mixer::VoiceCount(), 1);
    second.Stop();
    EXPECT_EQ(Mixer::VoiceCount(), 0);
}

TEST_F(Audio, DamagedFilesAreRefused) {
    const std::string sound = SilentWav(10);
    std::vector<std::string> damaged;
    for (size_t size = 0; size < sound.size(); ++size) damaged.push_back(sound.substr(0, size));
    // The format's size, the encoding, the channels, the rate, the bits, and the data's size.
    for (const size_t at : {19, 20, 22, 27, 34, 43}) damaged.emplace_back(sound)[at] = '\xff';
    for (const std::string& bytes : damaged) {
        AssetFile file{"a.wav", {bytes.begin(), bytes.end()}};
        EXPECT_THROW(AudioClip::LoadAsset(file), std::runtime_error) << bytes.size();
    }
}

}  // namespace
}  // namespace vosk::test
