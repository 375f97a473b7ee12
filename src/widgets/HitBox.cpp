/*
 * Works out the touch area from the widget's box and any overrides. Size and Center bring the
 * layout up to date first, while LocalBox takes it as it stands.
 */
#include "widgets/HitBox.h"

namespace vosk {

void HitBox::Declare(ClassInfo& type) {
    type.Requires<Widget>();
    type.Attribute("hitSize", &HitBox::SetSize);
    type.Attribute("hitCenter", &HitBox::SetCenter);
    type.Attribute("touchable", &HitBox::SetEnabled);
    type.State(&HitBox::_size);
    type.State(&HitBox::_center);
}

Vec2 HitBox::Size() const {
    Widget::Of(Object())->UpdateLayout();
    return LocalBox().Size();
}

Vec2 HitBox::Center() const {
    Widget::Of(Object())->UpdateLayout();
    return LocalBox().Center();
}

Box HitBox::LocalBox() const {
    const Box own = Widget::Of(Object())->LocalBox();
    // Each override works alone: with just a centre set, the box keeps the widget's size and
    // moves.
    const Vec2 center = _center.value_or(own.Center()), half = _size.value_or(own.Size()) / 2.0f;
    return {center - half, center + half};
}

}  // namespace vosk
