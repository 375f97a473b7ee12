#include "sandbox/Unplayed.h"

namespace vosk::sandbox {
namespace {

/// The replies that are not named after their request.
constexpr std::pair<std::string_view, std::string_view> kRenamedReplies[] = {
    {"C2S_MagicDoll_GetSynthesisFailReward", "S2C_MagicDoll_SynthesisFailReward"},
    {"C2S_Get_Skill_CoolTime", "S2C_GetSkill_CoolTime"},
    {"C2S_NPC_Talk", "S2C_NPC_Talk_Dont"},
};

const MessageInfo* FindReply(const MessageInfo& request) {
    for (const auto& [asked, answered] : kRenamedReplies) {
        if (asked == request.name) return FindMessage(answered);
    }
    // Dropping the first three characters keeps the underscore: `C2S_Chat` becomes `S2C_Chat`. The
    // name must therefore start with `C2S`, which `Session::Handle` has checked.
    return FindMessage(fmt::format("S2C{}", request.name.substr(3)));
}

bool IsResult(const WireField& field) {
    return field.name == "result" || field.name == "reseult" || field.name == "BuyItemResult";
}

bool IsList(const WireField& field) { return field.kind == FieldKind::kList; }

}  // namespace

std::optional<CPacket> UnplayedAnswer(const MessageInfo& request) {
    const MessageInfo* reply = FindReply(request);
    // `all_of` is true for no fields at all, so an empty reply has to be turned away here.
    if (!reply || reply->fields.empty()) return std::nullopt;

    // Whatever is not written here reads as zeros, which transcribing turns into well-formed fields.
    CPacket fields;
    if (IsResult(reply->fields.front())) {
        fields.write(kNotPlayed);
    } else if (!std::ranges::all_of(reply->fields, IsList) || std::ranges::any_of(request.fields, IsList)) {
        return std::nullopt;
    }
    return reply->transcribe(fields);
}

}  // namespace vosk::sandbox
