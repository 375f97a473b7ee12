#pragma once

#include "engine/scene/Component.h"
#include "foundation/util/Secure.h"

namespace vosk {

class ClientSkillInfo;
struct CharacterStatsInfo;
struct SkillInfo;

/// Every skill of the character's class, with the cool-downs and the lock on sending a use.
class SkillInven : public Component {
    VOSK_COMPONENT(SkillInven, Component)

public:
    static inline Ref<SkillInven> Instance;

    void OnStart() override;
    void OnUpdate() override;

    /// Null when the class has no such skill.
    std::shared_ptr<ClientSkillInfo> GetSkill(int32_t skillTID) const;
    /// Null also when it is not learned.
    std::shared_ptr<ClientSkillInfo> GetLearnSkill(int32_t skillTID) const;
    void Send_C2S_Skill_List();
    void AllClearNew();
    void Clear() { _skillList.clear(); }

    /// No skill use is sent before this instant of `Time::RealNow`.
    void SetCooltime(double until) { _coolTime = static_cast<float>(until); }
    float GetCooltime() const { return _coolTime.Get(); }
    bool IsCooltime() const { return Time::RealNow() < GetCooltime(); }
    /// The length of the global cool-down, in seconds.
    float CoolTimeLength() const { return _coolTimeLength; }

    /// Cleared on entering the game; the next list then builds the skills.
    bool IsFirstReceiveSkillList = false;
    /// In table order.
    std::vector<std::shared_ptr<ClientSkillInfo>> _skillList;

private:
    void Recv_S2C_Skill_List(std::vector<SkillInfo> skills);
    void Recv_S2C_Skill_Learn(SkillInfo info);
    void Recv_S2C_Skill_Use(int16_t result, int64_t characterUID, int64_t targetUID, CharacterStatsInfo stats,
                            SkillInfo info, bool isMiss, bool isCritical);
    void Recv_S2C_Skill_Use_Notify(int64_t characterUID, int64_t targetUID, int32_t skillTID, bool isMiss,
                                   bool isCritical);
    void BuildList();
    void StartCoolTimes(ClientSkillInfo& used);

    SecureFloat _coolTime;
    float _coolTimeLength = 1;
};

}  // namespace vosk
