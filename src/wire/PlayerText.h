#pragma once

#include <string>
#include <string_view>

namespace vosk {

/// Text that another player wrote, as a message brings it. Its only accessor takes out every markup tag, so that it can
/// colour, underline or link nothing wherever it is shown.
class PlayerText {
public:
    PlayerText() = default;
    PlayerText(std::string written) : _written(std::move(written)) {}
    PlayerText(std::string_view written) : _written(written) {}
    PlayerText(const char* written) : _written(written) {}

    std::string Text() const;

    bool operator==(const PlayerText&) const = default;

private:
    friend class CPacket;
    std::string _written;
};

}  // namespace vosk
