/*
 * Shows drawn dolls or cards face down and lets the player turn them, one by one or all together.
 * The Show_Get methods hand their results to Build, which makes one shared info per card, deals
 * them to the slots and opens the window. A turned card passes through RunOrQueue, so that only
 * one at a time can take the special scene and the result pane. Each way of opening ends in
 * SkipPlay, which turns the card face up and tells the window. Once the last card is up, the
 * closing buttons appear after a pause.
 */
#include "companions/window/CompanionGetUI.h"

#include <algorithm>

#include "companions/data/CompanionTables.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/inventory/CompanionInven.h"
#include "companions/window/CompanionUI.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/ItemAtlas.h"
#include "items/data/ItemTable.h"
#include "items/inventory/ItemInven.h"
#include "platform/Random.h"
#include "trade/goods/ShopBuyMessageBoxUI.h"
#include "trade/goods/ShopTables.h"
#include "trade/goods/ShopUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/LinkObject.h"
#include "widgets/Atlas.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIParticleWidget.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// Only grades in this range have a numbered card panel and a result effect. Others are drawn on
// the empty slot.
constexpr int kMinGrade = 1, kMaxGrade = 6;
/// The percentage that decides whether a card near the draw scene's grade wears the special cover.
constexpr std::string_view kSpecialCardRate = "SpecialCardRate_03";
// How long the lightning and the changed cover are seen before the card turns.
constexpr float kLightningPause = 1.5f;
constexpr double kEndButtonsDelay = 1;

bool IsGrade(int grade) { return grade >= kMinGrade && grade <= kMaxGrade; }

}  // namespace

// One card.

void CompanionGachaSlot::Declare(ClassInfo& type) {
    VOSK_FIELDS(AnimRotation, Panel, Sprite_Cover, Sprite_BGs, Sprite_Cards, Obj_CardSetEffect, Obj_OpenEffect,
                Obj_BlessEffect, Obj_RedDot, Obj_Retry, Obj_ResultEffect, Obj_LightningEffect, Label_Name);
    VOSK_METHODS(OnClickOpen);
}

// Zero when the table has no row for the card, which IsGrade then rejects.
int CompanionGachaSlot::Grade() const { return _row ? _row->Grade : 0; }

// An index outside the list shows nothing, so callers may subtract from a grade without checking
// the result.
void CompanionGachaSlot::ShowAt(const std::vector<Ref<Widget>>& effects, int index) {
    if (index >= 0 && index < std::ssize(effects)) effects[index]->SetActive(true);
}

// A stopped animation can leave the panel half turned or scaled, so each stop is followed by this.
void CompanionGachaSlot::ResetRotation() {
    Panel->Object().SetLocalEuler({0, 0, 0});
    Panel->Object().SetLocalScale({1, 1, 1});
}

