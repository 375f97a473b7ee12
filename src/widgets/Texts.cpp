/*
 * Sends message keys through one replaceable function, and has the widgets found below the scene
 * roots refresh on request.
 */
#include "widgets/Texts.h"

#include "platform/RunState.h"
#include "widgets/Widget.h"

namespace vosk {
namespace {

RunState<Texts::Resolver> currentResolver;

}  // namespace

void Texts::SetResolver(Resolver resolver) { *currentResolver = std::move(resolver); }

// An empty key skips the resolver and comes back unchanged.
std::string Texts::Resolve(std::string_view key) {
    return *currentResolver && !key.empty() ? (*currentResolver)(key) : std::string(key);
}

void Texts::NotifyChanged() {
    for (const SceneObject* root : SceneObject::Roots()) {
        for (Widget* widget : root->GetAllInChildren<Widget>()) widget->OnTextsChanged();
    }
}

}  // namespace vosk
