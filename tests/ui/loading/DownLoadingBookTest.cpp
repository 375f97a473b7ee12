/*
 * Fills the prologue table with two small spreads, opens the book in a chosen language and turns
 * it forwards and back. The left page carries the intro text of a spread and the right page its
 * messages one at a time, so the number of pages depends on the language. Game time has to run
 * between taps, because a turn takes a while.
 */
#include "foundation/tables/Language.h"
#include "platform/Settings.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/TableText.h"
#include "ui/loading/DownLoadingBookUI.h"

namespace vosk::test {
namespace {

/// Two spreads: the first with two Korean, three English and one Thai page, the second with one page in each.
class DownLoadingBook : public InterfaceTest {
protected:
    // The language is stored and the rows are loaded before the window is, so that the book finds
    // both when it starts.
    DownLoadingBookUI& Open(LanguageCode language) {
        Settings::SetInt(kLanguageSetting, static_cast<int>(language));
        EXPECT_TRUE(LoadRows("PrologueTable",
                             {"Img_Prefabs='Town' IntroText='k-intro' IntroText_Eng='e-intro' IntroText_Th='t-intro' "
                              "Msg_1='k1' Msg_2='k2' Msg_Eng_1='e1' Msg_Eng_2='e2' Msg_Eng_3='e3' Msg_Th_1='t1'",
                              "Img_Prefabs='Field' IntroText='k-end' IntroText_Eng='e-end' IntroText_Th='t-end' "
                              "Msg_1='k9' Msg_Eng_1='e9' Msg_Th_1='t9'"}));
        DownLoadingBookUI& book = Load<DownLoadingBookUI>();
        game.RunFrames();
        book.Show();
        game.RunSeconds(1);
        return book;
    }
    /// The right page and its number, once the page has turned.
    std::string Page() {
        game.RunSeconds(1);
        return ui.Text("Label_RightMsg") + " " + ui.Text("Label_Page");
    }
};

TEST_F(DownLoadingBook, EnglishHasItsOwnNumberOfPagesAndAnUnknownLanguageReadsEnglish) {
    for (const LanguageCode language : {LanguageCode::English, LanguageCode::Japanese}) {
        // Starts the game anew, so that the second language does not begin in the book the first
        // one left open.
        SetUp();
        DownLoadingBookUI& book = Open(language);
        EXPECT_EQ(ui.Text("Label_LeftMsg"), "e-intro");
        EXPECT_EQ(Page(), "e1 (1/3)");
        SavePicture("download-book");
        book.OnClickNext();
        EXPECT_EQ(Page(), "e2 (2/3)");
        book.OnClickNext();
        EXPECT_EQ(Page(), "e3 (3/3)");
        book.OnClickNext();
        EXPECT_EQ(Page(), "e9 (1/1)");
        EXPECT_EQ(ui.Text("Label_LeftMsg"), "e-end");
        book.OnClickPrev();
        EXPECT_EQ(Page(), "e3 (3/3)") << "back to the last page of the spread before";
    }
}

TEST_F(DownLoadingBook, TheEndsStayAndATapDuringATurnIsIgnored) {
    DownLoadingBookUI& book = Open(LanguageCode::Thai);
    EXPECT_EQ(Page(), "t1 (1/1)");
    book.OnClickPrev();
    EXPECT_EQ(Page(), "t1 (1/1)");
    book.OnClickNext();
    // No time runs between these two taps, so this one falls into the turn that the first began.
    book.OnClickNext();
    EXPECT_EQ(Page(), "t9 (1/1)") << "the second tap came while the page turned";
    EXPECT_EQ(ui.Text("Label_LeftMsg"), "t-end");
    book.OnClickNext();
    EXPECT_EQ(Page(), "t9 (1/1)");
    book.OnClickPrev();
    EXPECT_EQ(Page(), "t1 (1/1)");
}

}  // namespace
}  // namespace vosk::test
