/*
 * Parses the command line, then runs one client after another until a run ends with a request to
 * quit.
 */
#include "app/Client.h"

int main(int argc, char** argv) {
    using namespace vosk;
    Options options;
    if (const auto status = options.Parse(argc, argv, "The Vosk client.")) return *status;
    if (options.build.configHost.empty() && options.toolScene.empty()) {
        Debug::LogError("--config-host is required; ./run starts a sandbox and passes its address");
        return 2;
    }
    try {
        for (;;) {
            // Lives for one turn of the loop, so it is destroyed before a restart builds the next
            // one.
            Client client(options, Client::Output::kWindowAndSound);
            client.LoadFirstScene(Client::FirstScene(options));
            if (client.Run() == Application::Request::kQuit) return 0;
        }
    } catch (const std::exception& error) {
        Debug::LogError("{}", error.what());
        return 1;
    }
}
