/*
 * Wraps the OpenGL objects the passes share: programs, render targets, vertex streams and copies
 * of meshes and textures. Streams record their layout in a vertex array once and replace their
 * buffers' contents with each upload, which must come before the draw that reads it. `Uploads`
 * copies a mesh or texture when it is first bound and holds a weak pointer to the original, which
 * tells when the copy is out of date or can go. Much of this works on whatever is currently bound,
 * so the order of binds matters.
 */
#include "engine/render/gl/Objects.h"

#include "engine/render/Texture.h"
#include "platform/RunState.h"

namespace vosk::gl {
namespace {

// Raised by the streams and by `CountDrawCall`; `TakeDrawCalls` reads it and starts again from
// zero.
RunState<int> drawCalls;

// Software rasterisers emulate medium precision, which makes it the slower one.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\nprecision highp sampler2DShadow;\n";

void AttachShader(GLuint program, GLenum type, std::string_view defines, std::string_view body) {
    const std::string source = fmt::format("{}{}{}", kPreamble, defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = "";
    if (!compiled) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Deletion just marks the shader: OpenGL keeps it as long as it is attached to the program.
    // The log has to be read before this.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", log));
}

// Applies to the texture bound at the moment. Mipmaps affect shrinking alone, and with them the
// smaller picture is filtered linearly even if `smooth` is off.
void SetSampling(Sampling sampling) {
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void UploadPixels(const Texture& texture) {
    const Image& image = texture.Pixels();
    const bool coverage = image.channels == 1;
    // Rows are packed without padding. With OpenGL's default alignment of 4, a one-channel row of
    // 5 pixels would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, image.width, image.height, 0,
                 coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // One channel is read as white with that value as its alpha: a byte of 255 gives (1, 1, 1, 1),
    // and 0 gives (1, 1, 1, 0). The other case is set as well, since an edited image may have
    // changed its channels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, coverage ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, coverage ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, coverage ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, coverage ? GL_RED : GL_ALPHA);
    // Made again with each upload, because the smaller levels still show the old pixels.
    if (texture.GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& values) {
    // An index buffer is recorded in the bound vertex array, so callers bind the right array
    // first.
    glBindBuffer(target, buffer);
    glBufferData(target, values.size() * sizeof(T), values.data(), GL_STATIC_DRAW);
}

}  // namespace

// Both shaders get the same defines. Throws with the driver's log when one does not compile or
// they do not link.
Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : _id(glCreateProgram()) {
    AttachShader(_id, GL_VERTEX_SHADER, defines, vertex);
    AttachShader(_id, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(_id);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[1024] = "";
    glGetProgramInfoLog(_id, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("A shader does not link: {}", log));
}

// Asks the driver once per name. A uniform the program lacks gives -1, which is kept too and which
// OpenGL ignores when it is set.
GLint Program::Locate(const char* name) {
    const auto [entry, added] = _locations.try_emplace(name);
    if (added) entry->second = glGetUniformLocation(_id, name);
    return entry->second;
}

void Destination::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

// Reuses the target while the format, size included, stays the same. Otherwise a new one replaces
// it, and its contents and earlier references to it are gone.
Target& Target::Ensure(std::unique_ptr<Target>& slot, const Format& format) {
    if (!slot || slot->_format != format) slot = std::make_unique<Target>(format);
    return *slot;
}

// A multisampled target has a renderbuffer for its colours, so it cannot be sampled and must be
// blitted to another target first. The new framebuffer is left bound.
Target::Target(const Format& format) : _format(format) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (format.samples > 0) {
        AttachStorage(_color, format.texture, GL_COLOR_ATTACHMENT0);
    } else {
        AttachTexture();
    }
    if (format.depthAndStencil) AttachStorage(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("Cannot make a {}x{} framebuffer", format.size.x, format.size.y));
    }
}

// The storage is immutable, so another size needs another target. A depth format makes a shadow
// map: it is attached as depth, and reading it gives the result of a comparison instead of the
// depth.
void Target::AttachTexture() {
    const bool shadowMap = _format.texture == GL_DEPTH_COMPONENT16;
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, _format.texture, _format.size.x, _format.size.y);
    SetSampling({});
    if (shadowMap) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, shadowMap ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           _texture, 0);
}

void Target::AttachStorage(GLuint renderbuffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // Colour and depth take the same sample count, without which the framebuffer would be
    // incomplete. A count of zero gives ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _format.samples, format, _format.size.x, _format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

// Copies colours alone and filters when the sizes differ. Both framebuffer bindings are changed,
// so a caller has to bind its target again before drawing.
void Blit(Destination from, Destination to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    glBlitFramebuffer(0, 0, from.size.x, from.size.y, 0, 0, to.size.x, to.size.y, GL_COLOR_BUFFER_BIT,
                      from.size == to.size ? GL_NEAREST : GL_LINEAR);
}

void SetAttribute(GLuint location, int components, GLenum type, bool normalized, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // Reads from the buffer bound to `GL_ARRAY_BUFFER` at this moment; the pointer argument is a
    // byte offset into it. The bound vertex array remembers both.
    glVertexAttribPointer(location, components, type, normalized, stride, reinterpret_cast<const void*>(offset));
}

void SetVertexLayout() {
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
    // Normalised bytes reach the shader as 0..1, so 255 is 1. The joints below are not normalised
    // and keep their value: 7 arrives as 7.
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, joints));
    SetAttribute(5, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, weights));
}

