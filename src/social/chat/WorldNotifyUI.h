#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vosk {

class Label;
class PlayerText;

enum ItemGetTypeEnum : uint8_t {
    kItemGetTypeEnum_None,
    kItemGetTypeEnum_Filed,
    kItemGetTypeEnum_ItemCreate,
    kItemGetTypeEnum_Box,
    kItemGetTypeEnum_MagicdollSynthesis,
    kItemGetTypeEnum_GemRankUp,
    kItemGetTypeEnum_MagicDollCard,
    kItemGetTypeEnum_TransformCard,
    kItemGetTypeEnum_MagicdollBlessSynthesis,
    kItemGetTypeEnum_TransformCardBlessSynthesis,
};

/// The banner that tells everyone what a player found, made or enchanted, for 7 seconds, and copies it into the chat.
class WorldNotifyUI : public Component {
    VOSK_COMPONENT(WorldNotifyUI, Component)

public:
    static constexpr size_t MaxQueue = 10;
    static constexpr double kShowSeconds = 7, kFadeSeconds = 0.3, kQueueSeconds = 2;

    static inline Ref<WorldNotifyUI> Instance;

    void OnCreate() override;
    /// Shows the label's text as a notice.
    void ShowMsg();
    const std::deque<std::string>& BlessMagicDollQueue() const { return _queueBlessMagicDollMsg; }

private:
    void Recv_S2C_WorldNotify_Item_Get(const PlayerText& nickname, uint8_t itemGetType, int32_t itemTableID,
                                       int32_t mapID);
    void Recv_S2C_WorldNotify_Item_Enchant(const PlayerText& nickname, int32_t itemTableID);
    /// The notice of a find, or empty when its kind or a row it names is unknown.
    static std::string NoticeText(const std::string& nickname, uint8_t itemGetType, int32_t itemTableID, int32_t mapID);
    static bool IsWatchingBlessing(bool isDoll);
    void Queue(std::deque<std::string>& queue, std::string text, bool isDoll);
    Routine ShowInGameNotice();
    Routine BlessMsg(bool isDoll);

    Ref<Label> Label_Msg;
    /// The banner that holds the label.
    Ref<SceneObject> Obj_Msg;
    std::deque<std::string> _queueBlessMagicDollMsg, _queueBlessTransformMsg;
};

}  // namespace vosk
