/*
 * Shows a small bar for a targeted character and hands its block, whisper and party buttons on to
 * the chat and party windows. Show stores the target and starts the hide timer, and each button
 * reads the target back through Named, doing nothing when that gives null.
 */
#include "social/interaction/InteractionBarUI.h"

#include "platform/Input.h"
#include "social/chat/ChattingUI.h"
#include "social/party/PartyUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "world/actor/Character.h"

namespace vosk {

void InteractionBarUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_GuildBg, Sprite_GuildMark, Label_GuildName, Label_TargetName, Label_Btn_Friend, Label_Btn_Block,
                Label_Btn_Whisper, Label_Btn_Party);
    VOSK_METHODS(OnClick_Block, OnClick_Whisper, OnClick_Party);
}

void InteractionBarUI::OnCreate() {
    Instance = *this;
    Hide();
}

void InteractionBarUI::OnStart() {
    Label_Btn_Friend->SetText(GetText("SL_Friend"));
    Label_Btn_Block->SetText(GetText("SL_Block"));
    Label_Btn_Whisper->SetText(GetText("kChattingType_Whisper"));
    Label_Btn_Party->SetText(GetText("kChattingType_Party"));
}

Character* InteractionBarUI::Named() const { return Target && Target->_characterMoveInfo ? Target.Get() : nullptr; }

// A character without a move record is ignored, and a bar already open keeps its earlier target.
void InteractionBarUI::Show(Character* target) {
    if (!target || !target->_characterMoveInfo) return;
    Target = *target;
    Object().SetActive(true);
    // The guild's mark and name are never shown here.
    for (SceneObject* part : {Sprite_GuildBg.Get(), Sprite_GuildMark.Get(), &Label_GuildName->Object()}) {
        part->SetActive(false);
    }
    Label_TargetName->SetText(target->GetNickname());
    // A new target restarts the 10 seconds, so the timer of the previous one cannot close the bar
    // early.
    StopRoutine("HideLater");
    StartRoutine(HideLater(), "HideLater");
}

Routine InteractionBarUI::HideLater() {
    co_await RealSeconds(HideTime);
    Hide();
}

// Looks at the first touch only. Hide leaves Target set, so a button handler that runs after it
// still finds its character.
void InteractionBarUI::OnUpdate() {
    const std::span<const Touch> touches = Input::Touches();
    if (!touches.empty() && touches.front().phase == TouchPhase::kEnded) Hide();
}

void InteractionBarUI::OnClick_Block() {
    if (const Character* target = Named()) ChattingUI::Instance->AddBlackList(target->GetNickname());
}

void InteractionBarUI::OnClick_Whisper() {
    const Character* target = Named();
    if (!target) return;
    ChattingUI::Instance->OnClickChattingButton();
    // On the BlackList tab the chat field takes names to block, so the Normal tab is chosen before
    // the whisper is set up.
    ChattingUI::Instance->OnChangeChatToggle(ChattingUI::Normal);
    ChattingUI::Instance->OnChangeWhisperType(target->GetNickname());
}

void InteractionBarUI::OnClick_Party() {
    if (const Character* target = Named()) PartyUI::Instance->OnClick_Btn_InviteSend(target->GetNickname());
}

}  // namespace vosk