// `setLayout` runs with the array and its vertex buffer bound, so it needs only to set the
// attributes.
QuadStream::QuadStream(void (*setLayout)()) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    setLayout();
}

void QuadStream::Upload(const void* vertices, size_t bytes, size_t quads) {
    if (quads == 0) return;
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, bytes, vertices, GL_STREAM_DRAW);
    // The indices depend on the number of quads alone, so they are kept until an upload has more
    // quads than before.
    if (quads <= _indexedQuads) return;

    // Doubled so that a slowly growing stream seldom gets here: 100 quads make indices for 200.
    _indexedQuads = quads * 2;
    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < _indexedQuads * 4; first += 4) {
        // Two triangles sharing the diagonal from the first corner to the third: the second quad
        // gets 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, indices);
}

void CountDrawCall() { ++*drawCalls; }

int TakeDrawCalls() { return std::exchange(*drawCalls, 0); }

void QuadStream::Draw(size_t firstQuad, size_t quads) const {
    CountDrawCall();
    glBindVertexArray(_array);
    // The offset is in bytes: quad 3 starts at 3 * 6 * 4 = 72.
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstQuad * 6 * sizeof(uint32_t)));
}

namespace {

/// Each attribute of a billboard steps once a billboard, from the one at `first`.
void SetBillboardLayout(size_t first) {
    // Moves the start of every attribute by whole billboards, so that the first instance drawn
    // reads the one at `first`.
    const size_t at = first * sizeof(Billboard);
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Billboard), at + offsetof(Billboard, center));
    SetAttribute(1, 3, GL_FLOAT, false, sizeof(Billboard), at + offsetof(Billboard, right));
    SetAttribute(2, 3, GL_FLOAT, false, sizeof(Billboard), at + offsetof(Billboard, up));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Billboard), at + offsetof(Billboard, color));
}

}  // namespace

BillboardStream::BillboardStream() {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _billboards);
    SetBillboardLayout(0);
    // A divisor of 1 moves an attribute on per instance, not per corner. The vertex array keeps
    // it, so later layout changes need not repeat it.
    for (GLuint location = 0; location < 4; ++location) glVertexAttribDivisor(location, 1);
    // The corners of one, by their number, which the vertex shader turns into places.
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
}

void BillboardStream::Upload(std::span<const Billboard> billboards) {
    if (billboards.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _billboards);
    // The buffer keeps its name, so the layout recorded in the vertex array still points to it.
    glBufferData(GL_ARRAY_BUFFER, billboards.size_bytes(), billboards.data(), GL_STREAM_DRAW);
}

