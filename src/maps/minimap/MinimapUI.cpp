#include "maps/minimap/MinimapUI.h"

#include "maps/minimap/MinimapPoint.h"

namespace vosk {

void MinimapUI::Declare(ClassInfo&) {}

void MinimapUI::OnCreate() {}

void MinimapUI::OnStart() {}

void MinimapUI::OnUpdate() {}

MinimapPoint* MinimapUI::CreateMinimapPoint(Character* character) {
    VOSK_UNBUILT();
    return nullptr;
}

void MinimapUI::RemoveMinimapPoint(MinimapPoint* mp) { VOSK_UNBUILT(); }

void MinimapUI::ClearMinimapPoint() { VOSK_UNBUILT(); }

void MinimapUI::UpdateMinimapPoint() { VOSK_UNBUILT(); }

void MinimapUI::UpdateMinimapImage() { VOSK_UNBUILT(); }

void MinimapUI::UpdateZoneType() { VOSK_UNBUILT(); }

void MinimapUI::UpdateMinimap(float x, float y) { VOSK_UNBUILT(); }

void MinimapUI::OnClickMinimapOnOff() { VOSK_UNBUILT(); }

float MinimapUI::Scale() const {
    VOSK_UNBUILT();
    return 1;
}

void MinimapPoint::Declare(ClassInfo&) {}

void MinimapPoint::Set(Character& character) { VOSK_UNBUILT(); }

bool MinimapPoint::UpdatePoint(float scale) {
    VOSK_UNBUILT();
    return false;
}

void MinimapPoint::RemoveMinimapPoint() { VOSK_UNBUILT(); }

}  // namespace vosk
