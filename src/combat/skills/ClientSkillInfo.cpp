#include "combat/skills/ClientSkillInfo.h"

#include "combat/skills/SkillInven.h"

namespace vosk {

void ClientSkillInfo::SetSkillInfo(SkillInfo info, bool isLearn) {
    _skillInfo = info;
    IsLearn = isLearn;
    LastChangeTime = NextChangeStamp();
    // The server counts in whole seconds, which the countdown takes as they are.
    _coolTime = static_cast<float>(info._coolTime);
}

float ClientSkillInfo::CoolTimeLength() const {
    return SkillInven::Instance ? SkillInven::Instance->CoolTimeLength() : 1.0f;
}

float ClientSkillInfo::GetCoolTimeAmount() const {
    if (_coolTime <= 0) return 0;
    const bool isOwn = _tableData->UseDelay != _tableData->UseDelay_Indi && IsUseIndiDelayNow;
    const float length = isOwn ? static_cast<float>(_tableData->UseDelay_Indi) / 1000 : CoolTimeLength();
    return length > 0 ? _coolTime / length : 1;
}

void ClientSkillInfo::UpdateSkillCooltime() {
    if (IsIndiCoolTime() && IsUseIndiDelayNow) {
        _coolTime = static_cast<float>(_tableData->UseDelay_Indi) / 1000;
    } else {
        _coolTime = CoolTimeLength();
    }
    _coolTime = std::max(_coolTime, 0.0f);
    LastChangeTime = NextChangeStamp();
}

void ClientSkillInfo::Update() {
    if (_coolTime <= 0) return;
    _coolTime -= Time::Delta();
    // Reaching 0 exactly ends the skill's own cool-down as well, or the next restart would run it again.
    if (_coolTime <= 0) {
        _coolTime = 0;
        IsUseIndiDelayNow = false;
    }
}

}  // namespace vosk
