/*
 * Exercises the chat's rules directly, with no chat server or window to drive. The text tests load
 * slang rows or hand in translations and compare the returned strings. The flood tests pass their
 * own times in seconds to a guard, so nothing waits on a real clock. Their fixture asks the guard
 * first and records a line after it passes, which is the order the guard's history depends on.
 */
#include <gtest/gtest.h>

#include "social/chat/ChatFloodGuard.h"
#include "social/chat/ChatText.h"
#include "social/chat/ChattingUI.h"
#include "social/chat/SlangTextTable.h"
#include "tests/support/game/TableText.h"

namespace vosk::test {
namespace {

using enum LanguageCode;
using Verdict = ChatFloodGuard::Verdict;

// Replacement heeds case and works inside words: "pirates" turns into "pi**es", while "bad"
// survives because the row says "Bad". The row with an empty name must be skipped, as an empty
// word would match at any position.
TEST(ChatText, EverySlangWordBecomesTwoStars) {
    LoadRows("SlangTextTable", {"ID='1' Name='rat'", "ID='2' Name=''", "ID='3' Name='Bad'"});
    EXPECT_EQ(chat_text::ReplaceSlang("rat pirates rat Bad bad"), "** pi**es ** ** bad");
    EXPECT_EQ(chat_text::ReplaceSlang(""), "");
}

// Unlike the replacement, this check ignores case, accented letters included, but an accent still
// counts: "deja" does not match "Déjà". In "xdarnDÉJÀx" the word "darn" stands first, yet "Déjà"
// is reported because its row comes first. The out parameter is left alone when nothing is found.
TEST(ChatText, SlangIsFoundInAnyCaseInsideWordsInTableOrder) {
    std::vector<SlangTextData> rows(2);
    rows[0].Name = "Déjà";
    rows[1].Name = "darn";
    Table<SlangTextData>::SetDataList(rows);
    std::string word = "untouched";
    EXPECT_FALSE(CheckSlangText("deja", word));
    EXPECT_EQ(word, "untouched");
    EXPECT_TRUE(CheckSlangText("xdarnDÉJÀx", word));
    EXPECT_EQ(word, "Déjà");
}

TEST(ChatText, TheReadersLanguagePicksTheTranslation) {
    const ChatTranslations all{"kr", "cn", "en", "th", "vn", "id"};
    const std::tuple<LanguageCode, LanguageCode, std::string_view> cases[] = {
        {Korean, English, "kr"},
        {Chinese, English, "cn"},
        {ChineseSimplified, English, "cn"},
        {ChineseTraditional, Korean, "cn"},
        {Thai, English, "th"},
        {Vietnamese, English, "vn"},
        {Indonesian, English, "id"},
        {Japanese, Korean, "en"},
        {English, Thai, "en"},
        {kLanguageUnset, English, "en"},
        {kLanguageUnset, Chinese, "cn"},
        {kLanguageUnset, Thai, "th"},
        {kLanguageUnset, Indonesian, "id"},
        {kLanguageUnset, Japanese, "en"},
    };
    // A stored language wins over the device's, which counts while the stored one is unset.
    // Languages without a translation of their own, such as Japanese, read the English one.
    for (const auto& [stored, device, expected] : cases) {
        EXPECT_EQ(chat_text::Pick(stored, device, "as written", all), expected)
            << static_cast<int>(stored) << ' ' << static_cast<int>(device);
    }
    // A missing Thai translation falls back to the written text, not to English. Alliance lines
    // carry just Korean and Chinese, so a Thai reader gets "kr", and an empty "kr" again gives the
    // written text.
    EXPECT_EQ(chat_text::Pick(Thai, English, "as written", {.eng = "en"}), "as written");
    EXPECT_EQ(chat_text::PickAlliance(Thai, English, "as written", "kr", "cn"), "kr");
    EXPECT_EQ(chat_text::PickAlliance(kLanguageUnset, ChineseTraditional, "as written", "kr", "cn"), "cn");
    EXPECT_EQ(chat_text::PickAlliance(English, English, "as written", "", "cn"), "as written");
}

// The tag must be the whole text: anything after the closing brace makes it an ordinary line.
// Empty braces still count as an emoticon, with an empty name, which differs from nullopt.
TEST(ChatText, AnEmoticonIsTheSpriteNameInItsBraces) {
    EXPECT_EQ(ChattingUI::CheckEmoticon("{emoticon_img=Emoticon_Smile}"), "Emoticon_Smile");
    EXPECT_EQ(ChattingUI::CheckEmoticon("{emoticon_img=}"), "");
    EXPECT_EQ(ChattingUI::CheckEmoticon("{emoticon_img=Smile} and more"), std::nullopt);
    EXPECT_EQ(ChattingUI::CheckEmoticon("Smile}"), std::nullopt);
    EXPECT_EQ(ChattingUI::CheckEmoticon(""), std::nullopt);
}

class FloodGuard : public testing::Test {
protected:
    FloodGuard() {
        guard.SetRestriction({.inputTimeRange = 10,
                              .inputCount = 3,
                              .restrictionTime = 20,
                              .overlapTime = 30,
                              .overlapCount = 2,
                              .overlapBanTime = 60});
    }

