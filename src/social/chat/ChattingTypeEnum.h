/*
 * Numbers the chat channels and the results of whispers and alliance lines. The values follow from
 * the order, so inserting or moving an entry renumbers those after it.
 */
#pragma once

#include <cstdint>

namespace vosk {

/// The channel of a chat line; one byte on the wire.
enum class ChattingTypeEnum : int32_t {
    kChattingType_Normal,
    kChattingType_World,
    kChattingType_Guild,
    kChattingType_Whisper,
    kChattingType_Party,
    kChattingType_System,
    kChattingType_Alliance,
};

// Must equal the number of channels above, 0 to 6, because it sizes the tab filters.
inline constexpr int kChattingTypeCount = 7;

enum Chat_Whisper_Result : int16_t {
    kChat_Whisper_Result_Success,
    kChat_Whisper_Result_DontSelf,
    kChat_Whisper_Result_NotFound,
    kChat_Whisper_Result_Logout,
};

enum Chat_AllianceGuild_Result : int16_t {
    kChat_AllianceGuild_Result_Success,
    kChat_AllianceGuild_Result_DontSendSelf,
    kChat_AllianceGuild_Result_NotFoundGuild,
    kChat_AllianceGuild_Result_NotAllianceGuild,
    kChat_AllianceGuild_Result_NotGuildMember,
};

}  // namespace vosk
