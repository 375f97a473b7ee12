#include "engine/text/Format.h"
#include "social/chat/ChatSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "ui/hud/MainUI.h"
#include "widgets/ScrollView.h"
#include "widgets/Slider.h"
#include "widgets/TableLayout.h"

namespace vosk {
namespace {

/// The share of the history that the reader may have scrolled back and still follow new lines.
constexpr float kNewestEnd = 0.99f;

}  // namespace

void ChattingUI::AddSystemMessage(std::string_view msg) {
    AddChatTextList(ChattingTypeEnum::kChattingType_System, Format(SYSTEM_MESSEGE_FORMAT, msg));
}

void ChattingUI::AddChatTextList(ChattingTypeEnum type, std::string_view str, std::string_view sprName) {
    while (_ChatSlots.size() >= MAX_SLOT) {
        if (const Ref<ChatSlotUI> oldest = _ChatSlots.front()) oldest->Object().DestroyNow();
        _ChatSlots.pop_front();
    }
    ChatSlotUI& line = Instantiate(sprName.empty() ? Res_ChatText : Res_ChatEmoticon, &_chatTable->Object());
    line.Object().SetActive(true);
    line.MakeTappable();
    line.SetLabel(type, str, sprName);
    _ChatSlots.emplace_back(line);

    // A reader who scrolled back to older lines keeps the place.
    const ScrollBar* bar = _scrollView->Bar();
    const bool follows = !bar || bar->Alpha() == 0 || bar->Value() > kNewestEnd;
    RefleshChattingList();
    _chatTable->Reposition();
    if (follows) _scrollView->ResetPosition();

    if (MainUI::Instance && IsMirrored(type)) MainUI::Instance->AddChatting(type, str, sprName);
}

void ChattingUI::ClearChatSlot() {
    for (const Ref<ChatSlotUI>& line : std::exchange(_ChatSlots, {})) {
        if (line) line->Object().DestroyNow();
    }
}

bool ChattingUI::PassesFilter(const std::vector<bool>& filter, ChattingTypeEnum type) const {
    const auto index = static_cast<size_t>(type);
    return index < filter.size() && filter[index];
}

void ChattingUI::RefleshChattingList() {
    if (_selectTab != Normal && _selectTab != Set1 && _selectTab != Set2) return;
    for (const Ref<ChatSlotUI>& line : _ChatSlots) {
        if (line) line->SetActive(_selectTab == Normal || PassesFilter(FilterOf(_selectTab), line->ChatType));
    }
}

bool ChattingUI::IsMirrored(ChattingTypeEnum type) const {
    const MainTabType tab = _selectTab == BlackList ? _beforeTab : _selectTab;
    switch (tab) {
        case None:
        case Normal:
            return true;
        case Set1:
            return PassesFilter(_chatSetType1, type);
        case Set2:
            return PassesFilter(_chatSetType2, type);
        default:
            return false;
    }
}

}  // namespace vosk
