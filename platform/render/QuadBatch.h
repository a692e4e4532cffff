#pragma once
#include <SDL.h>

#include <vector>

namespace Platform {

// Collects triangles that share a texture and hands them to SDL as one
// geometry call. Anything that changes SDL's state (target, clip, blend) must
// Flush first.
class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* renderer) : m_renderer(renderer) {}

    // Continues the current run when the texture is the same (none: untextured).
    void Use(SDL_Texture* texture) {
        if (texture != m_texture) {
            Flush();
            m_texture = texture;
        }
    }
    // Index of the new vertex, for AddTriangle.
    int AddVertex(SDL_FPoint position, SDL_Color color, SDL_FPoint uv) {
        m_vertices.push_back({position, color, uv});
        return int(m_vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { m_indices.insert(m_indices.end(), {a, b, c}); }
    // Two triangles over four vertices given in order around the quad.
    void AddQuad(int first) {
        m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    void Flush();

    // Geometry calls made, and vertices handed over, since the last reset.
    unsigned DrawCalls() const { return m_drawCalls; }
    unsigned Vertices() const { return m_vertexCount; }
    void ResetCounters() { m_drawCalls = 0, m_vertexCount = 0; }

private:
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    unsigned m_drawCalls = 0;
    unsigned m_vertexCount = 0;
};

}  // namespace Platform
