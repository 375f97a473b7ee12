#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class AttendanceRewardSlotUI;
class Label;
class SpecialAttendanceRewardSlotUI;

enum AttendanceInfoEnum { kDailyAttendance_ResetDay = 1, kDailyAttendance_RepeatRewardStartDay = 29 };
enum DailyAttendanceResult : int16_t {
    kDailyAttendanceResult_Receive,
    kDailyAttendanceResult_Received,
    kDailyAttendanceResult_InvalidAccess
};
enum SpecialAttendanceResult : uint8_t {
    kSpecialAttendanceResult_Receive,
    kSpecialAttendanceResult_Received,
    kSpecialAttendanceResult_EventTimeOver,
    kSpecialAttendanceResult_InvalidAccess
};
enum NewUserAttendanceResult : int16_t {
    kNewUserAttendanceResult_Receive,
    kNewUserAttendanceResult_Received,
    kNewUserAttendanceResult_AllReceived,
    kNewUserAttendanceResult_InvalidAccess
};

/// The daily check-in calendar. The HUD's button asks for today's reward and opens the window; the reply stamps it.
class DailyAttendanceUI : public WindowUI {
    VOSK_COMPONENT(DailyAttendanceUI, WindowUI)

public:
    static inline Ref<DailyAttendanceUI> Instance;

    void OnCreate() override;
    /// Asks for today's check-in and opens the calendar, which the reply fills.
    void Show() override;
    void Hide() override;
    void OnClick_BtnClose() { Hide(); }
    /// Shown from the repeating days on; it asks for nothing.
    void OnClick_BtnReceive() {}

    const std::vector<Ref<AttendanceRewardSlotUI>>& Cells() const { return _slots; }

private:
    void Open();
    void Recv_S2C_DailyAttendance(int16_t result, uint8_t attendanceCount);

    Ref<Label> SL_DailyAttendanceTip1;
    Ref<SceneObject> Btn_Receive;
    std::vector<Ref<AttendanceRewardSlotUI>> _slots;
};

/// The calendar of a period of the game's: one reward a day inside it. It opens itself with the server's answer.
class SpecialAttendanceUI : public WindowUI {
    VOSK_COMPONENT(SpecialAttendanceUI, WindowUI)

public:
    static inline Ref<SpecialAttendanceUI> Instance;

    void OnCreate() override;
    void Show() override;
    void Hide() override;
    void OnClick_BtnClose() { Hide(); }

    const std::vector<Ref<SpecialAttendanceRewardSlotUI>>& Cells() const { return _slots; }

private:
    void Recv_S2C_SpecialAttendance(uint8_t result, uint8_t receiveCount);

    Ref<Label> Label_EventTime;
    std::vector<Ref<SpecialAttendanceRewardSlotUI>> _slots;
};

/// The new players' calendar, which the game does not offer yet.
class NewUserAttendanceUI : public WindowUI {
    VOSK_COMPONENT(NewUserAttendanceUI, WindowUI)

public:
    static inline Ref<NewUserAttendanceUI> Instance;

    void OnCreate() override;
    void OnClick_BtnClose() { Hide(); }
};

}  // namespace vosk
