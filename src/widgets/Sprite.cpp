/*
 * Draws a part of a texture, or a whole one, as quads fitted to the widget's box. A sprite finds
 * its atlas and frame when first asked and keeps both answers, failures included, until its name
 * or atlas changes; a picture takes its texture directly. Both end in DrawFrame, which builds the
 * mesh in local space, moves it to pixels and hands it to the painter. Changes of name, atlas or
 * texture renew the layout, since they can change the content size, while fill, fit and flip note
 * a drawing change.
 */
#include "widgets/Sprite.h"

#include "engine/assets/Bundle.h"
#include "engine/render/Texture.h"
#include "widgets/VisibleWidgets.h"
#include "widgets/drawing/SpriteMesh.h"
#include "widgets/drawing/WidgetDrawing.h"

namespace vosk {

void Graphic::Declare(ClassInfo& type) {
    type.Enum("fill", &Graphic::_fill, {"none", "right", "left", "up", "down", "clockwise", "counterclockwise"});
    type.Enum("fit", &Graphic::_fit, {"stretch", "contain", "cover"});
    type.Field("gray", &Graphic::_isGray);
    type.Field("additive", &Graphic::_isAdditive);
    type.Attribute("amount", &Graphic::SetFillAmount);
    type.Attribute("flip", &Graphic::ReadFlip);
    type.State(&Graphic::_amount);
    type.State(&Graphic::_flipX);
    type.State(&Graphic::_flipY);
}

void Graphic::SetFillAmount(float amount) {
    // NaN fails the comparison and so ends up as 0.
    _amount = amount > 0 ? std::min(amount, 1.0f) : 0;
    NoteDrawingChange(*this);
}

void Graphic::SetFlip(bool x, bool y) {
    _flipX = x;
    _flipY = y;
    NoteDrawingChange(*this);
}

void Graphic::ReadFlip(std::string_view axes) {
    // Order and repeats do not matter, and an empty text clears both flips.
    if (axes.find_first_not_of("xy") != axes.npos) throw std::invalid_argument("expected x, y or xy");
    SetFlip(axes.find('x') != axes.npos, axes.find('y') != axes.npos);
}

void Graphic::DrawFrame(Painter& painter, const VisibleWidget& visible, const Texture* texture,
                        const SpriteFrame& frame) {
    if (!texture) return;
    const Color& tint = GetColor();
    // One buffer serves every sprite of every frame; the painter copies what it keeps.
    static thread_local std::vector<Quad> quads;
    // The alpha comes from the visible widget and replaces that of the widget's own colour.
    BuildSpriteMesh(frame, LocalBox(), {_fill, _amount, _fit, _flipX, _flipY},
                    ToRgba8({tint.r, tint.g, tint.b, visible.alpha}), quads);
    // Applied from right to left: local to canvas, then canvas to pixels.
    const Affine toPixels = CanvasToPixels(painter) * visible.toCanvas;
    // Thin trim blurs unless its edges fall on whole pixels.
    const bool snaps = toPixels.xAxis.y == 0 && frame.border != Edges{};
    for (Quad& quad : quads) {
        for (QuadVertex& corner : quad) {
            corner.position = toPixels.Apply(corner.position);
            // Adding a half and flooring sends halves the same way on both sides of zero (10.5 to
            // 11, -0.5 to 0), so corners that share a position stay together.
            if (snaps) corner.position = glm::floor(corner.position + 0.5f);
        }
    }
    painter.DrawQuads(texture,
                      _isGray       ? QuadMode::kGrey
                      : _isAdditive ? QuadMode::kAdditive
                                    : QuadMode::kNormal,
                      quads);
}

void Sprite::Declare(ClassInfo& type) {
    type.Field("sprite", &Sprite::_name);
    type.Field("atlas", &Sprite::_atlasName);
    type.State(&Sprite::_atlas);
}

void Sprite::SetSpriteName(std::string_view name) {
    if (name == _name) return;
    _name = name;
    Forget();
}

const AtlasPtr& Sprite::GetAtlas() {
    // An empty optional means not looked up yet; one that holds null means there is no atlas, and
    // the search is not repeated.
    if (!_atlas) _atlas = Atlas::Find(_atlasName);
    return *_atlas;
}

void Sprite::SetAtlas(AtlasPtr atlas) {
    if (_atlas && *_atlas == atlas) return;
    // The name has to be read before the atlas is moved from.
    _atlasName = atlas ? atlas->Name() : "";
    _atlas = std::move(atlas);
    Forget();
}

void Sprite::SetSprite(AtlasPtr atlas, std::string_view name) {
    SetAtlas(std::move(atlas));
    SetSpriteName(name);
}

void Sprite::Forget() {
    // The frame belongs to one pair of atlas and name, so it must go when either changes.
    _frame.reset();
    InvalidateLayout();
}

const SpriteFrame* Sprite::Frame() {
    if (!_frame) _frame = !_name.empty() && GetAtlas() ? GetAtlas()->Frame(_name) : nullptr;
    return *_frame;
}

void Sprite::Draw(Painter& painter, const VisibleWidget& visible) {
    // A frame is found only through an atlas, so GetAtlas cannot be null here.
    if (const SpriteFrame* frame = Frame()) DrawFrame(painter, visible, GetAtlas()->GetTexture(), *frame);
}

std::string Sprite::Fault() {
    // An empty name is a sprite left blank on purpose, not a fault.
    if (_name.empty() || Frame()) return {};
    return fmt::format("atlas \"{}\" has no sprite \"{}\"", _atlasName, _name);
}

Vec2 Sprite::ContentSize(float) {
    const SpriteFrame* frame = Frame();
    // A sliced sprite is a ground for other things, and takes its size from them.
    return frame && frame->border == Edges{} ? frame->size : Vec2(0);
}

void Picture::Declare(ClassInfo& type) {
    type.Attribute("texture", &Picture::ReadTexture);
    type.State(&Picture::_texture);
}

void Picture::SetTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    InvalidateLayout();
}

void Picture::ReadTexture(std::string_view name) {
    SetTexture(Assets::Find<Texture>(name));
    if (!_texture) throw std::invalid_argument("no such texture");
}

void Picture::Draw(Painter& painter, const VisibleWidget& visible) {
    DrawFrame(painter, visible, _texture.get(), {.size = ContentSize(0)});
}

Vec2 Picture::ContentSize(float) { return _texture ? Vec2(_texture->Width(), _texture->Height()) : Vec2(0); }

}  // namespace vosk
