/*
 * Builds shader programs from source text, and sets up vertex inputs and textures for drawing.
 * Both stages are compiled and attached before the program is linked, and a failure at either step
 * throws with the driver's log in the message. Setting up an input records it in the vertex array
 * bound at that moment, so that has to be bound first.
 */
#include "platform/render/gl/gl.h"

#include <stdexcept>
#include <string>

namespace Veldra::Gl {
namespace {

constexpr GLsizei LongestMessage = 1024;

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    // GLSL ES wants the version line before anything else, so the prelude can only follow it.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(prelude) + std::string(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[LongestMessage] = "";
    glGetShaderInfoLog(shader, LongestMessage, nullptr, message);
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes when the program does.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + message);
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[LongestMessage] = "";
    glGetProgramInfoLog(name, LongestMessage, nullptr, message);
    throw std::runtime_error(std::string("shaders do not link: ") + message);
}

void Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset, bool perInstance) {
    glEnableVertexAttribArray(location);
    // Whatever is not a float is normalised: an unsigned byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

void BindSmoothTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default minifying filter needs mipmaps; without them the texture would be incomplete
    // and read as black.
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

}  // namespace Veldra::Gl
