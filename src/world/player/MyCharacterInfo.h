#pragma once

#include <map>
#include <span>

#include "engine/scene/Component.h"
#include "foundation/util/Secure.h"
#include "wire/AchievementInfo.h"
#include "wire/CharacterGuildInfo.h"
#include "wire/CharacterStatsInfo.h"
#include "wire/ItemCollectionInfo.h"
#include "wire/MagicDollCollectionInfo.h"
#include "wire/MissionInfo.h"
#include "wire/QuestInfo.h"
#include "wire/UserCharacterInfo.h"

namespace vosk {

enum OptionTypeEnum : int32_t;

/// The player's own data, as the server last sent it. It computes no level, balance or stat, and draws nothing.
class MyCharacterInfo : public Component {
    VOSK_COMPONENT(MyCharacterInfo, Component)

public:
    static inline Ref<MyCharacterInfo> Instance;

    void OnCreate() override;
    /// On leaving the game. The character, stats and quest records stay until the next entry replaces them.
    void ClearCharacterInfo();

    // The character.
    void Send_C2S_CharacterInfo();
    void Send_C2S_CharacterStatsInfo();
    void Send_Honor_Info();
    void Send_C2S_Set_AutoTransformID(int32_t tableID);
    int64_t GetCharacterUID() const { return _characterInfo._chrUID; }
    const std::string& GetNickname() const { return _characterInfo._nickName; }
    int64_t GetGoldCount() const { return _characterInfo._gold; }
    int64_t GetRubyCount() const { return _characterInfo._ruby; }
    int64_t GetRedDiaCount() const { return _characterInfo._redDia; }
    /// The currencies live in the record. Whoever changes one goes through here, or replaces the record; the windows
    /// that show them redraw when `CurrencyStamp` moves.
    void SetGold(int64_t gold);
    ChangeStamp CurrencyStamp() const { return _currencyStamp; }
    int32_t GetAutoTransformID() const { return _characterInfo._autoTransformID; }
    /// Gold and rubies are checked against their balances; any other template against the inventory.
    bool CheckPayment(int32_t paymentItemTableID, int64_t cost) const;
    /// In percent of what the present level needs.
    float ExpRateFromCurrentLevel(int64_t exp) const;
    /// Refreshes the windows that show the stats.
    void UpdateCharacterStatsInfoUI();

    // Equipment. An empty slot, and one that does not exist, holds -1.
    int64_t GetUIDByEquipSlot(int equipSlot) const;
    void UpdateEquipInfo(int equipSlot, int64_t equipItemUID);
    std::span<const int64_t> GetEquipItemsUID() const { return _characterInfo._equipItem; }
    int32_t GetMaxWeight() const;
    /// In whole percent; 0 while the capacity is unknown.
    int32_t GetTotalWeightRate() const;
    /// The range of the skill in use, in cells; 0 or less for none.
    int32_t AttackDistance() const { return _attackDistance; }
    /// Only raises it, or resets it with -1.
    void SetAttackDistance(int32_t distance);
    int32_t GetWeaponDistance() const;

    // The guild, and the chat connection.
    /// `callback` runs once, after the reply.
    void Send_C2S_Character_GuildInfo(std::function<void()> callback = {});
    void Send_C2S_Guild_Enemy_LightList();
    void Send_C2S_Guild_Alliance_LightList();
    bool ContainsEnemyGuildUID(int64_t guildUID) const;
    bool ContainsAllianceGuildUID(int64_t guildUID) const;
    /// Once for each chat connection.
    void Send_C2S_Join_GuildChannel();
    void Send_C2S_Out_GuildChannel();
    void ResetJoinGuildChannel() { _isGuildChannelJoined = false; }
    void Send_C2S_ChatWorld_Move(int mapID, Vec3 pos);

    // Collections of items, dolls and cards; bit k of a record is its slot k. An option is the total over those that
    // are complete.
    void Send_C2S_Item_Collection_Info();
    const ItemCollectionInfo* GetItemCollectionInfo(int32_t tableID) const;
    bool CheckItemCollectionSlot(int32_t tableID, int slot) const;
    bool CheckCollectionComplete(int32_t tableID) const;
    int32_t GetItemCollectionOption(OptionTypeEnum optionType) const;
    void UpdateItemCollectionData(int32_t tableID, uint8_t data);

    void Send_C2S_MagicDoll_Collection_Info();
    const MagicDollCollectionInfo* GetMagicDollCollectionInfo(int32_t tableID) const;
    bool CheckMagicDollCollectionSlot(int32_t tableID, int slot) const;
    bool CheckMagicDollCollectionComplete(int32_t tableID) const;
    int32_t GetMagicDollCollectionOption(OptionTypeEnum optionType) const;
    void UpdateMagicDollCollectionData(int32_t tableID, uint8_t data);

    void Send_C2S_TransformCard_Collection_Info();
    const MagicDollCollectionInfo* GetTransformCollectionInfo(int32_t tableID) const;
    bool CheckTransformCollectionSlot(int32_t tableID, int slot) const;
    bool CheckTransformCollectionComplete(int32_t tableID) const;
    int32_t GetTransformCollectionOption(OptionTypeEnum optionType) const;
    void UpdateTransformCardCollectionData(int32_t tableID, uint8_t data);