void CompanionGachaSlot::SetSlotData(CompanionGetUI& window, std::shared_ptr<CompanionDrawInfo> info) {
    _window = &window;
    // The idle sparkles keep to the result pane's card, just behind it, while the pane is up.
    if (UIParticleWidget* particles = Obj_CardSetEffect->Object().GetInChildren<UIParticleWidget>()) {
        particles->parentWidget = window.Pane().Sprite_Bg;
        particles->isRevers = true;
    }
    // The slot may still be turning its previous card. That turn has to end before the new data
    // arrives, or it would go on with the new card.
    StopRoutine("PlayRotation");
    AnimRotation->Stop();
    ResetRotation();
    _row = window.Family().row(info->tableID);
    // The parameter is empty after this move, so the lines below read _info. The table ID had to
    // be read before it.
    _info = std::move(info);
    Obj_Retry->SetActive(false);
    const int grade = Grade();
    const bool hasGrade = _row && IsGrade(grade);
    // Grade 4 gives "Panel_MagicDoll_Card04".
    Sprite_BGs->SetSpriteName(hasGrade ? Format("Panel_MagicDoll_Card0{0}", grade) : "Slot_Empty");
    Sprite_Cards->SetSprite(Atlas::Find(window.Family().iconAtlas), _row ? _row->Icon : "");
    Sprite_Cover->SetActive(true);

    // The cover rule: a card one grade below the scene's sometimes poses as one of them, and one of the scene's
    // grades sometimes hides under the plain cover until it turns.
    const int notiGrade = window.NotiGrade();
    _isFxShow = false;
    if (hasGrade && grade == notiGrade - 1) {
        // With a rate of 30 and a scene grade of 5, a grade 4 card wears the special cover when
        // the roll is below 30. A grade 5 card wears it when the roll is 30 or more, and otherwise
        // starts under the plain cover. Lower grades don't roll at all.
        _isFxShow = Random::Range(0, 100) < GlobalTable::Note(kSpecialCardRate);
    } else if (hasGrade && grade >= notiGrade) {
        _isFxShow = Random::Range(0, 100) >= GlobalTable::Note(kSpecialCardRate);
    }
    Sprite_Cover->SetSpriteName(_isFxShow ? window.Family().specialCover : window.Family().plainCover);

    Obj_CardSetEffect->SetActive(true);
    Obj_OpenEffect->SetActive(false);
    Obj_BlessEffect->SetActive(false);
    Label_Name->SetText("");
    for (const Ref<Widget>& effect : Obj_ResultEffect) effect->SetActive(false);
    for (const Ref<Widget>& effect : Obj_LightningEffect) effect->SetActive(false);
    _isOpenStart = false;
    _isOpend = false;
    // The info is shared with the result pane's slot, so both show the same new mark. The flag is
    // only ever set here, never taken back.
    if (!window.Family().inventory().CheckEqualTIDInInven(_info->tableID)) _info->isNew = true;
    Obj_RedDot->SetActive(false);
}

void CompanionGachaSlot::OnClickOpen() { OnOpen(); }

void CompanionGachaSlot::OnOpen() {
    // A card opens once for each deal. Clicks during the turn, after it, or before a card was
    // dealt are ignored.
    if (!_window || !_info || _isOpend || _isOpenStart) return;
    _isOpenStart = true;
    Obj_CardSetEffect->SetActive(false);
    // The name lets SetSlotData and SkipPlay stop the turn later.
    StartRoutine(PlayRotation(), "PlayRotation");
}

// A card of the scene's grades that started under the plain cover changes to the special one
// first. After that it takes the same way as a card that wore it from the start.
Routine CompanionGachaSlot::PlayRotation() {
    const int grade = Grade();
    if (!_isFxShow && IsGrade(grade) && grade >= _window->NotiGrade()) {
        _isFxShow = true;
        // Grade 3 takes the first lightning effect and grade 6 the fourth. Grades 1 and 2 give a
        // negative index and show none.
        ShowAt(Obj_LightningEffect, grade - 3);
        Sprite_Cover->SetSpriteName(_window->Family().specialCover);
        co_await Seconds(kLightningPause);
    }
    AnimRotation->Play();
    while (AnimRotation->IsPlaying()) co_await NextFrame();
    ResetRotation();
    // The event may wait in the queue while the slot gets another card. Comparing the infos drops
    // an event that belongs to the earlier card.
    _window->RunOrQueue([self = Ref(this), info = _info] {
        if (self && self->_info == info) self->OpenEvent();
    });
}

// The cover decides the way: a plain one turns face up at once, a special one goes through the
// scene and the pane first. That includes a card one grade below the scene's that only posed as
// one.
void CompanionGachaSlot::OpenEvent() {
    if (!_isFxShow) {
        SoundManager::Instance->PlaySoundUI("slot_start");
        SkipPlay(true);
        return;
    }
    _isFxShow = false;
    // The pane comes up once the scene has gone, or at once when it could not be loaded.
    auto showPane = [self = Ref(this), info = _info] {
        if (!self || self->_info != info) return;
        // The card on the table turns face up only when the pane is closed, so it is still
        // unopened while the pane shows it.
        self->_window->Pane().Show(*self, [self, info] {
            if (self && self->_info == info) self->SkipPlay(true);
        });
    };
    if (WorldManager::Instance) {
        WorldManager::Instance->GachaSceneLoad(Grade(), std::move(showPane));
    } else {
        showPane();
    }
}

