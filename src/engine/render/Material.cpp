/*
 * Holds the built-in shaders and boils a material's loose properties down to the Surface that
 * drawing reads. Setting a property, keyword or shader drops the cached Surface and moves the
 * change count shared by all materials. The next Resolve rebuilds it in ResolveNow, which reads
 * the names it knows and leaves blending, which depends on colour and cutoff, to ResolveBlending.
 */
#include "engine/render/Material.h"

namespace vosk {
namespace {

using Blend = Shader::Blend;

// Fields left out keep the defaults of Shader, so "Standard" is lit, one-sided, in queue 2000 and
// blended by its properties. Find hands out pointers into this table, which lasts as long as the
// program, so materials need not own their shader.
constexpr Shader kShaders[] = {
    {.name = "Standard"},
    {.name = "Custom/ZorvGames_2SideCutOff", .renderQueue = 2450, .twoSided = true, .cutout = true},
    {.name = "Transparent", .renderQueue = 3000, .blend = Blend::kAlpha},
    {.name = "TransparentCutout", .renderQueue = 3000, .twoSided = true, .cutout = true, .blend = Blend::kAlpha},
    {.name = "Unlit", .lit = false},
    {.name = "Blended", .renderQueue = 3000, .lit = false, .twoSided = true, .blend = Blend::kAlpha},
    {.name = "Additive", .renderQueue = 3000, .lit = false, .twoSided = true, .blend = Blend::kAdditive},
    {.name = "OutlineMask", .renderQueue = 3100, .lit = false, .outline = Shader::Outline::kMask},
    {.name = "OutlineFill",
     .renderQueue = 3110,
     .lit = false,
     .blend = Blend::kAlpha,
     .outline = Shader::Outline::kFill},
};

// Returns a copy, so a temporary fallback is fine. A missing texture slot reads as no texture,
// scale 1 and offset 0.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, std::string_view name, typename Map::mapped_type fallback = {}) {
    const auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

BlendFactor ToBlendFactor(float code) {
    // Clamping keeps the result a named factor: 12 becomes kOneMinusSrcAlpha, which is 10, and -1
    // becomes kZero.
    return static_cast<BlendFactor>(std::clamp(SaturatingCast(code), 0, int(BlendFactor::kOneMinusSrcAlpha)));
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& shader : kShaders) {
        if (shader.name == name) return &shader;
    }
    return nullptr;
}

Material::Material(std::string_view shader, std::string name) : _shader(Shader::Find(shader)), _name(std::move(name)) {
    // RenderQueue and ResolveNow use the shader without a null check, so a material must never
    // exist without one.
    if (!_shader) throw std::runtime_error(fmt::format("unknown shader \"{}\"", shader));
    if (_name.empty()) _name = shader;
}

// Returns the slot for the caller to write, adding a default one for a new name; setting only an
// offset thus creates a slot with no texture. A string is built only when the name is new.
template <class T>
T& Material::Edit(Properties<T>& properties, std::string_view name) {
    _resolved = false;
    NoteChange();
    const auto found = properties.find(name);
    return found != properties.end() ? found->second : properties[std::string(name)];
}

void Material::SetShader(const Shader* shader) {
    if (shader) _shader = shader;
    _resolved = false;
    NoteChange();
}

bool Material::HasProperty(std::string_view name) const {
    return name == "_Color" || _colors.contains(name) || _floats.contains(name) || _textures.contains(name);
}

Color Material::GetColor(std::string_view name) const { return ValueOr(_colors, name); }
void Material::SetColor(std::string_view name, Color color) { Edit(_colors, name) = color; }
float Material::GetFloat(std::string_view name, float fallback) const { return ValueOr(_floats, name, fallback); }
void Material::SetFloat(std::string_view name, float value) { Edit(_floats, name) = value; }
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const { return ValueOr(_textures, name).texture; }
Vec2 Material::GetTextureOffset(std::string_view name) const { return ValueOr(_textures, name).offset; }
void Material::SetTextureOffset(std::string_view name, Vec2 offset) { Edit(_textures, name).offset = offset; }
Vec2 Material::GetTextureScale(std::string_view name) const { return ValueOr(_textures, name).scale; }
void Material::SetTextureScale(std::string_view name, Vec2 scale) { Edit(_textures, name).scale = scale; }

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Edit(_textures, name).texture = std::move(texture);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    _resolved = false;
    NoteChange();
    if (enabled) {
        _keywords.emplace(keyword);
    } else {
        _keywords.erase(std::string(keyword));
    }
}

const Surface& Material::ResolveNow() const {
    _resolved = true;
    // Starting afresh matters because the cutoff is set only in some cases; an old one would
    // otherwise outlive a change of shader or keyword.
    _surface = {};
    // Either colour is white when unset and so changes nothing. Emission, next, has to fall back
    // to black instead, or every plain material would glow.
    _surface.color = ToVec4(GetColor("_Color")) * ToVec4(GetColor("_TintColor"));
    _surface.emission = ToVec4(ValueOr(_colors, "_EmissionColor", {0, 0, 0, 0}));
    const TextureSlot main = ValueOr(_textures, "_MainTex");
    // The raw pointer stays good because the slot in `_textures` still owns the texture, and
    // replacing it drops this Surface.
    _surface.texture = main.texture.get();
    _surface.uvTransform = Vec4(main.scale, main.offset);
    _surface.lit = _shader->lit;
    // An unset "_Cull" counts as 2 and leaves the choice to the shader; 0 makes any shader
    // two-sided.
    _surface.twoSided = _shader->twoSided || GetFloat("_Cull", 2) == 0;
    _surface.outline = _shader->outline;
    _surface.outlineWidth = GetFloat("_OutlineWidth", 2);
    if (_shader->cutout || IsKeywordEnabled("_ALPHATEST_ON")) _surface.cutoff = GetFloat("_Cutoff", 0.5f);
    ResolveBlending();
    return _surface;
}

void Material::ResolveBlending() const {
    // Shaders with a fixed blend ignore the blend, depth and alpha keywords and properties below.
    // Their cutoff shrinks with the colour: 0.5 at alpha 0.4 becomes 0.2.
    if (_shader->blend != Blend::kByProperties) {
        _surface.source = BlendFactor::kSrcAlpha;
        _surface.destination = _shader->blend == Blend::kAlpha ? BlendFactor::kOneMinusSrcAlpha : BlendFactor::kOne;
        _surface.depthWrite = false;
        // The cut follows the texture's alpha alone, or a fading cut-out would vanish half way.
        _surface.cutoff *= _surface.color.a;
        return;
    }
    // The defaults 1 and 0 are kOne and kZero, which IsBlended reports as not blended.
    _surface.source = ToBlendFactor(GetFloat("_SrcBlend", 1));
    _surface.destination = ToBlendFactor(GetFloat("_DstBlend", 0));
    _surface.depthWrite = GetFloat("_ZWrite", 1) != 0;
    _surface.premultiply = IsKeywordEnabled("_ALPHAPREMULTIPLY_ON");
    // With no alpha keyword and no cutoff the material is meant as solid, so a "_Color" alpha of
    // 0.3 is raised to 1. With a cutoff the alpha stays.
    if (!_surface.premultiply && !IsKeywordEnabled("_ALPHABLEND_ON") && _surface.cutoff == 0) _surface.color.a = 1;
}

}  // namespace vosk
