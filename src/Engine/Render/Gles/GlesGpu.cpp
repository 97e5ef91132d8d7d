/*
 * Draws each frame's triangles in one call, from a single texture and a single vertex buffer. The
 * constructor builds the program and leaves it, the buffer and the texture bound, and the other
 * methods work on whatever is bound instead of naming it. ResizeTexture gives the texture its
 * storage, so it has to come before Upload. Ranges given to NoteChanged pile up until the next
 * Draw, which sends only those as long as the buffer still holds the earlier triangles.
 */
#include "Engine/Render/Gles/GlesGpu.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include <GLES2/gl2.h>

namespace Zarnel2::inline Engine {
namespace {

// Pixels count down from the top left while clip space counts up, hence the negative factor for y.
// On a screen of 800 by 600, (0, 0) becomes (-1, 1) and (800, 600) becomes (1, -1).
constexpr const char* VertexShader = R"(
    uniform vec2 screenSize;
    uniform float textureSide;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    varying vec2 uv;
    varying vec4 tint;
    void main() {
        uv = texel / textureSide;
        tint = color;
        gl_Position = vec4((position / screenSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
    })";

// Medium precision cannot tell the texels of a large texture apart.
constexpr const char* FragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D atlas;
    varying vec2 uv;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(atlas, uv) * tint; })";

// A shader that does not compile makes the link fail, which is where BuildProgram notices it.
// Deleting an attached shader only marks it, so it lives until the program goes.
void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER, FragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    // Deleted before the throw, as the constructor has not stored the program yet and no
    // destructor would run for it.
    std::array<char, 512> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    glDeleteProgram(program);
    throw std::runtime_error(std::string("the graphics driver refused the shaders: ") + log.data());
}

// The buffer must be bound already, since the attribute remembers the one bound at this call.
// Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1.
void Describe(GLuint program, const char* attribute, GLint count, GLenum type, std::size_t offset) {
    const auto location = static_cast<GLuint>(glGetAttribLocation(program, attribute));
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into its buffer as a pointer
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

// Nothing else draws in this context, so everything is bound once.
GlesGpu::GlesGpu() : _program(BuildProgram()) {
    glUseProgram(_program);
    _screenSizeUniform = glGetUniformLocation(_program, "screenSize");
    _textureSideUniform = glGetUniformLocation(_program, "textureSide");

    glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    Describe(_program, "position", 2, GL_FLOAT, offsetof(Vertex, position));
    Describe(_program, "texel", 2, GL_FLOAT, offsetof(Vertex, texel));
    Describe(_program, "color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_largestTextureSide);
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The default filter expects mipmaps, and without them the texture would sample as black.
    // Clamping is what lets OpenGL ES 2 accept a side that is not a power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added whole: half-transparent white, 0.5 in all
    // four channels, gives 0.5 over black.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

GlesGpu::~GlesGpu() {
    glDeleteTextures(1, &_texture);
    glDeleteBuffers(1, &_buffer);
    glDeleteProgram(_program);
}

// The shader divides texels by this side, so the uniform changes together with the storage: texel
// 512 of 2048 is at 0.25.
void GlesGpu::ResizeTexture(int side) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glUniform1f(_textureSideUniform, static_cast<float>(side));
}

void GlesGpu::Upload(Int2 corner, const Bitmap& bitmap) {
    assert(!bitmap.isKept && "a host that keeps its pictures uploads them itself");
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void GlesGpu::NoteChanged(std::span<const VertexRange> changed) {
    // Set even when the ranges are empty: being told that nothing changed sends nothing, being
    // told nothing sends everything.
    _changed.Note(changed);
    _isTold = true;
}

// The viewport and the uniform are kept by the context, so they are set again only when the screen changes size. The
// buffer keeps the last draw's triangles, and room for more, so mostly only the few that changed are sent again.
void GlesGpu::Draw(Vec2 screenSize, std::span<const Vertex> triangles) {
    if (std::exchange(_screenSize, screenSize) != screenSize) {
        glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
        glUniform2f(_screenSizeUniform, screenSize.x, screenSize.y);
    }
    glClear(GL_COLOR_BUFFER_BIT);
    if (triangles.size() > _bufferRoom) {
        // Half as much again, so that a slowly growing list does not reallocate each time: 1000
        // vertices make room for 1500. New storage loses the old contents, so the noted ranges no
        // longer suffice and all is sent.
        _bufferRoom = triangles.size() + triangles.size() / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_bufferRoom * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
        _isTold = false;
    }
    const VertexRange all{0, triangles.size()};
    // Taken even when everything is sent, or old ranges would linger into the next draw. It also
    // cuts them to the current count, so none reads past the triangles.
    const std::span<const VertexRange> changed = _changed.Take(triangles.size());
    for (const VertexRange& range : std::exchange(_isTold, false) ? changed : std::span(&all, 1)) {
        if (range.IsEmpty()) continue;
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(range.from * sizeof(Vertex)),
                        static_cast<GLsizeiptr>((range.to - range.from) * sizeof(Vertex)), &triangles[range.from]);
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

Bitmap GlesGpu::ReadScreen(Int2 size) {
    Bitmap screen;
    screen.Reset(size);
    for (int y = 0; y < size.y; ++y) {
        // OpenGL counts rows from the bottom, so they are read one by one in reverse: with 600
        // rows, the bitmap's row 0 is row 599 here.
        glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &screen.At(0, y));
    }
    return screen;
}

}  // namespace Zarnel2::inline Engine
