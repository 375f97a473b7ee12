/*
 * Keeps the chat history as plain lines and gives slots only to those in or near the view. A
 * changed history raises _linesStamp and calls PlaceLines, which measures heights, finds the lines
 * in reach and lets BindLines fill pooled slots between two spacers. ChatLinesInView repeats the
 * placing when enabled and in late update, so the slots follow scrolling and width changes. A line
 * is known by _droppedLines plus its index, a number that stays the same while older lines leave
 * the front.
 */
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
/// Lines within this many view heights above and below the view have slots too, so that a list that scrolls in the
/// frame before the slots follow shows no gap.
constexpr float kSlotReach = 1;

}  // namespace

void ChatLinesInView::Declare(ClassInfo&) {}

// PlaceLines does nothing while the window is closed, so the lines are placed as the list comes
// back.
void ChatLinesInView::OnEnable() {
    if (ChattingUI::Instance) ChattingUI::Instance->PlaceLines();
}

void ChatLinesInView::OnLateUpdate() {
    if (ChattingUI::Instance) ChattingUI::Instance->PlaceLines();
}

void ChattingUI::AddSystemMessage(std::string_view msg) {
    AddChatTextList(ChattingTypeEnum::kChattingType_System, Format(SYSTEM_MESSEGE_FORMAT, msg));
}

void ChattingUI::AddChatTextList(ChattingTypeEnum type, std::string_view str, std::string_view sprName) {
    // Dropping before adding keeps the history within MAX_SLOT. With 3 lines dropped, index 2 is
    // number 5; after one more drop the same line has index 1 and is still 4 + 1 = 5.
    while (_lines.size() >= MAX_SLOT) {
        _lines.pop_front();
        ++_droppedLines;
    }
    _lines.push_back({.type = type, .text = std::string(str), .sprite = std::string(sprName)});

    // A reader who scrolled back to older lines keeps the place.
    const ScrollBar* bar = _scrollView->Bar();
    // Must be read before the new line is laid out. No bar, or one that is fully transparent,
    // counts as being at the newest end; otherwise a value of 0.995 follows and 0.95 keeps its
    // place.
    const bool follows = !bar || bar->Alpha() == 0 || bar->Value() > kNewestEnd;
    // Raised for a closed window too, where PlaceLines returns at once: the differing stamp makes
    // it bind anew when the window opens.
    ++_linesStamp;
    if (follows) _scrollView->ResetPosition();
    PlaceLines();

    if (MainUI::Instance && IsMirrored(type)) MainUI::Instance->AddChatting(type, str, sprName);
}

void ChattingUI::ClearChatSlot() {
    // Cleared lines count as dropped, so a later line never gets the number of an earlier one.
    _droppedLines += _lines.size();
    _lines.clear();
    RefleshChattingList();
}

bool ChattingUI::PassesFilter(const std::vector<bool>& filter, ChattingTypeEnum type) const {
    const auto index = static_cast<size_t>(type);
    // A type beyond the end of the filter does not pass.
    return index < filter.size() && filter[index];
}

void ChattingUI::RefleshChattingList() {
    ++_linesStamp;
    PlaceLines();
}

void ChattingUI::ListLinesOfTab(std::vector<size_t>& shown) const {
    shown.clear();
    // Tabs other than these three show no lines, so the list stays empty for them.
    if (_selectTab != Normal && _selectTab != Set1 && _selectTab != Set2) return;
    for (size_t i = 0; i < _lines.size(); ++i) {
        if (_selectTab == Normal || PassesFilter(_selectTab == Set1 ? _chatSetType1 : _chatSetType2, _lines[i].type))
            shown.push_back(i);
    }
}

ChatSlotUI* ChattingUI::SlotOf(size_t line) const {
    // A closed window keeps the slots that it last showed, but shows none.
    if (!_scrollView || !_scrollView->IsActiveInHierarchy()) return nullptr;
    for (const auto& [slot, number] : _inView) {
        if (number == _droppedLines + line) return slot;
    }
    return nullptr;
}

