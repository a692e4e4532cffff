#include "platform/render/QuadBatch.h"

namespace Platform {

void QuadBatch::Flush() {
    if (!m_indices.empty()) {
        SDL_RenderGeometry(m_renderer, m_texture, m_vertices.data(), int(m_vertices.size()), m_indices.data(),
                           int(m_indices.size()));
        ++m_drawCalls;
        m_vertexCount += unsigned(m_vertices.size());
    }
    // SDL copies the vertices into its command queue: the buffers are reused.
    m_vertices.clear();
    m_indices.clear();
}

}  // namespace Platform
