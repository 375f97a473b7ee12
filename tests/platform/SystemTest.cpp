/*
 * Covers the platform services that sit around the game: command line options, opening web
 * addresses, device identity and locale, encryption and Base64, random numbers and logging.
 * Several of them keep static state, so tests swap in a recording browser, a locale or a log sink
 * and then look at what reached it. Parse stands in for the program's start, and TakeErrors counts
 * the error lines a bad option leaves.
 */
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Cipher.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Options.h"
#include "platform/Random.h"
#include "platform/RunState.h"
#include "tests/support/ErrorLog.h"

namespace vosk {
namespace {

// The program name goes in front because parsing expects it as the first argument. An empty result
// means the options were accepted; a number is the exit code.
std::optional<int> Parse(Options& options, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "vosk");
    return options.Parse(static_cast<int>(arguments.size()), arguments.data(), "");
}

TEST(Options, TheCommandLineHoldsOverTheSettingsFile) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() / "vosk.conf";
    ASSERT_TRUE(Files::WriteAtomic(file,
                                   "app-version = 1.2.3\ndevelopment = true\nstore = huawei\nsize = 800x600\n"
                                   "cipher-key = \"Key 4 me\"\ndeveloper-device = 0123456789abcdef0123456789abcdef\n"));
    Options options;
    // The size is given twice, 800x600 in the file and 1680x720 here, and the width must be 1680.
    // The rest is taken from the file, apart from the host, which gains a closing slash.
    ASSERT_FALSE(
        Parse(options, {"--settings", file.c_str(), "--size", "1680x720", "--config-host", "https://a.example"}));
    EXPECT_EQ(options.build.version, "1.2.3");
    EXPECT_FALSE(options.build.live);
    EXPECT_EQ(options.build.store, BuildSettings::Store::kHuawei);
    EXPECT_EQ(options.build.configHost, "https://a.example/");
    EXPECT_EQ(options.width, 1680);
    EXPECT_EQ(options.build.cipherKey, "Key 4 me");
    EXPECT_EQ(options.build.developerDeviceId, "0123456789abcdef0123456789abcdef");
}

TEST(Options, ABadOneGivesOneLineAndAFailure) {
    // Each option is wrong by itself, so a failure names its cause. The Cyrillic key is 4 letters
    // but 8 bytes in UTF-8, the same byte count as the valid "Key 4 me", so a check of the byte
    // length alone would let it through. The device id fails for its capital letters.
    for (const char* option :
         {"--nonsense", "--size=big", "--size=0x720", "--size=99999999999x1", "--store=corner",
          "--config-host=file:///etc", "--cipher-key=short", "--cipher-key=ключ",
          "--developer-device=0123456789ABCDEF0123456789ABCDEF", "--app-version=1.x", "--settings=/missing"}) {
        Options options;
        EXPECT_EQ(Parse(options, {option}), 2) << option;
        EXPECT_EQ(test::TakeErrors("--help"), 1) << option;
    }
}

TEST(Application, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    // The recorder takes the place of the real browser, so nothing opens during the test.
    Application::SetBrowser([&](const std::string& address) { opened.push_back(address); });
    for (const char* address :
         {"", "http://", "file:///etc/passwd", "--help", "javascript:x", "http://a b", "http://a\n"})
        EXPECT_FALSE(Application::OpenUrl(address)) << address;
    // The scheme is matched without regard to case, and the address is handed on unchanged, with
    // "$(x)" as plain text.
    EXPECT_TRUE(Application::OpenUrl("HTTPS://a.example/?q=$(x)"));
    EXPECT_EQ(opened, std::vector<std::string>{"HTTPS://a.example/?q=$(x)"});
}

TEST(Device, KeepsOneIdPerDataFolder) {
    const TemporaryFolder first, second;
    const auto idIn = [](const TemporaryFolder& folder) {
        // Without the reset, an id remembered from the previous folder could be returned instead
        // of the stored one.
        ResetRunState();
        Files::SetDataFolder(folder.Path());
        return Device::UniqueId();
    };
    const std::string id = idIn(first);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(idIn(second), id);
    EXPECT_EQ(idIn(first), id);
}

