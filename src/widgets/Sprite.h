#pragma once

#include "widgets/Atlas.h"
#include "widgets/Widget.h"

namespace vosk {

/// What sprites and pictures share: a part of a texture, tinted by the widget's colour.
class Graphic : public Widget {
    VOSK_COMPONENT(Graphic, Widget)

public:
    void SetFill(Fill fill) {
        _fill = fill;
        NoteDrawingChange(*this);
    }
    float FillAmount() const { return _amount; }
    /// Clamped to 0..1; NaN is 0.
    void SetFillAmount(float amount);
    void SetFit(Fit fit) {
        _fit = fit;
        NoteDrawingChange(*this);
    }
    void SetFlip(bool x, bool y);
    bool IsGray() const { return _isGray; }
    void GrayScale(bool isGray) {
        _isGray = isGray;
        NoteDrawingChange(*this);
    }

protected:
    void DrawFrame(Painter& painter, const VisibleWidget& visible, const Texture* texture, const SpriteFrame& frame);

private:
    void ReadFlip(std::string_view axes);

    Fill _fill = Fill::kNone;
    float _amount = 1;
    Fit _fit = Fit::kStretch;
    bool _flipX = false, _flipY = false;
    bool _isGray = false;
    bool _isAdditive = false;
};

/// Shows one sprite of an atlas; an unknown or empty name draws nothing.
class Sprite : public Graphic {
    VOSK_COMPONENT(Sprite, Graphic)

public:
    const std::string& SpriteName() const { return _name; }
    void SetSpriteName(std::string_view name);

    /// The theme's atlas, until another is set.
    const AtlasPtr& GetAtlas();
    /// With no atlas nothing is drawn.
    void SetAtlas(AtlasPtr atlas);
    void SetSprite(AtlasPtr atlas, std::string_view name);

    /// Nothing when the name resolves to nothing.
    const SpriteFrame* Frame();

    void Draw(Painter& painter, const VisibleWidget& visible) override;
    std::string Fault() override;

protected:
    Vec2 ContentSize(float width) override;

private:
    void Forget();

    std::string _name;
    std::string _atlasName{Atlas::kInterface};
    /// Both are looked up when first needed.
    std::optional<AtlasPtr> _atlas;
    std::optional<const SpriteFrame*> _frame;
};

/// Shows a whole texture.
class Picture : public Graphic {
    VOSK_COMPONENT(Picture, Graphic)

public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);

    void Draw(Painter& painter, const VisibleWidget& visible) override;

protected:
    Vec2 ContentSize(float width) override;

private:
    void ReadTexture(std::string_view name);

    std::shared_ptr<Texture> _texture;
};

}  // namespace vosk
