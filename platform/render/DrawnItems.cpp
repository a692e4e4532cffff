#include "platform/render/DrawnItems.h"

#include <algorithm>
#include <cstring>

namespace Platform {

Digest& Digest::Add(std::string_view text) {
    Add(uint64_t(text.size()));
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        Add(word);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, text.data() + i, text.size() - i);
    return Add(tail);
}

namespace {
bool Before(const DrawnItems::Item& a, const DrawnItems::Item& b) {
    return a.node != b.node ? std::less<const Node*>()(a.node, b.node) : a.kind < b.kind;
}

void Unite(std::optional<SDL_Rect>& into, const SDL_Rect& box) {
    if (into)
        SDL_UnionRect(&*into, &box, &*into);
    else
        into = box;
}
}  // namespace

std::optional<SDL_Rect> DrawnItems::Damage() {
    if (!m_shown) return std::nullopt;
    m_byNode.resize(m_items.size());
    for (uint32_t i = 0; i < m_byNode.size(); ++i) m_byNode[i] = i;
    std::sort(m_byNode.begin(), m_byNode.end(),
              [this](uint32_t a, uint32_t b) { return Before(m_items[a], m_items[b]); });
    m_kept.assign(m_items.size(), 0);
    // Items drawn in both frames keep their order, so what covers an undamaged
    // pixel is drawn alike in both.
    std::optional<SDL_Rect> damage;
    size_t lastKept = 0;
    bool anyKept = false;
    for (const Item& item : m_next) {
        const auto it = std::lower_bound(m_byNode.begin(), m_byNode.end(), item,
                                         [this](uint32_t i, const Item& x) { return Before(m_items[i], x); });
        if (it == m_byNode.end() || m_items[*it].node != item.node || m_items[*it].kind != item.kind) {
            Unite(damage, item.box);
            continue;
        }
        const Item& old = m_items[*it];
        if (anyKept && *it < lastKept) return std::nullopt;
        lastKept = *it;
        anyKept = true;
        m_kept[*it] = 1;
        if (!(old == item)) {
            Unite(damage, old.box);
            Unite(damage, item.box);
        }
    }
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!m_kept[i]) Unite(damage, m_items[i].box);
    return damage ? damage : SDL_Rect{0, 0, 0, 0};
}

void DrawnItems::Show() {
    // both lists keep their room: no allocation once a scene's count is reached
    m_items.swap(m_next);
    m_shown = true;
}

}  // namespace Platform
