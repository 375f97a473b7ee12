/*
 * Builds a small stretch of the field in which tests place characters directly, without a server.
 * Open mounts the bundles and loads the map, so it has to come before the functions that add
 * actors. MoveRecord turns an offset from kCentre into absolute cells, AddPlayer builds a player
 * from such a record, and AddFromRow builds a monster or NPC from its table row. Both kinds of
 * actor end up tracked by the one WorldManager.
 */
#include "tests/support/game/Arena.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Scenes.h"
#include "foundation/resources/ResourceManager.h"
#include "platform/Files.h"
#include "ui/hud/MainUI.h"
#include "world/actor/NPCTable.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test::arena {

void Open() {
    const Files::Path site = Files::ProgramFolder() / "../site/bundles/1.0.0";
    // Each bundle is mounted under the path prefix by which its assets are later looked up.
    for (const auto& [file, path] : {std::pair{"character_prefab", "BundleData/Character/Prefab/"},
                                     {"dropitem_prefab", "BundleData/DropItem/Prefab/"},
                                     {"effect", "BundleData/Effect/"},
                                     {"Map_Field", "Map_Field/"}}) {
        ResourceManager::Instance->AddBundle({Bundle::OpenFile(site / (std::string(file) + ".bundle")), path});
    }
    // Additive mode keeps the interface scene, whose MainUI is used below.
    if (!Scenes::LoadNow("Map_Field", Scenes::Mode::kAdditive)) throw std::runtime_error("the field does not load");
    // With kCentre at (53, 0, 26) the camera group lands at (53, 12, 14.5).
    SceneObject::FindWithTag("CameraGroup")->SetPosition(kCentre + Vec3(0, 12, -11.5f));
    // Turns on the nickname layer and each of its ancestors up to the root.
    for (SceneObject* layer = MainUI::Instance->Obj_NicknameAttach; layer; layer = layer->Parent())
        layer->SetActive(true);
}

CharacterMoveInfo MoveRecord(int64_t uid, std::string name, int x, int z) {
    // An offset of x = 2, z = -3 gives the cell 55, 23.
    return {.characterUID = uid,
            .characterTableID = 1,
            .posX = static_cast<int>(kCentre.x) + x,
            .posZ = static_cast<int>(kCentre.z) + z,
            .moveSpeed = 400,
            .guildUID = -1,
            ._nickName = std::move(name)};
}

Character& AddPlayer(const CharacterMoveInfo& record, bool isOwn) {
    auto& actor = SceneObject::Create(record._nickName).Add<Character>();
    // The own character is registered before the setters below run, so whatever they call already
    // finds it as the player's.
    if (isOwn) {
        WorldManager::Instance->_playerCharacter = actor;
        MyCharacterInfo::Instance->_characterInfo._chrUID = record.characterUID;
    }
    // The record holds absolute cells, so kCentre is not added again here.
    actor.SetPosition(Vec3(record.posX, 0, record.posZ));
    actor.SetCharacterMoveInfo(record);
    actor.SetCharacterType(CharacterTypeEnum::kPlayer, record.characterTableID, record.characterUID);
    WorldManager::Instance->TrackActor(actor);
    actor.SetNickname(record._nickName);
    actor.CreateNicknameUI();
    actor.UpdateLawful();
    actor.SetMoveSpeed(record.moveSpeed);
    return actor;
}

Character& AddFromRow(int32_t npcID, int64_t uid, int x, int z) {
    // The npcID must have a row in the loaded table, since the result is dereferenced at once.
    const NPCTableData& row = *NPCTable::GetProperty(npcID);
    const auto model =
        ResourceManager::Instance->RetrieveObject<ObjectTemplate>(ResourceManager::NPCPath() + row.PrefabRes);
    auto& actor = model->Instantiate().Add<Character>();
    actor.SetPosition(kCentre + Vec3(x, 0, z));
    actor.SetNickname(row.Name);
    actor.SetCharacterType(row.NPCType == eNPCType_NPC ? CharacterTypeEnum::kNPC : CharacterTypeEnum::kMonster, npcID,
                           uid);
    WorldManager::Instance->TrackActor(actor);
    // A monster gets its name but no nickname label.
    if (actor.IsNPC()) actor.CreateNicknameUI();
    return actor;
}

}  // namespace vosk::test::arena