TEST(Device, ReadsLanguageAndCountryFromTheLocale) {
    // "kok_IN" starts with the letters of Korean but is another language, so the code before the
    // underscore has to match as a whole. A locale without an underscore has no country.
    const std::tuple<const char*, SystemLanguage, const char*> cases[] = {
        {"ko_KR", SystemLanguage::Korean, "KR"},
        {"zh_TW", SystemLanguage::ChineseTraditional, "TW"},
        {"en", SystemLanguage::English, ""},
        {"kok_IN", SystemLanguage::Unknown, "IN"}};
    for (const auto& [locale, language, country] : cases) {
        Device::Override().locale = locale;
        EXPECT_EQ(Device::Language(), language);
        EXPECT_EQ(Device::Country(), country);
    }
}

TEST(Cipher, MatchesThePublishedDesVector) {
    const std::string key = "\x01\x23\x45\x67\x89\xAB\xCD\xEF", vector = "\x12\x34\x56\x78\x90\xAB\xCD\xEF";
    const std::string secret = Cipher::DesEncrypt("Now is the time ", key, vector);
    // The text fills two 8-byte blocks, and padding follows them, so the published vector is
    // compared with the first 16 bytes. The length is explicit because the expected bytes contain
    // a zero.
    EXPECT_EQ(secret.substr(0, 16),
              std::string("\xE5\xC7\xCD\xDE\x87\x2B\xF2\x7C\x43\xE9\x34\x00\x8C\x38\x9C\x0F", 16));
    EXPECT_EQ(Cipher::DesDecrypt(secret, key, vector), "Now is the time ");
    // Without the padding at its end the data is refused, although both text blocks are complete.
    EXPECT_FALSE(Cipher::DesDecrypt(secret.substr(0, 16), key, vector));
}

TEST(Cipher, Base64IsStrict) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Cipher::ToBase64(bytes), text);
        EXPECT_EQ(Cipher::FromBase64(text), bytes);
    }
    // In turn: missing padding, nothing but padding, padding in the middle, and a space.
    for (const char* text : {"Zg", "====", "Z=g=", "Zm9 "}) EXPECT_FALSE(Cipher::FromBase64(text)) << text;
}

TEST(Random, RepeatsBySeedAndExcludesTheUpperBound) {
    Random::Seed(7);
    RandomSource twin(7);
    std::set<int> seen;
    // Insert returns the element whether it is new or already there, so one expression records the
    // draw and compares it with the twin's.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(*seen.insert(Random::Range(-2, 2)).first, twin.Range(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    // An empty range gives its lower bound. The full range below has a width that does not fit in
    // an int32_t.
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Debug, WritesOnlyErrorsUnlessVerbose) {
    using Lines = std::vector<std::pair<LogLevel, std::string>>;
    Lines lines;
    // The sink writes to a local list by reference, so the previous one has to be put back before
    // the test returns.
    const Debug::Sink previous =
        Debug::SetSink([&](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    for (const bool verbose : {false, true}) {
        Debug::SetVerbose(verbose);
        Debug::Log("normal {}", verbose);
        Debug::LogWarning("warning {}", verbose);
        Debug::LogError("error {}", verbose);
    }
    // Verbosity goes back to what the environment asks for, not to the value the loop left.
    Debug::SetVerbose(std::getenv("VOSK_VERBOSE") != nullptr);
    Debug::SetSink(previous);
    EXPECT_EQ(lines, (Lines{{LogLevel::kError, "error false"},
                            {LogLevel::kNormal, "normal true"},
                            {LogLevel::kWarning, "warning true"},
                            {LogLevel::kError, "error true"}}));
}

}  // namespace
}  // namespace vosk
