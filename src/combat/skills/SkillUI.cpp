#include "combat/skills/SkillUI.h"

#include "combat/skills/SkillDetailInfoUI.h"
#include "combat/skills/SkillRankUpBasicUI.h"
#include "combat/skills/SkillRankUpUI.h"

namespace vosk {

void SkillUI::Declare(ClassInfo&) {}

void SkillUI::OnCreate() { SetActive(false); }

void SkillUI::Show() { VOSK_UNBUILT(); }

void SkillUI::Hide() { SetActive(false); }

ItemSlotUI* SkillUI::CurrentSelectItem() const {
    VOSK_UNBUILT();
    return nullptr;
}

ItemSlotUI* SkillUI::GetSlotTID(int32_t skillTID) const {
    VOSK_UNBUILT();
    return nullptr;
}

void SkillDetailInfoUI::Declare(ClassInfo&) {}

void SkillDetailInfoUI::Show(std::shared_ptr<ClientSkillInfo> skill) { VOSK_UNBUILT(); }

void SkillDetailInfoUI::Hide() { SetActive(false); }

void SkillRankUpUI::Declare(ClassInfo&) {}

void SkillRankUpUI::Show() { VOSK_UNBUILT(); }

void SkillRankUpUI::Hide() { SetActive(false); }

void SkillRankUpBasicUI::Declare(ClassInfo&) {}

void SkillRankUpBasicUI::OnCreate() { SetActive(false); }

void SkillRankUpBasicUI::Show() { VOSK_UNBUILT(); }

void SkillRankUpBasicUI::Hide() { SetActive(false); }

void SkillRankUpBasicUI::SettingRankUpSkillAndMaterialSlot(const std::shared_ptr<ClientSkillInfo>& skill) {
    VOSK_UNBUILT();
}

void SkillRankUpBasicUI::SettingOptionDiffSlot(const std::shared_ptr<ClientSkillInfo>& skill) { VOSK_UNBUILT(); }

void SkillRankUpBasicUI::ReplaceProgress(const ItemSlotUI& materialSlot) { VOSK_UNBUILT(); }

void SkillRankUpBasicUI::ReplaceMaterial(const ClientItemInfo& item, int position) { VOSK_UNBUILT(); }

}  // namespace vosk
