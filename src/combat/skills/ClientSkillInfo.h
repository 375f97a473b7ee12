#pragma once

#include "combat/skills/SkillTable.h"
#include "engine/scene/Time.h"
#include "wire/SkillInfo.h"

namespace vosk {

/// One skill of the character's class, learned or not. Holders share it as a `std::shared_ptr`.
class ClientSkillInfo {
public:
    explicit ClientSkillInfo(const SkillTableData& row) : _tableData(&row) {}

    /// Takes over the record's remaining cool-down.
    void SetSkillInfo(SkillInfo info, bool isLearn);
    const std::string& GetName() const { return _tableData->Name; }
    bool IsUse() const { return IsLearn; }

    bool IsNew() const { return _isNew; }
    void SetNew() { _isNew = true; }
    void ClearNew() { _isNew = false; }

    bool IsGlobalCoolTime() const { return _tableData->UseDelay == _tableData->UseDelay_Indi; }
    bool IsIndiCoolTime() const { return _tableData->UseDelay < _tableData->UseDelay_Indi; }
    /// In seconds.
    float CoolTime() const { return _coolTime; }
    /// The share of the cool-down that is still to run. A time from the server can make it greater than 1.
    float GetCoolTimeAmount() const;
    /// Restarts the cool-down: the skill's own if that is the one in use, else the global one.
    void UpdateSkillCooltime();
    /// Counts the cool-down down by this frame's time.
    void Update();

    /// Zeros until the server has named the skill.
    SkillInfo _skillInfo;
    /// Never null.
    const SkillTableData* const _tableData;
    bool IsLearn = false;
    /// The running cool-down is the skill's own.
    bool IsUseIndiDelayNow = false;
    ChangeStamp LastChangeTime = NextChangeStamp();

private:
    float CoolTimeLength() const;

    float _coolTime = 0;
    bool _isNew = false;
};

}  // namespace vosk
