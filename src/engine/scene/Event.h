#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace vosk {

class Component;
class CopyMap;
struct MethodInfo;

/// A list of handlers, which may be added to or replaced while it runs. As a declared field, a layout fills it with
/// method names (`click="OnClick_Tab(2); OnClick_Close"`); only those handlers pass to a copy.
class Event {
public:
    /// The handler is skipped once `owner` is destroyed.
    void Add(Component* owner, std::function<void()> handler);
    void Add(std::function<void()> handler) { Add(nullptr, std::move(handler)); }
    /// Adds a declared method, "Name" or "Name(argument)". False when the target has no such method.
    bool AddByName(Component& target, std::string_view call);

    /// Replaces all handlers.
    void Set(Component* owner, std::function<void()> handler);
    void Set(std::function<void()> handler) { Set(nullptr, std::move(handler)); }
    void Clear() { _handlers.clear(); }
    bool IsEmpty() const { return _handlers.empty(); }

    /// Runs the handlers that the list holds now, each guarded on its own.
    void Invoke(Component& sender) const;

    void CopyFrom(const Event& original, const CopyMap& copies);

private:
    struct Handler {
        Ref<Component> owner;
        bool isOwned = false;
        std::function<void()> function;
        const MethodInfo* method = nullptr;
        std::string argument;
    };
    std::vector<Handler> _handlers;
};

}  // namespace vosk
