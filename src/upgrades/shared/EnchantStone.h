#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/Component.h"

namespace vosk {

class Animation;
class ItemSlotUI;
struct ItemTableData;

/// What an enchant stone does, as its template says: by its options first, then by its blessing.
enum class StoneKind { kNormal, kBlessed, kCursed, kProtect, kAttribute, kAttributeChange };

StoneKind KindOfStone(const ItemTableData& stone);
/// An attribute stone or an attribute change stone: both carry the element they give.
inline bool IsElementStone(StoneKind kind) {
    return kind == StoneKind::kAttribute || kind == StoneKind::kAttributeChange;
}
/// The kind of the stone a slot shows; a slot without a known template holds a normal stone.
StoneKind KindOfStone(const ItemSlotUI& slot);

/// Applies the stone count of an enchant reply to the stone it names, and only to that one: at 0 or less the stone
/// leaves the inventory, and each of the slots that shows it is emptied; otherwise it takes the count and they are
/// redrawn. Returns whether the stone is gone.
bool UpdateEnchantStone(int64_t stoneUID, int64_t count, std::initializer_list<ItemSlotUI*> slots);

/// The success and failure marks of an enchant window. A mark shows afresh, plays its clip from the start, and both
/// hide once the clip has run; a new mark replaces the wait of the one before. A window without a failure mark binds
/// the success mark alone.
class EnchantEffects {
public:
    struct Clips {
        std::string_view success, fail;
    };

    void Bind(Component& owner, Animation* animation, SceneObject& success, SceneObject& fail, Clips clips);
    void Bind(Component& owner, Animation* animation, SceneObject& success, std::string_view successClip);
    void ShowSuccess() { Show(*_success, _fail.Get(), _clips.success); }
    void ShowFail() {
        if (_fail) Show(*_fail, _success.Get(), _clips.fail);
    }
    /// Hides both marks and stops the wait.
    void HideAll();
    bool IsShowingSuccess() const;

private:
    void Show(SceneObject& shown, SceneObject* other, std::string_view clip);

    Component* _owner = nullptr;
    Ref<Animation> _animation;
    Ref<SceneObject> _success, _fail;
    Clips _clips;
};

}  // namespace vosk
