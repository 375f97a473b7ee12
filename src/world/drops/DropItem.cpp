/*
 * Shows a dropped item in the world, with a name in the HUD and an optional glow. OnCreate looks
 * up the model's bones, and SetDropItem then fills in the data, starts the clock, places the drop
 * and adds label and glow. Each late update checks the age and turns flat pictures. LayOutNames
 * works over all drops of the world manager at once, putting each name back over its drop before
 * resolving overlaps.
 */
#include "world/drops/DropItem.h"

#include "engine/render/Camera.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GlobalTable.h"
#include "items/data/ItemTable.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/shell/LinkObject.h"
#include "widgets/Canvas.h"
#include "widgets/Label.h"
#include "world/actor/Character.h"
#include "world/actor/NicknameUI.h"
#include "world/actor/Surroundings.h"
#include "world/effects/EffectInfoTable.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

constexpr double kLifetime = 60;
/// In the name of a model that is a flat picture.
constexpr std::string_view PROP_STR = "prop_";
/// Between two names stacked over each other, in canvas units.
constexpr float kNameGap = 2;

}  // namespace

void DropItem::Declare(ClassInfo&) {}

void DropItem::OnCreate() {
    TopBone = Object().Find("ui_top");
    if (!TopBone) TopBone = Object().Find("Top");
    // The drop itself is the last resort, so the label always has an anchor.
    if (!TopBone) TopBone = Object();
    _groundEffect = Object().Find("Bottom");
    _facesAwayFromCamera = Object().Name().find(PROP_STR) != std::string::npos;
}

void DropItem::OnDestroy() {
    // The label hangs in the HUD's layer and not under the drop, so it has to be destroyed
    // separately.
    if (Obj_NameLabel) Obj_NameLabel->Destroy();
}

void DropItem::SetDropItem(const DropItemInfo& info) {
    _info = info;
    _itemData = ItemTable::GetProperty(info._itemTableID);
    _createTime = Time::RealNow();
    SetPosition(Vec3(info._x, 0, info._z));
    // A drop with an unknown item is still placed and still expires, but has neither label nor
    // glow.
    if (!_itemData) return;
    CreateLabel();
    // Only grades 2 to 6 glow. Grade 4 looks up "DropItemEffect_Grade4", whose text is the id of
    // the effect.
    if (_itemData->Grade < 2 || _itemData->Grade > 6) return;
    const GlobalTableData* glow = GlobalTable::GetProperty(fmt::format("DropItemEffect_Grade{}", _itemData->Grade));
    if (glow) AddEffect(glow->StringNote, true);
}