// The common end of each way to open a card, also used to cut a turn short. It stops the animation
// first and then sets the final state directly, so it works from any point of the turn.
void CompanionGachaSlot::SkipPlay(bool addMessage) {
    if (!_info) return;
    StopRoutine("PlayRotation");
    AnimRotation->Stop();
    ResetRotation();
    const int grade = Grade();
    const bool hasGrade = _row && IsGrade(grade);
    Sprite_Cover->SetActive(false);
    Obj_OpenEffect->SetActive(true);
    // The effects are listed from grade 1, so grade 1 takes index 0 and grade 6 index 5.
    if (hasGrade) ShowAt(Obj_ResultEffect, grade - 1);
    Obj_BlessEffect->SetActive(_row && _row->BlessType == kBlessType_Bless);
    Label_Name->SetText(!_row ? "" : hasGrade ? _row->GetColorName() : _row->Name);
    const bool isPending = hasGrade && grade >= _window->RetryGradeMin();
    Obj_Retry->SetActive(isPending);
    // The pane passes false here, so the message comes once, when the card on the table turns up.
    // On the bless tab its own text goes before the one for pending grades.
    if (addMessage) {
        const CompanionUI& companions = _window->Family().window();
        if (companions.IsActiveInHierarchy() && companions.MainTab() == CompanionUI::Bless) {
            Toast("NoticeMessage_Noti_BlessSynthesisResult");
        } else if (isPending) {
            Toast(_window->Family().pendingGradeText);
        }
    }
    // The new mark waits until now so that it doesn't give the card away while it is face down.
    Obj_RedDot->SetActive(_info->isNew);
    _isOpenStart = false;
    _isOpend = true;
    // The window asks the slots whether they are open, so _isOpend has to be set before this call.
    _window->Check_BtnState();
}

// Shows the pane's copy of the card without a turn or a message. Families without paneHidesCover
// keep the idle sparkles that SetSlotData switched on.
void CompanionGachaSlot::SkipPlayResult() {
    if (_window->Family().paneHidesCover) {
        Sprite_Cover->SetActive(false);
        Obj_CardSetEffect->SetActive(false);
        Obj_OpenEffect->SetActive(true);
    }
    SkipPlay(false);
    const int grade = Grade();
    if (IsGrade(grade) && grade >= _window->NotiGrade()) {
        // Only grades that have the scene get a sound; grade 5 plays "sfx_uibook_result_05".
        SoundManager::Instance->PlaySound(Format("sfx_uibook_result_0{0}", grade));
    }
}

// The result pane.

void ActCardResult::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Bg, slot, SL_Title, SL_Tip, SL_BtnConfirm);
    VOSK_METHODS(OnClick_Close);
}

void ActCardResult::OnCreate() {
    SL_Title->SetTextKey("SL_GachaResult");
    SL_Tip->SetTextKey("BookGacha_ExchangeTip");
    SL_BtnConfirm->SetTextKey("BookGacha_Result_Close");
    SetActive(false);
}

void ActCardResult::Show(CompanionGachaSlot& mSlot, std::function<void()> hidden) {
    WindowUI::Show();
    // Stored before the checks below, so closing the pane still opens the card on the table when
    // the pane had nothing to show.
    actionHide = std::move(hidden);
    if (!mSlot.Info()) return;
    if (!_owner) return;
    slot->SetSlotData(*_owner, mSlot.Info());
    slot->SkipPlayResult();
}

void ActCardResult::Hide() {
    WindowUI::Hide();
    // The action is taken out before it runs, so it runs once, and hiding a pane that has none
    // does nothing more.
    if (const std::function<void()> action = std::exchange(actionHide, {})) action();
}

// The window.

void CompanionGetUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(actCardResult, Obj_Slot_Single, Obj_Slot_Multi, GachaSlot_Single, GachaSlot_Multi, Btn_AllOpen,
                Btn_OneMore, Btn_OK, Btn_Skip, SL_BtnAllOpen, SL_BtnExit, SL_BtnSkip, Labe_Title, Obj_Property,
                Sprite_MyCost, Sprite_BtnCost, SL_MyCost, Label_MyCost, SL_BtnCost, Label_BtnCost);
    VOSK_METHODS(OnClick_Btn_AllOpen, OnClick_Skip, OnClick_Btn_OneMore, OnClick_BtnClose);
}

void CompanionGetUI::OnCreate() {
    SL_MyCost->SetTextKey("SL_NowPrice");
    SL_BtnCost->SetTextKey("Btn_OneMoreProgress");
    SL_BtnAllOpen->SetTextKey("Btn_PromptConfirmation");
    SL_BtnExit->SetTextKey("Btn_Synthesis_Close");
    SL_BtnSkip->SetTextKey("Btn_Skip");
    actCardResult->_owner = this;
    SetActive(false);
}

// Tried again with each enabling because either instance may not exist yet the first time. The two
// flags prevent a second subscription.
void CompanionGetUI::OnEnable() {
    // Each side is subscribed once, when it exists; the handler does nothing while the window is hidden.
    const auto refresh = [this] {
        if (IsActiveInHierarchy()) UpdateOwnedAmount();
    };
    if (MyCharacterInfo::Instance && !_watchesCharacter) {
        MyCharacterInfo::Instance->_actionUpdateCharacterInfo.Add(this, refresh);
        _watchesCharacter = true;
    }
    if (ShopUI::Instance && !_watchesMileage) {
        ShopUI::Instance->_actionUpdateMileageInfo.Add(this, refresh);
        _watchesMileage = true;
    }
}

// Neither the opening of all cards nor the wait for the closing buttons may go on behind a hidden
// window.
void CompanionGetUI::OnDisable() {
    corAllOpen.Stop();
    StopRoutine("EndButtons");
}

int CompanionGetUI::NotiGrade() const { return GlobalTable::Note(_family->notiGradeKey); }

int CompanionGetUI::RetryGradeMin() const { return GlobalTable::Note(_family->retryGradeMinKey); }

bool CompanionGetUI::IsScenePlaying() const {
    return WorldManager::Instance && WorldManager::Instance->IsGachaScenePlay();
}

void CompanionGetUI::Show_Get_RandomBox_UseItem(int32_t itemTID, Stacks stacks, Draws draws) {
    // An empty result leaves the window and the remembered item untouched.
    if (stacks.empty() && draws.empty()) return;
    _shopItemData = nullptr;
    _useItem = ItemInven::Instance ? ItemInven::Instance->GetItemInfoFromTableID(itemTID) : nullptr;
    // The ID is kept besides the stack because the stack is looked up again for another use.
    _useItemTID = itemTID;
    Build(kGetUIMode_Gacha_ItemUse, Title::kGacha, stacks, draws, CompanionDrawInfo::kGacha, 0);
}

void CompanionGetUI::Show_Get_RandomBox_ShopBuy(int32_t shopItemTID, Stacks stacks, Draws draws) {
    if (stacks.empty() && draws.empty()) return;
    _shopItemData = ShopItemTable::GetProperty(shopItemTID);
    Build(kGetUIMode_Gacha_ShopBuy, Title::kGacha, stacks, draws, CompanionDrawInfo::kGacha, 0);
}

void CompanionGetUI::Show_Get_Synthesis(uint8_t synthesisGrade, Stacks stacks, Draws draws) {
    if (stacks.empty() && draws.empty()) return;
    Build(kGetUIMode_Gacha_Synthesis, Title::kSynthesis, stacks, draws, CompanionDrawInfo::kSynthesis, synthesisGrade);
}

void CompanionGetUI::Show_Get_Temp_Change(const MagicDollTempInfo& draw) {
    // The span covers the single draw without copying it. Build takes what it needs during the
    // call, so the draw need not live longer.
    Build(kGetUIMode_Gacha_Change, Title::kRetry, {}, std::span(&draw, 1), CompanionDrawInfo::kCahgne, 0);
}

