#pragma once

#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/core/math.h"

/// Owners of OpenGL objects. They need the window's context to be current, from construction to destruction.
namespace Veldra::Gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &name); }
    ~Name() { Delete(1, &name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    /// `prelude` goes before both sources, after the version line. Throws std::runtime_error when they do not compile.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

private:
    GLuint name;
};

/// Binds the buffer and replaces what it holds.
template <class Items>
void Upload(GLenum target, GLuint buffer, const Items& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items), usage);
}

/// Feeds a shader input from the bound array buffer. Integers arrive scaled to [0, 1] or [-1, 1].
void Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset, bool perInstance = false);

/// Binds the texture to a unit, smoothly filtered and clamped at its edges.
void BindSmoothTexture(int unit, GLuint texture);

}  // namespace Veldra::Gl