void ChattingUI::PlaceLines() {
    // A closed window keeps no line in a slot; it measures and binds them as it opens.
    if (!_scrollView || !_scrollView->IsActiveInHierarchy() || !_chatTable) return;
    // Made once, at the first placing with an open window. The measuring slots stay inactive and
    // outside the pools, so they are never bound to a line in view.
    if (!_measureText) {
        const auto measuring = [this](const Ref<ChatSlotUI>& original) {
            ChatSlotUI& slot = Instantiate(original, &_chatTable->Object());
            slot.Object().SetActive(false);
            return Ref<ChatSlotUI>(slot);
        };
        _measureText = measuring(Res_ChatText);
        _measureEmoticon = measuring(Res_ChatEmoticon);
        const auto spacer = [this](std::string name) {
            return Ref<Widget>(SceneObject::Create(std::move(name), &_chatTable->Object()).Add<Widget>());
        };
        _spaceAbove = spacer("SpaceAbove");
        _spaceBelow = spacer("SpaceBelow");
    }

    // Two rounds at most: binding a new line moves the list, and then the lines in view may be others.
    for (int round = 0; round < 2; ++round) {
        _scrollView->UpdateLayout();
        const float width = _chatTable->Width() - _chatTable->GetArrangement().padding.Total().x;
        if (width != _linesWidth) {
            _linesWidth = width;
            // A height of -1 means not measured. Text wraps differently at another width, so every
            // height is taken again.
            for (ChatLine& line : _lines) line.height = -1;
            ++_linesStamp;
        }
        std::vector<size_t>& shown = _tabLines;
        ListLinesOfTab(shown);
        for (const size_t i : shown) {
            ChatLine& line = _lines[i];
            // Heights are kept, so a new line costs one measurement and not one for the whole
            // history.
            if (line.height >= 0) continue;
            ChatSlotUI& measure = line.sprite.empty() ? *_measureText : *_measureEmoticon;
            measure.SetLabel(line.type, line.text, line.sprite);
            Widget* widget = Widget::Of(measure.Object());
            line.height = widget ? widget->NaturalHeight(width) : 0;
        }

        // The part of the list that the view shows, as distances down from the list's top.
        const Box view = _scrollView->LocalBox();
        const float top = _chatTable->Object().LocalPosition().y + _chatTable->LocalBox().max.y;
        const float reach = view.Size().y * kSlotReach;
        // If the view is 400 high and its upper edge lies 1000 below the list's top, it shows 1000
        // to 1400; with a reach of 400 the lines from 600 to 1800 get slots.
        const float from = top - view.max.y - reach, to = top - view.min.y + reach;
        const float gap = _chatTable->GetArrangement().gap.y;
        size_t first = shown.size(), last = 0;
        float at = 0;
        for (size_t k = 0; k < shown.size(); ++k) {
            const float height = _lines[shown[k]].height;
            // A line that is only partly in reach counts. As the lines run downwards, the hits
            // form one unbroken range from first up to, but not including, last.
            if (at + height >= from && at <= to) {
                first = std::min(first, k);
                last = k + 1;
            }
            at += height + gap;
        }
        // No line was in reach: first is still the size and last still 0, so both become an empty
        // range at the start.
        if (first > last) first = last = 0;
        const uint64_t firstNumber = first < last ? _droppedLines + shown[first] : 0;
        const uint64_t lastNumber = first < last ? _droppedLines + shown[last - 1] + 1 : 0;
        // The usual way out when nothing has changed. The stamp covers changes of text, filter or
        // width, and the two numbers cover scrolling.
        if (_boundStamp == _linesStamp && _boundFirst == firstNumber && _boundLast == lastNumber) return;
        _boundStamp = _linesStamp;
        _boundFirst = firstNumber;
        _boundLast = lastNumber;
        BindLines(shown, first, last);
    }
    // Reached only when the second round has bound lines as well, so the layout must catch up once
    // more.
    _scrollView->UpdateLayout();
}

void ChattingUI::BindLines(const std::vector<size_t>& shown, size_t first, size_t last) {
    const float gap = _chatTable->GetArrangement().gap.y;
    // The height that lines begin to end would take, less the last gap, which the table itself
    // puts beside the spacer. Heights 20 and 30 with a gap of 4 give 24 + 34 - 4 = 54.
    const auto room = [&](size_t begin, size_t end) {
        float length = 0;
        for (size_t k = begin; k < end; ++k) length += _lines[shown[k]].height + gap;
        return length - gap;
    };
    // A spacer that stands for no lines is switched off, since room would give it a negative
    // height.
    _spaceAbove->Object().SetActive(first > 0);
    if (first > 0) _spaceAbove->SetHeight(room(0, first));
    _spaceBelow->Object().SetActive(last < shown.size());
    if (last < shown.size()) _spaceBelow->SetHeight(room(last, shown.size()));

    _inView.clear();
    size_t texts = 0, emoticons = 0;
    int sibling = 0;
    _spaceAbove->Object().SetSiblingIndex(sibling++);
    for (size_t k = first; k < last; ++k) {
        const ChatLine& line = _lines[shown[k]];
        const bool isText = line.sprite.empty();
        std::vector<Ref<ChatSlotUI>>& pool = isText ? _textSlots : _emoticonSlots;
        size_t& used = isText ? texts : emoticons;
        // A pool grows only when more lines of its kind are in reach than ever before; spare slots
        // are hidden below and used again.
        if (used == pool.size()) {
            ChatSlotUI& slot = Instantiate(isText ? Res_ChatText : Res_ChatEmoticon, &_chatTable->Object());
            slot.MakeTappable();
            pool.emplace_back(slot);
        }
        ChatSlotUI& slot = *pool[used++];
        slot.Object().SetActive(true);
        slot.SetLabel(line.type, line.text, line.sprite);
        // Text and emoticon slots come from separate pools, so their order in the table has to be
        // set line by line.
        slot.Object().SetSiblingIndex(sibling++);
        _inView.emplace_back(slot, _droppedLines + shown[k]);
    }
    _spaceBelow->Object().SetSiblingIndex(sibling);
    for (size_t i = texts; i < _textSlots.size(); ++i) _textSlots[i]->Object().SetActive(false);
    for (size_t i = emoticons; i < _emoticonSlots.size(); ++i) _emoticonSlots[i]->Object().SetActive(false);
}

bool ChattingUI::IsMirrored(ChattingTypeEnum type) const {
    // The block list tab has no lines of its own, so the tab that was open before it decides.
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
