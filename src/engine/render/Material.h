#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace vosk {

class Texture;

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

/// A way of shading. All shaders are built in; docs/rendering.md lists them.
struct Shader {
    enum class Blend { kByProperties, kAlpha, kAdditive };
    enum class Outline { kNone, kMask, kFill };

    std::string_view name;
    int renderQueue = 2000;
    bool lit = true;
    bool twoSided = false;
    bool cutout = false;
    Blend blend = Blend::kByProperties;
    Outline outline = Outline::kNone;

    /// Null for an unknown name.
    static const Shader* Find(std::string_view name);
};

/// The codes of "_SrcBlend" and "_DstBlend".
enum class BlendFactor {
    kZero,
    kOne,
    kDstColor,
    kSrcColor,
    kOneMinusDstColor,
    kSrcAlpha,
    kOneMinusSrcColor,
    kDstAlpha,
    kOneMinusDstAlpha,
    kSrcAlphaSaturate,
    kOneMinusSrcAlpha,
};

/// A material's properties, keywords and shader, resolved into what the device needs.
struct Surface {
    Vec4 color{1};
    Vec3 emission{0};
    const Texture* texture = nullptr;
    /// Scale in xy, offset in zw.
    Vec4 uvTransform{1, 1, 0, 0};
    /// Fragments with less alpha are dropped; 0 keeps all.
    float cutoff = 0;
    BlendFactor source = BlendFactor::kOne;
    BlendFactor destination = BlendFactor::kZero;
    bool premultiply = false;
    bool depthWrite = true;
    bool twoSided = false;
    bool lit = true;
    Shader::Outline outline = Shader::Outline::kNone;
    float outlineWidth = 0;

    bool IsBlended() const { return source != BlendFactor::kOne || destination != BlendFactor::kZero; }
};

/// A shader with named properties and keywords. Any name can be stored; the shader reads those it knows.
class Material {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kCutoutQueue = 2450;
    /// Later queues are drawn after the sky, far to near.
    static constexpr int kLastSolidQueue = 2500;
    static constexpr int kTransparentQueue = 3000;

    /// Throws for an unknown shader.
    explicit Material(std::string_view shader = "Standard", std::string name = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const Shader* GetShader() const { return _shader; }
    /// Null is ignored.
    void SetShader(const Shader* shader);

    /// The shader's queue until one is set; -1 goes back to it.
    int RenderQueue() const { return _renderQueue < 0 ? _shader->renderQueue : _renderQueue; }
    void SetRenderQueue(int queue) {
        _renderQueue = queue;
        NoteChange();
    }

    /// "_Color" is always there; other properties once they are set.
    bool HasProperty(std::string_view name) const;

    /// White when the property is not set.
    Color GetColor(std::string_view name = "_Color") const;
    void SetColor(std::string_view name, Color color);
    void SetColor(Color color) { SetColor("_Color", color); }

    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }

    std::shared_ptr<Texture> GetTexture(std::string_view name = "_MainTex") const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    Vec2 GetTextureOffset(std::string_view name = "_MainTex") const;
    void SetTextureOffset(std::string_view name, Vec2 offset);
    Vec2 GetTextureScale(std::string_view name = "_MainTex") const;
    void SetTextureScale(std::string_view name, Vec2 scale);

    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.contains(keyword); }
    void SetKeyword(std::string_view keyword, bool enabled);

    const Surface& Resolve() const { return _resolved ? _surface : ResolveNow(); }

    /// A number that moves whenever any material changes, or a renderer takes other materials or another mesh. What a
    /// renderer keeps of its materials for its draw items holds while it stays the same.
    static uint64_t Changes() { return s_changes; }
    static void NoteChange() { ++s_changes; }

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vec2 scale{1};
        Vec2 offset{0};
    };
    template <class T>
    using Properties = std::map<std::string, T, std::less<>>;

    template <class T>
    T& Edit(Properties<T>& properties, std::string_view name);
    const Surface& ResolveNow() const;
    void ResolveBlending() const;

    // What drawing reads of every material every frame comes first, so that it takes few cache lines.
    mutable Surface _surface;
    mutable bool _resolved = false;
    int _renderQueue = -1;
    const Shader* _shader;
    std::string _name;
    Properties<Color> _colors;
    Properties<float> _floats;
    Properties<TextureSlot> _textures;
    std::set<std::string, std::less<>> _keywords;

    /// Notes a change when a material is assigned over, which the assignments of the fields above cannot tell.
    struct AssignmentNote {
        AssignmentNote() = default;
        AssignmentNote(const AssignmentNote&) = default;
        AssignmentNote& operator=(const AssignmentNote&) {
            NoteChange();
            return *this;
        }
    };
    [[no_unique_address, maybe_unused]] AssignmentNote _assignmentNote;
    static inline uint64_t s_changes = 1;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace vosk
