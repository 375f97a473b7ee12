/*
 * Fills, sizes, places and then shows a text bubble, using FunctionManager for the measurements.
 * The longer Show sets the collider and hands the rest to the shorter one, which leaves the
 * collider as it was.
 */
#include "ui/shell/ToolTip.h"

#include "widgets/Label.h"

namespace vosk {

void ToolTip::Declare(ClassInfo& type) { VOSK_FIELDS(_label, _sprite, _collider); }

void ToolTip::Show(SceneObject* Parents, std::string_view TextContents, Vec2 addSize, RepositionPvtType eReposType) {
    constexpr Vec2 kOffset{30, 0};
    Obj_Parent = Parents;
    _label->SetText(TextContents);
    // The text must be set first, since both size and position are measured from it. At a width of
    // 120, RepositionPvt_LeftCenter gives x = 30 + 60 = 90.
    FunctionManager::ResizeSpriteByLabel(*_sprite, *_label, addSize);
    Object().SetLocalPosition({FunctionManager::RepositionSpriteAndLabel(*_label, eReposType, kOffset), 0});
    SetActive(true);
}

void ToolTip::Show(SceneObject* Parents, bool activateCollider, std::string_view TextContents, Vec2 addSize,
                   RepositionPvtType eReposType) {
    _collider->SetActive(activateCollider);
    Show(Parents, TextContents, addSize, eReposType);
}

}  // namespace vosk
