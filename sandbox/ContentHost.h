#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vosk::sandbox {

/// Serves the packed site over HTTP on 127.0.0.1, from threads of its own. In the configuration file it replaces the
/// placeholder ports with the real ones. Paths are relative to the site ("p2elive/Vosk_Config.json").
class ContentHost {
public:
    struct Request {
        std::string path;
        /// Where the range asked for begins; 0 for the whole file.
        size_t offset = 0;
        bool operator==(const Request&) const = default;
    };

    /// The configuration's servers take the `loginPorts` in turn. Throws when `port` is taken; 0 picks a free one.
    ContentHost(std::filesystem::path site, uint16_t port, std::vector<uint16_t> loginPorts);
    ~ContentHost();

    /// "http://127.0.0.1:<port>/"
    std::string Url() const;

    /// Serves `body` in place of the file from now on.
    void Override(const std::string& path, std::string body);
    /// Breaks the next transfer of `path` off after `bytes` bytes.
    void CutNextTransfer(const std::string& path, size_t bytes);
    /// The requests since the last call, oldest first.
    std::vector<Request> TakeRequests();

private:
    class Server;
    std::unique_ptr<Server> _server;
};

}  // namespace vosk::sandbox
