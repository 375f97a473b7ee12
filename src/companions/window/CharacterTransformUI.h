#pragma once

#include "companions/window/CompanionUI.h"
#include "wire/CPacket.h"

namespace vosk {

struct TransformTableData;

class CharacterTransformUI : public CompanionUI {
    VOSK_COMPONENT(CharacterTransformUI, CompanionUI)

public:
    static inline Ref<CharacterTransformUI> Instance;

    static constexpr std::string_view IMG_CLASS_PUBLIC = "Img_Icon_AllJob";
    static constexpr std::string_view IMG_CLASS_KNIGHT = "Img_Icon_Knight";
    static constexpr std::string_view IMG_CLASS_ARCHER = "Img_Icon_Archer";
    static constexpr std::string_view IMG_CLASS_MAGICIAN = "Img_Icon_Magician";
    /// The mark of a card's class; empty for a value outside the four.
    static std::string_view ClassIcon(int classType);

    void OnCreate() override;
    /// The card that the window shows, or null.
    const TransformTableData* SelectedCard() const;

private:
    void Recv_S2C_Set_AutoTransformID(CPacket& packet);
    void Recv_S2C_Transform_SetShowTransformOriginal(bool isShowOriginal);
};

}  // namespace vosk
