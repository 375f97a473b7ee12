/*
 * Turns the server's item and enchant announcements into a banner line and a chat message. A
 * handler builds the text, puts it into Label_Msg and calls ShowMsg, which shows the banner,
 * copies the label into the chat and restarts the hide timer. Blessing results that arrive while
 * the player is watching such a result wait in one of two queues, and BlessMsg shows them once the
 * result window is gone. All notices share one label, so a newer one replaces the text of an older
 * one.
 */
#include "social/chat/WorldNotifyUI.h"

#include "companions/data/CompanionTables.h"
#include "companions/window/CharacterTransformUI.h"
#include "companions/window/CompanionPanels.h"
#include "companions/window/MagicDollGetUI.h"
#include "companions/window/MagicDollUI.h"
#include "companions/window/TransformGetUI.h"
#include "items/data/ItemTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/PacketManager.h"
#include "social/chat/ChattingUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Tween.h"
#include "wire/PlayerText.h"
#include "wire/SocialMessages.h"

namespace vosk {
namespace {

// A player whose name comes out empty is announced under the localized anonymous name.
std::string ShownName(const PlayerText& nickname) {
    const std::string name = nickname.Text();
    return name.empty() ? GetText("Setting_SoundNoti_Noti_AnonymousNickName") : name;
}

std::string ItemName(int32_t tableID) {
    const ItemTableData* item = ItemTable::GetProperty(tableID);
    return item ? item->GetName() : std::string();
}

bool IsShown(const WindowUI* window) { return window && window->IsActive(); }

}  // namespace

void WorldNotifyUI::Declare(ClassInfo& type) { VOSK_FIELDS(Label_Msg, Obj_Msg); }

void WorldNotifyUI::OnCreate() {
    Instance = *this;
    Obj_Msg->SetActive(false);
    VOSK_HANDLE(S2C_WorldNotify_Item_Get);
    VOSK_HANDLE(S2C_WorldNotify_Item_Enchant);
}

// The meaning of itemTableID depends on the kind: an item row for most kinds, but a magic doll or
// transform row for the companion kinds. An empty result tells the caller to show nothing.
std::string WorldNotifyUI::NoticeText(const std::string& nickname, uint8_t itemGetType, int32_t itemTableID,
                                      int32_t mapID) {
    const auto item = [&](const char* key) -> std::string {
        const ItemTableData* row = ItemTable::GetProperty(itemTableID);
        return row ? GetText(key, nickname, row->GetName()) : std::string();
    };
    // Generic over the row type, so that doll and transform rows can share it. A missing row gives
    // an empty text.
    const auto companion = [&](const auto* row, const char* key) -> std::string {
        return row ? GetText(key, nickname, row->GetColorName()) : std::string();
    };
    switch (itemGetType) {
        case kItemGetTypeEnum_None:
            return item("kItemGetTypeEnum_None");
        case kItemGetTypeEnum_Filed: {
            const ItemTableData* row = ItemTable::GetProperty(itemTableID);
            const WorldMapTableData* map = WorldMapTable::GetProperty(mapID);
            return row && map ? GetText("kItemGetTypeEnum_Filed", nickname, row->GetName(), map->TownName) : "";
        }
        case kItemGetTypeEnum_ItemCreate:
            return item("kItemGetTypeEnum_ItemCreate");
        case kItemGetTypeEnum_Box: {
            // The map field carries the box that was opened.
            const ItemTableData* row = ItemTable::GetProperty(itemTableID);
            const ItemTableData* box = ItemTable::GetProperty(mapID);
            return row && box ? GetText("kItemGetTypeEnum_Box", nickname, row->GetName(), box->GetName()) : "";
        }
        case kItemGetTypeEnum_MagicdollSynthesis:
            return companion(MagicDollTable::GetProperty(itemTableID), "kItemGetTypeEnum_MagicdollSynthesis");
        case kItemGetTypeEnum_GemRankUp:
            return item("kItemGetTypeEnum_GemRankUp");
        case kItemGetTypeEnum_MagicDollCard:
            // The text key differs from the enumerator's name here and in some cases below, so
            // keys cannot be derived from the enum.
            return companion(MagicDollTable::GetProperty(itemTableID), "kItemGetTypeEnum_MagicDoll");
        case kItemGetTypeEnum_TransformCard:
            return companion(TransformTable::GetProperty(itemTableID), "kItemGetTypeEnum_Transform");
        case kItemGetTypeEnum_MagicdollBlessSynthesis:
            return companion(MagicDollTable::GetProperty(itemTableID), "kItemGetTypeEnum_MagicdollBlessSynthesis");
        case kItemGetTypeEnum_TransformCardBlessSynthesis:
            return companion(TransformTable::GetProperty(itemTableID), "kItemGetTypeEnum_TransformBlessSynthesis");
        default:
            return {};
    }
}

// True only when the companion window is open, its blessing panel is active and the result window
// is up. With any of them missing the notice is shown at once.
bool WorldNotifyUI::IsWatchingBlessing(bool isDoll) {
    // The casts bring both branches to one type, which the conditional operator needs.
    const CompanionUI* window = isDoll ? static_cast<CompanionUI*>(MagicDollUI::Instance.Get())
                                       : static_cast<CompanionUI*>(CharacterTransformUI::Instance.Get());
    const WindowUI* result = isDoll ? static_cast<WindowUI*>(MagicDollGetUI::Instance.Get())
                                    : static_cast<WindowUI*>(TransformGetUI::Instance.Get());
    return IsShown(window) && window->_bless && window->_bless->IsActive() && IsShown(result);
}

void WorldNotifyUI::Recv_S2C_WorldNotify_Item_Get(const PlayerText& nickname, uint8_t itemGetType, int32_t itemTableID,
                                                  int32_t mapID) {
    std::string text = NoticeText(ShownName(nickname), itemGetType, itemTableID, mapID);
    if (text.empty()) return;
    // Both tests come before the label is touched, so a queued notice does not disturb the banner
    // that is showing.
    if (itemGetType == kItemGetTypeEnum_MagicdollBlessSynthesis && IsWatchingBlessing(true)) {
        return Queue(_queueBlessMagicDollMsg, std::move(text), true);
    }
    if (itemGetType == kItemGetTypeEnum_TransformCardBlessSynthesis && IsWatchingBlessing(false)) {
        return Queue(_queueBlessTransformMsg, std::move(text), false);
    }
    Label_Msg->SetText(text);
    ShowMsg();
}

// An item without a row, or with an empty name, gives no notice. Enchant notices are never queued.
void WorldNotifyUI::Recv_S2C_WorldNotify_Item_Enchant(const PlayerText& nickname, int32_t itemTableID) {
    const std::string name = ItemName(itemTableID);
    if (name.empty()) return;
    Label_Msg->SetText(GetText("Msg_Item_Enchant_Success", ShownName(nickname), name));
    ShowMsg();
}

// Once the queue has grown past MaxQueue the oldest notice is dropped for the new one. Restarting
// the routine keeps a single reader per queue, and nothing waiting is lost because the texts live
// in the member deque.
void WorldNotifyUI::Queue(std::deque<std::string>& queue, std::string text, bool isDoll) {
    if (queue.size() > MaxQueue) queue.pop_front();
    queue.push_back(std::move(text));
    const char* step = isDoll ? "BlessMagicdollMsg" : "BlessTransformdollMsg";
    StopRoutine(step);
    StartRoutine(BlessMsg(isDoll), step);
}

// Looks every 2 seconds and shows at most one notice each time. While the result window is open it
// leaves the queue as it is and keeps looking; it ends when the queue is empty.
Routine WorldNotifyUI::BlessMsg(bool isDoll) {
    std::deque<std::string>& queue = isDoll ? _queueBlessMagicDollMsg : _queueBlessTransformMsg;
    while (!queue.empty()) {
        const WindowUI* result = isDoll ? static_cast<WindowUI*>(MagicDollGetUI::Instance.Get())
                                        : static_cast<WindowUI*>(TransformGetUI::Instance.Get());
        if (!IsShown(result)) {
            Label_Msg->SetText(queue.front());
            queue.pop_front();
            ShowMsg();
        }
        co_await RealSeconds(kQueueSeconds);
    }
}

// Label_Msg must already hold the text, since the chat line is read back from it.
void WorldNotifyUI::ShowMsg() {
    Obj_Msg->SetActive(true);
    TweenAlpha::Begin(*Obj_Msg, kFadeSeconds, 1);
    if (ChattingUI::Instance) ChattingUI::Instance->AddSystemMessage(Label_Msg->Text());
    // Stopping the old timer gives the new notice its full time. Three queued notices shown at 0,
    // 2 and 4 seconds keep the banner up until second 11; without the stop the first timer would
    // hide it at second 7.
    StopRoutine("ShowInGameNotice");
    StartRoutine(ShowInGameNotice(), "ShowInGameNotice");
}

Routine WorldNotifyUI::ShowInGameNotice() {
    co_await RealSeconds(kShowSeconds);
    Obj_Msg->SetActive(false);
}

}  // namespace vosk
