/*
 * Test fixture that steps an engine frame by frame on a clock the test moves by hand. StartEngine
 * must come first, since RunFrames uses the engine it creates; each frame settles bundle
 * downloads, then advances the clock, then runs the engine.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/assets/BundleDownload.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "platform/Clock.h"
#include "tests/support/ErrorLog.h"

namespace vosk::test {

/// An engine on the manual clock, with layouts given as text.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 50;

    /// Starts the engine with its own features and these classes.
    template <class... Classes>
    void StartEngine(Registry registry = {}) {
        RegisterEngineFeatures(registry);
        registry.Add<Classes...>();
        Clock::UseManual(1'800'000'000);
        _engine.emplace(std::move(registry));
        Layouts::SetSource([this, others = Layouts::CurrentSource()](const std::string& file) {
            // The map is read at each request, so text put in _files later is found too; other
            // names go to the previous source.
            if (const auto found = _files.find(file); found != _files.end()) return std::optional(found->second);
            return others ? others(file) : std::nullopt;
        });
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            BundleDownload::SettleAll();
            Clock::Advance(kFrameSeconds);
            _engine->RunFrame();
        }
    }
    // Rounds to whole frames: 0.5 seconds runs 25, 0.005 runs none.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

    std::map<std::string, std::string> _files;
    std::optional<Engine> _engine;
};

}  // namespace vosk::test
