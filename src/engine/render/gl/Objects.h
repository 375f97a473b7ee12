#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/FramePlan.h"
#include "engine/render/Mesh.h"

namespace vosk {
class Texture;
}

namespace vosk::gl {

/// Counts one call that draws; `TakeDrawCalls` returns those since it was last called.
void CountDrawCall();
int TakeDrawCalls();

/// Owns one name of the API.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &_id); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Delete(1, &_id); }

    operator GLuint() const { return _id; }

private:
    GLuint _id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    /// Throws with the compiler's message. `defines` goes before both sources.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(_id); }

    void Use() const { glUseProgram(_id); }

    // For the program in use. Names are string literals: their locations are remembered by address.
    void Set(const char* name, int value) { glUniform1i(Locate(name), value); }
    void Set(const char* name, float value) { glUniform1f(Locate(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, std::span<const Vec4> values) {
        glUniform4fv(Locate(name), values.size(), &values[0].x);
    }

private:
    GLint Locate(const char* name);

    GLuint _id;
    std::unordered_map<const char*, GLint> _locations;
};

/// Something to draw into: a framebuffer, where 0 is the window.
struct Destination {
    GLuint framebuffer = 0;
    glm::ivec2 size{0};

    void Bind() const;
};

/// An off-screen framebuffer.
class Target {
public:
    struct Format {
        glm::ivec2 size{0};
        /// `GL_DEPTH_COMPONENT16` makes a shadow map.
        GLenum texture = GL_RGBA8;
        bool depthAndStencil = false;
        /// With samples there is no texture to read.
        int samples = 0;

        bool operator==(const Format&) const = default;
    };

    /// The target in `slot`, made anew when its format differs.
    static Target& Ensure(std::unique_ptr<Target>& slot, const Format& format);

    explicit Target(const Format& format);

    Destination AsDestination() const { return {_framebuffer, _format.size}; }
    GLuint TextureId() const { return _texture; }

private:
    void AttachTexture();
    void AttachStorage(GLuint renderbuffer, GLenum format, GLenum attachment) const;

    Format _format;
    Framebuffer _framebuffer;
    TextureName _texture;
    Renderbuffer _color;
    Renderbuffer _depth;
};

/// Stretches or resolves the colours of one framebuffer into another.
void Blit(Destination from, Destination to);

/// Describes one member of the vertices in the bound buffer.
void SetAttribute(GLuint location, int components, GLenum type, bool normalized, size_t stride, size_t offset);
/// Describes `Vertex` to the bound vertex array.
void SetVertexLayout();

/// Quads that are sent anew every frame.
class QuadStream {
public:
    explicit QuadStream(void (*setLayout)());

    void Upload(const void* vertices, size_t bytes, size_t quads);
    void Draw(size_t firstQuad, size_t quads) const;

private:
    VertexArray _array;
    Buffer _vertices;
    Buffer _indices;
    size_t _indexedQuads = 0;
};

/// Billboards that are sent anew every frame, each drawn as the four corners that the vertex shader makes of it.
class BillboardStream {
public:
    BillboardStream();

    void Upload(std::span<const Billboard> billboards);
    void Draw(size_t first, size_t count) const;

private:
    VertexArray _array;
    Buffer _billboards;
    Buffer _indices;
};

/// Particles that are sent anew every frame as they were born, each placed and drawn as four corners by the vertex
/// shader.
class ParticleStream {
public:
    ParticleStream();

    void Upload(std::span<const ParticleClock> clocks, std::span<const ParticleMotion> motions);
    void Draw(size_t first, size_t count) const;

private:
    VertexArray _array;
    Buffer _clocks;
    Buffer _motions;
    Buffer _indices;
};

/// The device's copies of meshes and textures: made at first use, dropped after their originals.
class Uploads {
public:
    void Bind(const Mesh& mesh);
    /// `tiled` makes it repeat whatever its own sampling says.
    void Bind(const Texture& texture, bool tiled = false);
    void DropUnused();

private:
    struct MeshCopy {
        std::weak_ptr<const Mesh> original;
        VertexArray array;
        Buffer vertices;
        Buffer indices;
    };
    struct TextureCopy {
        std::weak_ptr<const Texture> original;
        TextureName name;
        uint64_t revision = 0;
        bool tiled = false;
    };

    std::unordered_map<const Mesh*, MeshCopy> _meshes;
    std::unordered_map<const Texture*, TextureCopy> _textures;
};

}  // namespace vosk::gl
