#pragma once

#include "engine/scene/Component.h"
#include "ui/shared/RowList.h"
#include "wire/GuildSearchInfo.h"

namespace vosk {

class Button;
class InputField;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Widget;

/// How a guild takes new members.
enum GuildJoinTypeEnum : uint8_t {
    kGuildJoinTypeEnum_ImmediatelyJoin,
    kGuildJoinTypeEnum_ConfirmJoin,
    kGuildJoinTypeEnum_RefuseJoin,
};

/// One guild of the list, with the way to join it.
class SearchGuildSlotUI : public Component {
    VOSK_COMPONENT(SearchGuildSlotUI, Component)

public:
    enum SearchGuildSlotType { kSearchGuildSlot, kGuildJoinRequestSlot, kGuildRankSlot };

    void SetSlot(const GuildSearchInfo& info, ScrollView* scrollView, SearchGuildSlotType slotType);
    /// Asks to confirm, then joins or applies by the guild's rule.
    void OnClick_Btn_Request();
    void Send_C2S_Guild_Join();
    void OnClick_Btn_GuildProfile();

    GuildSearchInfo Info;

private:
    Ref<Sprite> Sprite_GuildBg, Sprite_GuildMark;
    Ref<Label> Label_Level, Label_GuildName, Label_Master, Label_Member, Label_Point;
    Ref<Widget> Btn_Request, Btn_Instant, Btn_Impossible;
};

/// The guild window's page of recommended guilds, with the search and joining.
class GuildRecommendUI : public Component {
    VOSK_COMPONENT(GuildRecommendUI, Component)

public:
    static inline Ref<GuildRecommendUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;

    void Show();
    void Hide();

    /// An empty name asks for the recommendations; nothing goes while a search waits for its answer.
    void Send_C2S_Guild_Search(const std::string& guildName);
    void OnClick_BtnSearchReflesh();
    void OnSubmit_Input_SearchGuildName();

    const RowList<SearchGuildSlotUI>& Rows() const { return _searchGuildList; }

private:
    Routine RefreshLock();
    void Recv_S2C_Guild_Search(int16_t result, const std::vector<GuildSearchInfo>& searchList);
    void Recv_S2C_Guild_Join(int16_t result);

    Ref<InputField> Input_SearchGuildName;
    Ref<ScrollView> ScrollView_List;
    Ref<TableLayout> Table_List;
    Ref<SearchGuildSlotUI> Res_SearchGuildSlotUI;
    Ref<Button> Btn_Refresh;
    Ref<Label> SL_Empty, SL_Tip, SL_Refresh;
    std::vector<Ref<Label>> SL_Header;

    RowList<SearchGuildSlotUI> _searchGuildList;
    bool _isRelayout = false;
};

}  // namespace vosk
