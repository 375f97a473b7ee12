/*
 * Keeps and runs handlers of two kinds: plain functions, and declared methods found by name on a
 * component. Each owned entry holds a reference that empties with its owner, so `isOwned` with an
 * empty `owner` marks a dead entry. Running skips such entries, and the next `Add` drops them.
 */
#include "engine/scene/Event.h"

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

namespace vosk {

void Event::Add(Component* owner, std::function<void()> handler) {
    std::erase_if(_handlers, [](const Handler& old) { return old.isOwned && !old.owner; });
    if (handler) _handlers.push_back({.owner = owner, .isOwned = owner != nullptr, .function = std::move(handler)});
}

bool Event::AddByName(Component& target, std::string_view call) {
    std::string_view argument;
    if (const size_t open = call.find('('); open != call.npos && call.back() == ')') {
        // For "OnClick_Tab(2)" `open` is 11 and the size 14, so one character from index 12 on is
        // taken: "2".
        argument = call.substr(open + 1, call.size() - open - 2);
        call = call.substr(0, open);
    }
    const MethodInfo* method = target.Class().FindMethod(call);
    if (method)
        _handlers.push_back({.owner = target, .isOwned = true, .method = method, .argument = std::string(argument)});
    return method != nullptr;
}

void Event::Set(Component* owner, std::function<void()> handler) {
    Clear();
    Add(owner, std::move(handler));
}

void Event::Invoke(Component& sender) const {
    // Handlers may change `_handlers`, which would invalidate a loop over the list itself.
    const std::vector<Handler> handlers = _handlers;
    for (const Handler& handler : handlers) {
        if (handler.isOwned && !handler.owner) continue;
        if (handler.method) {
            Guarded(handler.method->name, [&] { handler.method->Invoke(*handler.owner, handler.argument, &sender); });
        } else {
            Guarded(sender.Object().Name(), handler.function);
        }
    }
}

void Event::CopyFrom(const Event& original, const CopyMap& copies) {
    Clear();
    for (const Handler& handler : original._handlers) {
        if (handler.method) copies.Remap(_handlers.emplace_back(handler).owner);
    }
}

}  // namespace vosk
