/*
 * Binds the event names in animation clips to handlers. An attached effect is looked up by id, its
 * sound goes through the same handler as a plain sound event, and its template is then placed by
 * the row's bone. The other handlers hide the object, start an animation or do nothing. Both
 * references are optional, so each is tested before use.
 */
#include "world/effects/InterfaceAnimationEvent.h"

#include "engine/animation/Animation.h"
#include "engine/assets/ObjectTemplate.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SystemUtil.h"
#include "world/effects/EffectInfoTable.h"

namespace vosk {

void InterfaceAnimationEvent::Declare(ClassInfo& type) {
    VOSK_OPTIONAL_FIELDS(_sprite_Bg, _achieveUnlockAnimation);
    VOSK_METHODS(PlaySound, AddAttachEffect, EndEffect, Hide, CloseAchieveUnlock);
    // The string is what a clip asks for, so it must stay as it is even if the handler is renamed.
    type.Method("HideAchiveUnlock", &Self::Hide);
    type.Method("MoveToTownLobby", &Self::CloseAchieveUnlock);
    // Clips may carry these, though nothing reacts to them.
    for (const std::string_view name :
         {"SetProductItemImage", "SetAccountLevelImage", "PrcLockOpen", "WaitMoveToTownLobby",
          "PvpTeamBattleUI_ShowPotionList", "PvpTeamBattleUI_HidePotionList", "HideAreaOpenAni", "PrcAreaOpenAni",
          "PrcSpecialAreaOpenAni", "PlayAniAreaOpen", "PlaySpecialAreaOpenAni", "CostumeUICameraOn",
          "CostumeUICameraOff", "AppearGetItem"}) {
        type.Method(name, &Self::Ignore);
    }
}

void InterfaceAnimationEvent::PlaySound(std::string_view clipName) { SoundManager::Instance->PlaySound(clipName); }

void InterfaceAnimationEvent::AddAttachEffect(std::string_view id) {
    const EffectInfo* row = EffectInfoTable::GetPropertyFromEffectID(id);
    if (!row) return;
    // The sound comes before the template is looked up, so it plays even when there is no template
    // to show.
    if (!row->EffectSound.empty()) PlaySound(row->EffectSound);
    const auto source = ResourceManager::Instance->RetrieveObject<ObjectTemplate>(row->PrefabPath);
    if (!source) return;

    SceneObject* bone = SystemUtil::FindChild(Object(), row->Bone);
    if (bone && row->attach) {
        SceneObject& effect = source->Instantiate(bone);
        effect.SetLayer(bone->Layer());
        // Zero offset, no rotation and unit scale, all relative to the bone that the effect now
        // follows.
        effect.SetLocalTransform(Vec3(0), Quat(1, 0, 0, 0), Vec3(1));
        return;
    }
    SceneObject& effect = source->Instantiate();
    // Without a bone to attach to, the effect becomes a sibling of this object, so hiding this
    // object does not hide it.
    effect.SetParent(Object().Parent(), true);
    effect.SetPosition((bone ? *bone : Object()).Position());
    if (bone) effect.SetRotation(bone->Rotation());
}

void InterfaceAnimationEvent::EndEffect() {
    if (_sprite_Bg) _sprite_Bg->SetActive(false);
    Hide();
}

void InterfaceAnimationEvent::CloseAchieveUnlock() {
    if (_achieveUnlockAnimation) _achieveUnlockAnimation->Play();
}

}  // namespace vosk