    /// Sends unless judged blocked; a blocked attempt forgets the history, as the chat does.
    Verdict Send(double time, const std::string& text) {
        // A running block is checked before Judge, so an attempt during it is not judged again and
        // does not lengthen it.
        if (guard.IsBlocked(time) || guard.Judge(time) == Verdict::kBlocked) {
            guard.ForgetHistory();
            return Verdict::kBlocked;
        }
        guard.Record(time, text);
        return Verdict::kPass;
    }

    ChatFloodGuard guard;
};

TEST_F(FloodGuard, TheLineAfterTheAllowedCountIsBlockedAndTheCountStartsAfresh) {
    EXPECT_EQ(Send(0, "a"), Verdict::kPass);
    EXPECT_EQ(Send(1, "b"), Verdict::kPass);
    EXPECT_EQ(Send(2, "c"), Verdict::kPass);
    EXPECT_EQ(Send(3, "d"), Verdict::kBlocked);
    // The block began at 3 and lasts 20 s, to 23. At 3.5 there are 19.5 s left, reported rounded
    // up as 20. So 22.9 is still refused and 23 passes.
    EXPECT_EQ(guard.RemainingSeconds(3.5), 20);
    EXPECT_EQ(guard.HistorySize(), 0u);
    EXPECT_EQ(Send(22.9, "e"), Verdict::kBlocked);
    EXPECT_EQ(Send(23, "e"), Verdict::kPass);
    EXPECT_EQ(Send(24, "f"), Verdict::kPass);
}

TEST_F(FloodGuard, LinesOutsideTheWindowDoNotCount) {
    // At each time at most one earlier line is less than 10 s old: at 10.5 the line from 0 has
    // expired and the one from 5 remains.
    for (double time : {0.0, 5.0, 10.5, 16.0, 21.0}) EXPECT_EQ(Send(time, std::to_string(time)), Verdict::kPass);
}

TEST_F(FloodGuard, RepetitionsBlockWhateverTheNextText) {
    EXPECT_EQ(Send(0, "buy"), Verdict::kPass);
    EXPECT_EQ(Send(11, "buy"), Verdict::kPass);
    // The lines are 11 s apart, so the 10 s window never fills, but both "buy" lines lie within 30
    // s. Judge sees no text, so the third line is refused for what the history holds, with the 60
    // s ban instead of the 20 s one.
    EXPECT_EQ(Send(22, "something else"), Verdict::kBlocked);
    EXPECT_EQ(guard.RemainingSeconds(22), 60);
}

TEST_F(FloodGuard, WithoutLimitsNothingIsBlocked) {
    ChatFloodGuard open;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(open.Judge(i), Verdict::kPass);
        open.Record(i, "same");
    }
}

}  // namespace
}  // namespace vosk::test