void DropItem::LayOutNames() {
    if (!WorldManager::Instance) return;
    struct Name {
        SceneObject* object;
        Box box;
    };
    std::vector<Name> names;
    for (DropItem* drop : WorldManager::Instance->_dropItemList) {
        if (!drop) continue;
        // This puts the label back over its drop, so lifts from the last frame do not add up and
        // the box below is measured unlifted.
        drop->ShowAndHideDropItemName();
        if (!drop->Obj_NameLabel || !drop->Obj_NameLabel->IsActive()) continue;
        Label* label = drop->Obj_NameLabel->GetInChildren<Label>();
        if (label) names.push_back({drop->Obj_NameLabel.Get(), label->CanvasBox()});
    }
    // From the bottom of the screen up, so that a name is only ever lifted over those already placed; the order
    // holds still while the names stand as they are, so that none jumps over another from one frame to the next.
    std::ranges::sort(names, [](const Name& a, const Name& b) {
        return a.box.min.y != b.box.min.y ? a.box.min.y < b.box.min.y : a.box.min.x < b.box.min.x;
    });
    const auto covers = [](const Box& a, const Box& b) {
        // The comparisons are strict: names that merely touch do not cover each other.
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // The player's own plate stands where it is: a name that would cover it is lifted over it, as over a name below.
    std::optional<Box> ownPlate;
    if (const Character* own = WorldManager::Instance->_playerCharacter; own && own->_nicknameUI)
        ownPlate = own->_nicknameUI->ShownBox();
    for (auto name = names.begin(); name != names.end(); ++name) {
        float lift = 0;
        const auto liftOver = [&](const Box& below) {
            if (!covers(below, name->box)) return false;
            // With the lower box ending at 30 and this name starting at 25, the step is 30 + 2 -
            // 25 = 7, and the name then starts at 32.
            const float step = below.max.y + kNameGap - name->box.min.y;
            name->box.min.y += step;
            name->box.max.y += step;
            lift += step;
            return true;
        };
        // A lift may push the name into a box that was already checked, so the round repeats until
        // nothing moves it. It ends because the boxes below stand still and the name only rises,
        // so each can lift it once at most.
        for (bool isLifted = true; isLifted;) {
            isLifted = ownPlate && liftOver(*ownPlate);
            for (auto below = names.begin(); below != name; ++below) isLifted |= liftOver(below->box);
        }
        // The lift is in canvas units, while the label's position is in world units.
        if (lift > 0)
            name->object->SetPosition(name->object->Position() + Vec3(0, lift / Canvas::kUnitsPerWorldUnit, 0));
    }
}

void DropItem::SetPosition(Vec3 cell) {
    // The cell is kept as given, while the object stands at the cell's middle on the ground.
    _curPos = cell;
    Object().SetPosition(surroundings::CellPoint(cell));
}

void DropItem::CreateLabel() {
    if (LinkObject::Instance) Obj_NameLabel = surroundings::AddToPlateLayer(LinkObject::Instance->Res_DropItemNameUI);
    if (!Obj_NameLabel) return;
    Obj_NameLabel->GetInChildren<Label>()->SetText(_itemData->GetName());
    ShowAndHideDropItemName();
}

SceneObject* DropItem::AddEffect(std::string_view effectID, bool attach) {
    const EffectInfo* row = EffectInfoTable::GetPropertyFromEffectID(effectID);
    if (!row) return nullptr;
    // The sound comes before the filter, so it plays even when the settings hide the effect.
    if (!row->EffectSound.empty()) SoundManager::Instance->PlaySound(row->EffectSound, GetSoundVolume());
    if (row->SubType == EffectSubType::kEffect_DropItemGrade && !Character::FilterEffect(row->SubType)) return nullptr;

    SceneObject* bone = Object().Find(row->Bone);
    if (!bone) bone = &Object();
    // An attached effect becomes a child of the bone and moves with it; a loose one is only placed
    // where the bone is now.
    SceneObject* effect = surroundings::CopyTemplate(row->PrefabPath, attach ? bone : nullptr);
    if (effect && !attach) effect->SetPosition(bone->Position());
    return effect;
}

float DropItem::GetSoundVolume() const {
    const Character* own = WorldManager::Instance->_playerCharacter;
    if (!own) return 0;
    const int32_t distance = GridDistance(own->_curPos, Object().Position());
    // Falls by an eighth per cell: 1 at one cell, 0.5 at five, 0 at nine.
    return distance > 10 ? 0 : static_cast<float>(9 - distance) * 0.125f;
}

void DropItem::OnLateUpdate() {
    if (Age() >= kLifetime) return WorldManager::Instance->RemoveDropItem(_info._uid);
    const Camera* camera = Camera::Main();
    // The point looked at is the camera mirrored through the drop: a drop at (4, 0, 0) and a
    // camera at (1, 3, 0) give (7, -3, 0).
    if (camera && _facesAwayFromCamera) Object().LookAt(Object().Position() * 2.0f - camera->Object().Position());
    ShowAndHideDropItemEffect();
}

void DropItem::ShowAndHideDropItemName() {
    if (!Obj_NameLabel) return;
    const GameSettingUI* settings = surroundings::GameSettings();
    const Camera* camera = Camera::Main();
    // A point behind the camera would come out mirrored.
    const Vec3 point = camera ? camera->WorldToViewportPoint(TopBone->Position()) : Vec3(0);
    // Without a camera the point is all zero, so its z fails the test and the name is hidden.
    // Missing settings count as showing names.
    const bool isShown = point.z > 0 && (!settings || settings->ShowDropItem() == 0);
    Obj_NameLabel->SetActive(isShown);
    if (isShown) Obj_NameLabel->SetPosition(Canvas::ViewportToWorld(Vec2(point)));
}

void DropItem::ShowAndHideDropItemEffect() {
    const GameSettingUI* settings = surroundings::GameSettings();
    if (_groundEffect) _groundEffect->SetActive(settings && settings->Effect_DropItem() == 0);
}

}  // namespace vosk
