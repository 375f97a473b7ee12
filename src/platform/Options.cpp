/*
 * Turns the command line, and a settings file that it may name, into the fields of an `Options`.
 * `Parse` registers the run options, the build options and the caller's own flags on one CLI11 app
 * and parses once, so a field keeps its initial value where nothing is given. Failed pattern
 * checks and the callbacks' own throws both end up in its catch blocks, which pick the exit
 * status.
 */
#include "platform/Options.h"

#include <CLI/CLI.hpp>
#include <regex>

#include "platform/Application.h"
#include "platform/Log.h"

namespace vosk {
namespace {

constexpr int kBadUsage = 2;
constexpr int kMinSize = 240, kMaxSize = 8192;

// An empty answer means that the value passes, and the whole value has to match. Just the pointer
// to `pattern` is kept, so it must outlive the app, as the literals passed here do.
CLI::Validator Matching(const char* pattern, std::string expected) {
    return CLI::Validator(
        [pattern, expected](const std::string& value) {
            return std::regex_match(value, std::regex(pattern)) ? "" : "expected " + expected;
        },
        "");
}

void AddBuildOptions(CLI::App& app, BuildSettings& build) {
    const auto setHost = [&build](const std::string& host) {
        if (!IsWebAddress(host)) throw CLI::ValidationError("--config-host", "expected an http:// or https:// address");
        build.configHost = host.ends_with('/') ? host : host + "/";
    };
    const auto setStore = [&build](const std::string& name) {
        using enum BuildSettings::Store;
        // `IsMember` has already refused other names, so `kDefault` stands for "default" alone.
        build.store = name == "onestore" ? kOneStore : name == "huawei" ? kHuawei : kDefault;
    };
    app.add_option_function<std::string>("--config-host", setHost, "Address of the configuration host")
        ->type_name("URL");
    app.add_flag("--live,!--development", build.live, "Which configuration to use; live unless told otherwise");
    // At most nine digits a group, so that each number fits a 32-bit int: 999999999 is below 2^31.
    app.add_option("--app-version", build.version, "The version that the client reports")
        ->check(Matching(R"(\d{1,9}(\.\d{1,9}){0,7})", "numbers separated by dots"))
        ->capture_default_str();
    app.add_option_function<std::string>("--store", setStore, "The store that the client was published in")
        ->check(CLI::IsMember({"default", "onestore", "huawei"}));
    app.add_option("--cipher-key", build.cipherKey, "Key that hides the stored login id")
        ->check(Matching("[ -~]{8}", "8 ASCII characters"));
    app.add_option("--developer-device", build.developerDeviceId, "Id of the device that may pass during maintenance")
        ->check(Matching("([0-9a-f]{32})?", "32 lower-case hexadecimal digits"));
}

void AddRunOptions(CLI::App& app, Options& options) {
    const auto setSize = [&options](const std::string& size) {
        // `stoi` stops at the `x`: 1280x720 gives 1280, and what follows the `x` gives 720. Five
        // digits a side cannot overflow it.
        options.width = std::stoi(size);
        options.height = std::stoi(size.substr(size.find('x') + 1));
        if (std::min(options.width, options.height) < kMinSize || std::max(options.width, options.height) > kMaxSize)
            throw CLI::ValidationError("--size", fmt::format("each side must be {} to {}", kMinSize, kMaxSize));
    };
    app.add_option("--data-dir", options.dataFolder, "Folder for the stored settings and the downloads")
        ->type_name("DIR");
    app.add_option("--package-dir", options.packageFolder, "Folder of the files shipped with the client")
        ->type_name("DIR");
    app.add_option_function<std::string>("--size", setSize, "Size of the window")
        ->check(Matching(R"(\d{1,5}x\d{1,5})", "a size such as 1280x720"))
        ->type_name("WxH");
    app.add_flag("--verbose", options.verbose, "Log more than the errors");
    app.add_option("--tool-scene", options.toolScene,
                   "Opens a development scene in place of the game, with no server: TestPlayer, LevelEditor, MapTest "
                   "or KeyBindings")
        ->check(Matching(R"([A-Za-z]{1,40})", "a scene's name"))
        ->type_name("NAME");
}

}  // namespace

std::optional<int> Options::Parse(int argc, const char* const* argv, const std::string& description,
                                  std::span<const ExtraFlag> extraFlags) {
    CLI::App app(description);
    // Has to precede the `Add...` calls, as an option copies the defaults when it is added. A
    // repeated option then takes its last value instead of being an error.
    app.option_defaults()->take_last();
    // What the command line gives wins over the same name in the file.
    app.set_config("--settings", "", "File of further options, one 'name = value' a line")->type_name("FILE");
    app.allow_config_extras(CLI::config_extras_mode::error);
    AddRunOptions(app, *this);
    AddBuildOptions(app, build);
    for (const ExtraFlag& flag : extraFlags) app.add_flag(flag.name, *flag.value, flag.help);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // `CLI::Success`, thrown for `--help`, derives from `CLI::Error`, so it has to be caught
        // first; `exit` prints the help and returns 0.
        return app.exit(request);
    } catch (const CLI::Error& error) {
        Debug::LogError("{} (see --help)", error.what());
        return kBadUsage;
    }
}

}  // namespace vosk
