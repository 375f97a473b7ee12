/*
 * Copies another object's text or sprite onto its own object in the late update, after ordinary
 * updates have run. Source finds that object by path and keeps it, searching at most once a second
 * while it is missing.
 */
#include "combat/sleep/Mirror.h"

#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace vosk {
namespace {

/// Seconds between searches for a source that is missing.
constexpr double kSearchInterval = 1;

}  // namespace

void Mirror::Declare(ClassInfo& type) {
    type.Field("mirrors", &Self::_sourcePath);
    type.Field("follower", &Self::_follower, true);
}

// "TopInfoUI/Label_HP" looks for an active TopInfoUI and then for Label_HP below it; a path
// without a slash names the source itself. The search time starts far in the past, so the first
// call searches at once.
SceneObject* Mirror::Source() {
    if (_source || Time::RealNow() - _lastSearchTime < kSearchInterval) return _source;
    _lastSearchTime = Time::RealNow();
    const std::string_view path = _sourcePath;
    const size_t slash = path.find('/');
    SceneObject* root = SceneObject::FindActive(path.substr(0, slash));
    _source = root && slash != std::string_view::npos ? root->Find(path.substr(slash + 1)) : root;
    return _source;
}

void Mirror::OnLateUpdate() {
    const SceneObject* source = Source();
    const bool isShown = source && source->IsActive();
    // With a follower, only its visibility is driven; a label or sprite on this object is left
    // alone.
    if (_follower) return _follower->SetActive(isShown);
    if (Label* label = Object().Get<Label>()) {
        const Label* from = source ? source->Get<Label>() : nullptr;
        label->SetText(isShown && from ? from->Text() : "");
        if (from) label->SetColor(from->GetColor());
    } else if (Sprite* sprite = Object().Get<Sprite>()) {
        Sprite* from = source ? source->Get<Sprite>() : nullptr;
        if (!from) return sprite->SetSpriteName("");
        sprite->SetSprite(from->GetAtlas(), isShown ? from->SpriteName() : "");
        sprite->SetFillAmount(from->FillAmount());
    }
}

}  // namespace vosk
