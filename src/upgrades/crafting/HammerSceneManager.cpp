/*
 * Drives the hammer scene as one routine: fill the bar, close the way to cancel, send the craft
 * through ItemCreateUI, wait for its isItemCreate flag to drop, and unload the scene. Cancelling
 * stops the routine before it has sent anything. If the scene is destroyed during the wait, the
 * window is still released from its pending request.
 */
#include "upgrades/crafting/HammerSceneManager.h"

#include "engine/animation/Animation.h"
#include "foundation/sound/SoundManager.h"
#include "network/Network.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "ui/shared/Messages.h"
#include "upgrades/crafting/ItemCreateTables.h"
#include "upgrades/crafting/ItemCreateUI.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

/// Whether the game connection can still bring the answer.
bool IsConnected() { return Network::Instance && Network::Instance->_bConnect; }

}  // namespace

void HammerSceneManager::Declare(ClassInfo& type) {
    VOSK_FIELDS(anim, Btn_Cancel, Label_Cancel, Label_Info, Sprite_Progress);
    VOSK_METHODS(OnClickCanel);
}

void HammerSceneManager::OnStart() {
    Btn_Cancel->SetActive(true);
    anim->Play(animName);
    SoundManager::Instance->PlaySoundUI("sfx_uiItemcreate_start");
    Sprite_Progress->SetFillAmount(0);
    const ItemCreateUI* window = ItemCreateUI::Instance;
    if (window && window->_currentCreateItemData) {
        Label_Info->SetText(
            GetText("PopUp_Create_ProgressInfo", window->_currentCreateItemData->Name, window->_createCount));
    }
    Label_Cancel->SetText(GetText("Btn_Cancel"));
    StartRoutine(Progress(), "Progress");
}

// The cancel button's visibility doubles as the state: once Progress hides it, neither a tap nor
// Escape can cancel.
bool HammerSceneManager::CanCancel() const { return !_isEnded && Btn_Cancel->IsActiveInHierarchy(); }

void HammerSceneManager::OnUpdate() {
    if (CanCancel() && Input::GetKeyUp(KeyCode::Escape)) OnClickCanel();
}

Routine HammerSceneManager::Progress() {
    const float length = anim->Length(animName);
    // The clock ends the loop, not the clip, so a clip that stops early cannot hold up the craft.
    const double end = Clock::Now() + length;
    while (Clock::Now() < end) {
        Sprite_Progress->SetFillAmount(length > 0 ? anim->TimeOf(animName) / length : 1);
        co_await NextFrame();
    }
    Sprite_Progress->SetFillAmount(1);
    // Hidden before the request goes out, so a craft that has been sent cannot be cancelled from
    // here.
    Btn_Cancel->SetActive(false);
    ItemCreateUI* window = ItemCreateUI::Instance;
    if (!window) co_return EndEvent();
    window->Send_ItemCreate();
    _isWaiting = true;
    // A request that can no longer be answered leaves nothing waiting for it.
    while (ItemCreateUI::Instance && ItemCreateUI::Instance->isItemCreate && IsConnected()) co_await NextFrame();
    GiveUpWaiting();
    EndEvent();
}

// Reached from both Progress and OnDestroy, but it acts once, because the exchange clears the
// mark. If the answer has already cleared isItemCreate, the window is left alone.
void HammerSceneManager::GiveUpWaiting() {
    if (!std::exchange(_isWaiting, false)) return;
    ItemCreateUI* window = ItemCreateUI::Instance;
    if (!window || !window->isItemCreate) return;
    window->isItemCreate = false;
    window->OnClick_CreateItemCancel();
}

// The scene may go with the world, before the answer has come.
void HammerSceneManager::OnDestroy() { GiveUpWaiting(); }

void HammerSceneManager::EndEvent() {
    // A second call does nothing, so the scene is unloaded once.
    if (std::exchange(_isEnded, true)) return;
    StopRoutine("Progress");
    if (WorldManager::Instance) WorldManager::Instance->HammerSceneUnLoad();
}

void HammerSceneManager::OnClickCanel() {
    if (!CanCancel()) return;
    // Stops Progress first, so no request can follow the cancellation.
    EndEvent();
    Toast("ItemCreate_Result_Cancel");
    if (ItemCreateUI::Instance) ItemCreateUI::Instance->OnClick_CreateItemCancel();
}

}  // namespace vosk
