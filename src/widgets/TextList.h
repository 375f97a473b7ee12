#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace vosk {

/// Makes its label show the entries added last, one below the other, newest last.
class TextList : public Component {
    VOSK_COMPONENT(TextList, Component)

public:
    void Add(std::string entry);
    void Clear();
    const std::deque<std::string>& Entries() const { return _entries; }

private:
    void Show();

    std::deque<std::string> _entries;
    int _capacity = 5;
};

}  // namespace vosk