    // Quests, missions and achievements.
    void Send_C2S_QuestInfo();
    void Send_C2S_ScenarioQuestInfo();
    void Send_C2S_Mission_List();
    void Send_C2S_Achievement_List();
    void Send_C2S_Quest_Teleport();
    void Send_C2S_ScenarioQuest_Teleport();
    /// Whether the main quest has a row.
    bool QuestTableCheck() const;
    void QuestRedDotUpdate();
    void MissionUIRedDotUpdate();
    void AchievementRedDotUpdate();

    UserCharacterInfo _characterInfo;
    CharacterStatsInfo _characterStatsInfo;
    SecureInt _attackSpeed;
    int32_t HonorPoint = 0;
    /// In percent.
    int32_t HonorDropPenaltyRate = 0;
    /// Runs after each character record.
    Event _actionUpdateCharacterInfo;

    /// Its UID is -1 without a guild.
    CharacterGuildInfo _characterGuildInfo;
    std::vector<int64_t> _enemyGuildList, _allianceGuildList;
    /// Whoever changes the player's guild or one of the lists takes a `NextChangeStamp`.
    ChangeStamp _myGuildListLastUpdateTime = 0;
    ChangeStamp _enemyGuildListlastUpdateTime = 0;
    ChangeStamp _allianceGuildListLastUpdateTime = 0;
    ChangeStamp _currencyStamp = 0;

    std::vector<ItemCollectionInfo> _itemCollectionList;
    std::vector<MagicDollCollectionInfo> _magicDollCollectionList, _transformCardCollectionList;

    QuestInfo _questInfo, _scenarioQuestInfo;
    /// As last received.
    QuestInfo _questReceiveInfo, _scenarioQuestReceiveInfo;
    std::vector<MissionInfo> _missionList;
    std::vector<AchievementInfo> _achievementList;
    /// Runs after each main quest record.
    Event _actionUpdateQuestInfo;

    // Cleared on entering the game, and set by the first reply of each kind.
    bool IsFirstReceiveCharacterInfo = false;
    bool IsFirstReceiveCharacterStatsInfo = false;
    bool IsFirstReceive_QuestInfo = false;
    bool IsFirstReceive_ScenarioQuestInfo = false;
    bool IsFirstReceive_ItemCollectionInfo = false;
    bool IsFirstReceive_MissionList = false;
    bool IsFirstReceive_AchievementList = false;
    bool IsFirstReceive_MagicDollCollectionInfo = false;
    bool IsFirstReceive_TransformCollectionInfo = false;
    /// The guild invitations have been asked for since entering the game.
    bool IsOverGuildJoinLv = false;
    /// The level of the scenario's chapter has been reached.
    bool IsOverScenarioJoinLv = false;

private:
    void Recv_S2C_CharacterInfo(UserCharacterInfo info);
    void Recv_S2C_CharacterStatsInfo(CharacterStatsInfo stats);
    void Recv_S2C_StatPlus(int16_t result, CharacterStatsInfo stats);
    void Recv_S2C_Character_Hp(int32_t hp, int32_t maxHp);
    void Recv_S2C_Character_Mp(int32_t mp, int32_t maxMp);
    void Recv_S2C_Character_AttackSpeed(int32_t attackSpeed) { _attackSpeed = attackSpeed; }
    void Recv_S2C_Honor_Info(int32_t points, int32_t dropPenaltyRate);
    void Recv_S2C_Honor_Modify(int32_t change, int32_t total);
    void AskForGuildInvitations();
    void AskForScenarioQuest();
    Routine CountBlessDown();

    void HandleGuildMessages();
    void Recv_S2C_Guild_LevelUpNotify(int16_t level);
    void Recv_S2C_Guild_Enemy_LightList(std::vector<int64_t> guilds);
    void Recv_S2C_Guild_Enemy_Add_Notify(int64_t guildUID);
    void Recv_S2C_Guild_Enemy_Delete_Notify(int64_t guildUID);
    void Recv_S2C_Guild_Alliance_LightList(std::vector<int64_t> guilds);
    void Recv_S2C_Guild_Alliance_Add_Notify(int64_t guildUID);
    void Recv_S2C_Guild_Alliance_Delete_Notify(int64_t guildUID);
    void Recv_S2C_Character_GuildInfo(CharacterGuildInfo info);
    void Recv_S2C_Join_GuildChannel(uint8_t result);

    void HandleCollectionMessages();
    void Recv_S2C_Item_Collection_Info(std::vector<ItemCollectionInfo> records);
    void Recv_S2C_MagicDoll_Collection_Info(std::vector<MagicDollCollectionInfo> records);
    void Recv_S2C_TransformCard_Collection_Info(std::vector<MagicDollCollectionInfo> records);

    /// Registers the six handlers below; called at creation.
    void HandleQuestMessages();
    void Recv_S2C_QuestInfo(QuestInfo info);
    void Recv_S2C_ScenarioQuestInfo(QuestInfo info);
    void Recv_S2C_Quest_Teleport(int16_t result);
    void Recv_S2C_ScenarioQuest_Teleport(uint8_t result);
    void Recv_S2C_Mission_List(std::vector<MissionInfo> missions);
    void Recv_S2C_Achievement_List(std::vector<AchievementInfo> achievements);

    std::map<OptionTypeEnum, int32_t> _itemCollectionOptionDic, _magicDollCollectionOptionDic,
        _transformCollectionOptionDic;
    int32_t _attackDistance = 0;
    RoutineHandle _blessCountdown;
    std::function<void()> actionRecvGuildInfo;
    bool _isGuildChannelJoined = false;
    Vec3 _lastSendChatWorld{0};
};

}  // namespace vosk
