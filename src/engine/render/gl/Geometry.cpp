/*
 * Holds indexed triangles in one vertex array with a vertex buffer and an index buffer. The
 * constructor records the vertex layout once, each upload replaces the content of both buffers,
 * and a draw then needs only the vertex array bound.
 */
#include "engine/render/gl/Geometry.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

Name MakeBoundBuffer(GLenum target) {
    GLuint id = 0;
    glGenBuffers(1, &id);
    glBindBuffer(target, id);
    return {id, [](GLuint value) { glDeleteBuffers(1, &value); }};
}

/// OpenGL takes an offset into the bound buffer in the guise of a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes, Usage usage) : usage(usage) {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    vertexArray = Name(id, [](GLuint value) { glDeleteVertexArrays(1, &value); });
    // The vertex array must be bound first: it records the index buffer binding, and each
    // attribute records the buffer bound to GL_ARRAY_BUFFER at that moment.
    glBindVertexArray(id);
    vertexBuffer = MakeBoundBuffer(GL_ARRAY_BUFFER);
    indexBuffer = MakeBoundBuffer(GL_ELEMENT_ARRAY_BUFFER);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool isByte = attribute.type == Attribute::Type::UnitByte;
        glEnableVertexAttribArray(location);
        // The flag serves twice: it picks the byte type and turns on normalizing, so that 255
        // reaches the shader as 1.0.
        glVertexAttribPointer(location++, attribute.components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                              static_cast<GLsizei>(vertexSize), BufferOffset(attribute.offset));
    }
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const GLenum hint = usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindVertexArray(vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), hint);
    // This reaches our index buffer only through the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), hint);
    indexCount = indices.size();
}

void Geometry::Draw(std::size_t firstIndex, std::size_t count) const {
    glBindVertexArray(vertexArray.Get());
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace Engine::Gl