void CompanionGetUI::Build(GetUIMode mode, Title title, Stacks stacks, Draws draws, CompanionDrawInfo::Source source,
                           uint8_t synthesisGrade) {
    std::vector<std::shared_ptr<CompanionDrawInfo>> cards;
    const auto add = [&](int32_t tableID) {
        // A row that the table lacks has no card.
        const CompanionTableData* row = _family->row(tableID);
        if (!row) return;
        auto& card = cards.emplace_back(std::make_shared<CompanionDrawInfo>());
        card->tableID = tableID;
        card->isBless = row->BlessType == kBlessType_Bless;
        // A synthesis succeeds when the result is above the grade put in: from grade 3, a grade 4
        // card counts and another grade 3 card does not.
        card->isSuccess = source == CompanionDrawInfo::kSynthesis && row->Grade > synthesisGrade;
        card->synthesisGrade = synthesisGrade;
        card->source = source;
    };
    for (const MagicDollInfo& stack : stacks) add(stack._tableID);
    for (const MagicDollTempInfo& draw : draws) add(draw._tableID);
    // Without a single known card the window stays as it was.
    if (cards.empty()) return;

    switch (title) {
        case Title::kGacha:
            Labe_Title->SetTextKey("SL_GachaResult");
            break;
        case Title::kSynthesis:
            Labe_Title->SetTextKey("SL_SynthesisResult");
            break;
        case Title::kRetry:
            Labe_Title->SetTextKey("SL_GachaRetryResult");
            break;
    }
    const bool isSynthesis = mode == kGetUIMode_Gacha_Synthesis;
    // Synthesis results are always mixed, the others only when there is more than one. The order
    // of the cards then says nothing about the order in which they came.
    if (isSynthesis || (mode <= kGetUIMode_Gacha_ShopBuy && cards.size() > 1)) SystemUtil::ShuffleList(cards);
    _getMDList = std::move(cards);

    // A synthesis keeps the grid even for one card, while a re-roll always uses the single slot.
    _isSignleMode = mode == kGetUIMode_Gacha_Change || (!isSynthesis && _getMDList.size() == 1);
    Obj_Slot_Single->SetActive(_isSignleMode);
    Obj_Slot_Multi->SetActive(!_isSignleMode);
    if (_isSignleMode) {
        GachaSlot_Single->SetSlotData(*this, _getMDList.front());
    } else {
        for (size_t i = 0; i < GachaSlot_Multi.size(); ++i) {
            const bool used = i < _getMDList.size();
            // Unused slots are switched off, and UsedSlots tells the cards in play by just that.
            GachaSlot_Multi[i]->SetActive(used);
            if (used) GachaSlot_Multi[i]->SetSlotData(*this, _getMDList[i]);
        }
    }

    // The cards are dealt before this call because Show hides the pane, which may run the action
    // of an earlier draw. A slot that already holds a new info ignores that action.
    Show();
    _mode = mode;
    Btn_AllOpen->SetActive(true);
    Btn_Skip->SetActive(false);
    Btn_OneMore->SetActive(false);
    Btn_OK->SetActive(false);
    ShowCosts();
}

