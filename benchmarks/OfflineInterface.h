#pragma once

#include "engine/scene/Layouts.h"
#include "network/Network.h"
#include "tests/support/game/InterfaceTest.h"

namespace vosk::bench {

/// The interface without a server: requests wait for ever, and only what a bench pushes is answered.
struct OfflineInterface : test::InterfaceTest {
    OfflineInterface() {
        SetUp();
        Layouts::LoadText("<Canvas><Network/></Canvas>");
        game.RunFrames();
        Network::Instance->StopAllRoutines();
    }

    void TestBody() override {}
    using InterfaceTest::game;
};

}  // namespace vosk::bench
