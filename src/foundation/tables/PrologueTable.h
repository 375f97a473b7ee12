#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// One spread of the book that is shown during the download: a left-page text and up to three right pages for each
/// language. The fields without a language in their name are Korean.
struct PrologueTableData : BaseProperty {
    std::string IntroText;
    std::string IntroText_Chn;
    std::string IntroText_Eng;
    std::string IntroText_Th;
    std::string IntroText_Ind;
    std::string IntroText_Vi;
    std::string Img_Prefabs;
    std::vector<std::string> Msg;
    std::vector<std::string> ChnMsg;
    std::vector<std::string> EnglishMsg;
    std::vector<std::string> ThaiMsg;
    std::vector<std::string> IndonesianMsg;
    std::vector<std::string> VietnameseMsg;

    void Describe(Columns& columns) {
        constexpr size_t kPages = 3;
        VOSK_COLUMNS(columns, IntroText, IntroText_Chn, IntroText_Eng, IntroText_Th, IntroText_Ind, IntroText_Vi,
                     Img_Prefabs);
        columns.AddLines("Msg_{}", kPages, Msg);
        columns.AddLines("Msg_Chn_{}", kPages, ChnMsg);
        columns.AddLines("Msg_Eng_{}", kPages, EnglishMsg);
        columns.AddLines("Msg_Th_{}", kPages, ThaiMsg);
        columns.AddLines("Msg_Ind_{}", kPages, IndonesianMsg);
        columns.AddLines("Msg_Vi_{}", kPages, VietnameseMsg);
    }
};

using PrologueTable = Table<PrologueTableData>;

}  // namespace vosk