void CompanionGetUI::ShowCosts() {
    // Relies on the order of the modes: those up to the shop purchase have a cost and can be
    // repeated.
    Obj_Property->SetActive(_mode <= kGetUIMode_Gacha_ShopBuy);
    if (_mode == kGetUIMode_Gacha_ItemUse) {
        const ItemTableData* box = ItemTable::GetProperty(_useItemTID);
        const AtlasPtr atlas = box ? GetItemSubTypeAtlas(*box) : nullptr;
        // The price of another opening is one more of the same item, so both icons show it and the
        // cost is 1.
        for (Sprite* icon : {Sprite_MyCost.Get(), Sprite_BtnCost.Get()}) icon->SetSprite(atlas, box ? box->IconID : "");
        const int64_t owned = _useItem ? _useItem->Count() : 0;
        Label_MyCost->SetText(GetText("HaveMagicDollCount", FormatAmount(owned)));
        Label_BtnCost->SetText("1");
    } else if (_mode == kGetUIMode_Gacha_ShopBuy) {
        UpdateOwnedAmount();
        const AtlasPtr atlas = LinkObject::Instance ? LinkObject::Instance->UIVosk_Atlas : nullptr;
        Sprite_BtnCost->SetSprite(atlas, _shopItemData ? _shopItemData->PriceIconName() : "");
        Label_BtnCost->SetText(_shopItemData ? FormatAmount(_shopItemData->Price) : "");
    }
}

// Also called when the character's data or the mileage change, so it returns early unless a shop
// purchase is on show.
void CompanionGetUI::UpdateOwnedAmount() {
    if (_mode != kGetUIMode_Gacha_ShopBuy || !_shopItemData) return;
    const AtlasPtr atlas = LinkObject::Instance ? LinkObject::Instance->UIVosk_Atlas : nullptr;
    Sprite_MyCost->SetSprite(atlas, _shopItemData->PriceIconName());
    const MyCharacterInfo* character = MyCharacterInfo::Instance;
    switch (_shopItemData->PayType) {
        case ePayType_Diamond:
            Label_MyCost->SetText(character ? FormatAmount(character->GetRubyCount()) : "");
            return;
        case ePayType_Purcell:
            Label_MyCost->SetText(character ? FormatAmount(character->GetGoldCount()) : "");
            return;
        case ePayType_Mileage:
            Label_MyCost->SetText(ShopUI::Instance ? FormatAmount(ShopUI::Instance->_mileage) : "");
            return;
        // A way of paying without a known balance clears the label, so no amount of another
        // currency is left standing.
        default:
            Label_MyCost->SetText("");
            return;
    }
}

void CompanionGetUI::Show() {
    WindowUI::Show();
    SoundManager::Instance->PlaySoundUI("slot_main");
    corAllOpen.Stop();
    StopRoutine("EndButtons");
    actCardResult->Hide();
}

// In the grid only slots that are switched on count. The pane's own slot is never among them, so
// opening it doesn't make the draw complete.
std::vector<CompanionGachaSlot*> CompanionGetUI::UsedSlots() const {
    if (_isSignleMode) return {GachaSlot_Single.Get()};
    std::vector<CompanionGachaSlot*> used;
    for (const Ref<CompanionGachaSlot>& slot : GachaSlot_Multi) {
        if (slot->IsActive()) used.push_back(slot.Get());
    }
    return used;
}

bool CompanionGetUI::IsAllOpend() const {
    return std::ranges::all_of(UsedSlots(), [](const CompanionGachaSlot* slot) { return slot->IsOpend(); });
}

void CompanionGetUI::RunOrQueue(std::function<void()> openEvent) {
    // An event runs at once only if no scene plays, the pane is closed and nobody is waiting. The
    // last test keeps the order, as a new card would otherwise overtake the queue.
    if (IsScenePlaying() || actCardResult->IsActive() || !ActionOpenList.empty()) {
        ActionOpenList.push_back(std::move(openEvent));
        return;
    }
    openEvent();
}

void CompanionGetUI::OnUpdate() {
    // The gap counts from when the scene and its pane have gone.
    if (IsScenePlaying() || actCardResult->IsActive()) {
        delayTime = static_cast<float>(kQueueGap);
        return;
    }
    if (delayTime > 0) delayTime -= Time::Delta();
    // At most one event leaves the queue per update, and only after the gap has run out.
    if (ActionOpenList.empty() || delayTime > 0) return;
    const std::function<void()> openEvent = std::move(ActionOpenList.front());
    // Taken off the queue before it runs, so the event finds a queue without itself.
    ActionOpenList.pop_front();
    openEvent();
    delayTime = static_cast<float>(kQueueGap);
}