void BillboardStream::Draw(size_t first, size_t count) const {
    CountDrawCall();
    glBindVertexArray(_array);
    // Needed before the layout is set, as another stream's buffer may be bound by now.
    glBindBuffer(GL_ARRAY_BUFFER, _billboards);
    // Without a first instance to start from, the attributes start at the first billboard.
    SetBillboardLayout(first);
    glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}

namespace {

/// Each attribute of a particle steps once a particle, from the one at `first`.
void SetParticleLayout(GLuint clocks, GLuint motions, size_t first) {
    // Attribute 0 comes from the clocks and the others from the motions, so the buffer has to
    // change between them.
    glBindBuffer(GL_ARRAY_BUFFER, clocks);
    SetAttribute(0, 2, GL_FLOAT, false, sizeof(ParticleClock), first * sizeof(ParticleClock));
    glBindBuffer(GL_ARRAY_BUFFER, motions);
    const size_t at = first * sizeof(ParticleMotion);
    SetAttribute(1, 3, GL_FLOAT, false, sizeof(ParticleMotion), at + offsetof(ParticleMotion, start));
    SetAttribute(2, 3, GL_FLOAT, false, sizeof(ParticleMotion), at + offsetof(ParticleMotion, velocity));
    SetAttribute(3, 1, GL_FLOAT, false, sizeof(ParticleMotion), at + offsetof(ParticleMotion, size));
}

}  // namespace

ParticleStream::ParticleStream() {
    glBindVertexArray(_array);
    SetParticleLayout(_clocks, _motions, 0);
    for (GLuint location = 0; location < 4; ++location) glVertexAttribDivisor(location, 1);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
}

// Both lists run in parallel: instance i reads clock i and motion i, so `motions` must be at least
// as long as `clocks`.
void ParticleStream::Upload(std::span<const ParticleClock> clocks, std::span<const ParticleMotion> motions) {
    if (clocks.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _clocks);
    glBufferData(GL_ARRAY_BUFFER, clocks.size_bytes(), clocks.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _motions);
    glBufferData(GL_ARRAY_BUFFER, motions.size_bytes(), motions.data(), GL_STREAM_DRAW);
}

void ParticleStream::Draw(size_t first, size_t count) const {
    CountDrawCall();
    glBindVertexArray(_array);
    // As with billboards, the attributes start at the first particle.
    SetParticleLayout(_clocks, _motions, first);
    glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}

// The first bind uploads the mesh and records its buffers and layout in the array, which is bound
// beforehand for that reason. Later binds stop after binding the array, so changes to the mesh's
// data are not picked up.
void Uploads::Bind(const Mesh& mesh) {
    MeshCopy& copy = _meshes[&mesh];
    glBindVertexArray(copy.array);
    // An expired original means a new entry, or a new mesh at an old address.
    if (!copy.original.expired()) return;
    copy.original = mesh.weak_from_this();
    Fill(GL_ARRAY_BUFFER, copy.vertices, mesh.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.indices);
    SetVertexLayout();
}

// Uploads the pixels when the copy is new or `Edit` has raised the revision since, for example
// from 1 to 2.
void Uploads::Bind(const Texture& texture, bool tiled) {
    TextureCopy& copy = _textures[&texture];
    glBindTexture(GL_TEXTURE_2D, copy.name);
    const bool stale = copy.original.expired() || copy.revision != texture.Revision();
    if (stale) {
        copy.original = texture.weak_from_this();
        copy.revision = texture.Revision();
        UploadPixels(texture);
    }
    // The wrap mode belongs to the texture, not to the draw, so the last `tiled` is remembered and
    // the sampling set again when it changes.
    if (std::exchange(copy.tiled, tiled) == tiled && !stale) return;
    Sampling sampling = texture.GetSampling();
    // Tiling can add repetition but does not take away what the texture asks for.
    sampling.repeat |= tiled;
    SetSampling(sampling);
}

// Until this runs, the copy of a dead original keeps its memory, unless a new object at the same
// address takes it over.
void Uploads::DropUnused() {
    const auto unused = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(_meshes, unused);
    std::erase_if(_textures, unused);
}

}  // namespace vosk::gl
