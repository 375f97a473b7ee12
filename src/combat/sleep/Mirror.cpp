#include "combat/sleep/Mirror.h"

#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace vosk {

void Mirror::Declare(ClassInfo& type) {
    type.Field("mirrors", &Self::_source);
    type.Field("follower", &Self::_follower, true);
}

void Mirror::OnLateUpdate() {
    if (_follower) return _follower->SetActive(_source->IsActive());
    if (const Label* from = _source->Get<Label>()) {
        Label& label = *Object().Get<Label>();
        label.SetText(_source->IsActive() ? from->Text() : "");
        label.SetColor(from->GetColor());
    } else if (Sprite* source = _source->Get<Sprite>()) {
        Sprite& sprite = *Object().Get<Sprite>();
        sprite.SetSprite(source->GetAtlas(), _source->IsActive() ? source->SpriteName() : "");
        sprite.SetFillAmount(source->FillAmount());
    }
}

}  // namespace vosk