// Each card calls this as it turns up, and only the last one gets past the first check. The named
// routine makes sure that the closing buttons are started once.
void CompanionGetUI::Check_BtnState() {
    if (!IsAllOpend()) return;
    Btn_AllOpen->SetActive(false);
    Btn_Skip->SetActive(false);
    if (!IsActiveInHierarchy() || HasRoutine("EndButtons")) return;
    StartRoutine(ShowEndButtons(), "EndButtons");
}

// Checks the cards again before the pause. Only item uses and shop purchases offer another go;
// closing is offered for all modes.
Routine CompanionGetUI::ShowEndButtons() {
    while (!IsAllOpend()) co_await Seconds(kQueueGap);
    co_await Seconds(kEndButtonsDelay);
    Btn_OneMore->SetActive(_mode <= kGetUIMode_Gacha_ShopBuy);
    Btn_OK->SetActive(true);
}

void CompanionGetUI::OnClick_Btn_AllOpen() {
    if (_isSignleMode) {
        // A card that is already up needs no opening, and the buttons are left alone.
        if (GachaSlot_Single->IsOpend()) return;
        GachaSlot_Single->OnOpen();
        Btn_AllOpen->SetActive(false);
        Btn_Skip->SetActive(true);
        return;
    }
    // A second run beside the first would open cards out of turn.
    if (corAllOpen) return;
    corAllOpen = StartRoutine(AllOpen());
}

Routine CompanionGetUI::AllOpen() {
    Btn_AllOpen->SetActive(false);
    Btn_Skip->SetActive(true);
    for (size_t i = 0; i < GachaSlot_Multi.size(); ++i) {
        CompanionGachaSlot& slot = *GachaSlot_Multi[i];
        // Switched-off slots hold no card of this draw.
        if (!slot.IsActive()) continue;
        // Each card waits until the one before it is face up, its scene and pane included.
        if (i > 0) {
            while (!GachaSlot_Multi[i - 1]->IsOpend()) co_await NextFrame();
        }
        // The player may have turned this card by hand during the wait.
        if (slot.IsOpend()) continue;
        slot.OnOpen();
        co_await Seconds(kQueueGap);
    }
}

void CompanionGetUI::OnClick_Skip() {
    // Stopped first, or the routine would go on opening cards while they are being skipped. Cards
    // that are already up are left alone, so their messages don't come twice.
    corAllOpen.Stop();
    for (CompanionGachaSlot* slot : UsedSlots()) {
        if (!slot->IsOpend()) slot->SkipPlay(true);
    }
    SoundManager::Instance->PlaySoundUI("slot_start");
}

void CompanionGetUI::OnClick_Btn_OneMore() {
    switch (_mode) {
        case kGetUIMode_Gacha_ItemUse:
            // The stack that was used, as long as some of it is left.
            _useItem = ItemInven::Instance ? ItemInven::Instance->GetItemInfoFromTableID(_useItemTID) : nullptr;
            if (_useItem && _useItem->Count() > 0) {
                // Only sends the request; the buttons and cards stay as they are until a new
                // result opens the window again.
                ItemInven::Instance->Send_C2S_ItemUse(*_useItem);
            } else {
                Toast("DontHaveUseMagicDollRandomCard");
            }
            return;
        case kGetUIMode_Gacha_ShopBuy:
            if (_shopItemData && ShopBuyMessageBoxUI::Instance) {
                // The purchase goes through the shop's message box, so nothing is bought by this
                // click alone.
                ShopBuyMessageBoxUI::Instance->PushMessageBox(*_shopItemData);
            }
            return;
        default:
            return;
    }
}

// While any card is face down, closing starts the opening of all cards and the window stays. It
// closes only on a later call, when all are up.
void CompanionGetUI::Hide() {
    if (!IsAllOpend()) {
        OnClick_Btn_AllOpen();
        return;
    }
    ActionOpenList.clear();
    WindowUI::Hide();
    // The collections are checked when the window closes and not with each card.
    _family->inventory().CollectionAllCheck();
}

}  // namespace vosk
