#include "platform/render/DrawnItems.h"

#include <algorithm>
#include <climits>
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

uint64_t DrawnItems::DigestFrom(size_t first) const {
    Digest d;
    for (size_t i = first; i < m_next.size(); ++i)
        d.Add(m_next[i].node).Add(uint64_t(m_next[i].kind)).Add(m_next[i].box).Add(m_next[i].digest);
    return d.Value();
}

void DrawnItems::MixFrom(size_t first, uint64_t value) {
    for (size_t i = first; i < m_next.size(); ++i) m_next[i].digest = Digest(m_next[i].digest).Add(value).Value();
}

namespace {
// boxes joined down to this many, by the least added area; past kManyBoxes
// neighbours in height are joined first, two by two
constexpr size_t kMaxBoxes = 24;
constexpr size_t kManyBoxes = 64;

bool Before(const DrawnItems::Item& a, const DrawnItems::Item& b) {
    return a.node != b.node ? std::less<const Node*>()(a.node, b.node) : a.kind < b.kind;
}

int64_t Area(const SDL_Rect& r) { return int64_t(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Joins boxes, the pair whose joined box adds the least area first, while more
// than kMaxBoxes are left or a pair's joined box is no larger than the two apart.
void JoinDown(std::vector<SDL_Rect>& boxes) {
    while (boxes.size() > kManyBoxes) {
        std::sort(boxes.begin(), boxes.end(), [](const SDL_Rect& a, const SDL_Rect& b) { return a.y < b.y; });
        for (size_t i = 0; i < boxes.size() / 2; ++i) boxes[i] = Union(boxes[2 * i], boxes[2 * i + 1]);
        if (boxes.size() % 2) boxes[boxes.size() / 2] = boxes.back();
        boxes.resize((boxes.size() + 1) / 2);
    }
    while (boxes.size() > 1) {
        size_t bestA = 0, bestB = 1;
        int64_t best = INT64_MAX;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                if (const int64_t added = Area(Union(boxes[i], boxes[j])) - Area(boxes[i]) - Area(boxes[j]);
                    added < best) {
                    best = added;
                    bestA = i;
                    bestB = j;
                }
        if (best > 0 && boxes.size() <= kMaxBoxes) return;
        boxes[bestA] = Union(boxes[bestA], boxes[bestB]);
        boxes[bestB] = boxes.back();
        boxes.pop_back();
    }
}
}  // namespace

const std::vector<SDL_Rect>* DrawnItems::Damage() {
    if (!m_shown) return nullptr;
    m_byNode.resize(m_items.size());
    for (uint32_t i = 0; i < m_byNode.size(); ++i) m_byNode[i] = i;
    std::sort(m_byNode.begin(), m_byNode.end(),
              [this](uint32_t a, uint32_t b) { return Before(m_items[a], m_items[b]); });
    m_kept.assign(m_items.size(), 0);
    m_damage.clear();
    // Items drawn in both frames keep their order, so what covers an undamaged
    // pixel is drawn alike in both.
    size_t lastKept = 0;
    bool anyKept = false;
    for (const Item& item : m_next) {
        const auto it = std::lower_bound(m_byNode.begin(), m_byNode.end(), item,
                                         [this](uint32_t i, const Item& x) { return Before(m_items[i], x); });
        if (it == m_byNode.end() || m_items[*it].node != item.node || m_items[*it].kind != item.kind) {
            m_damage.push_back(item.box);
            continue;
        }
        const Item& old = m_items[*it];
        if (anyKept && *it < lastKept) return nullptr;
        lastKept = *it;
        anyKept = true;
        m_kept[*it] = 1;
        if (old == item) continue;
        // a small move: one box over both
        if (SDL_HasIntersection(&old.box, &item.box)) {
            m_damage.push_back(Union(old.box, item.box));
        } else {
            m_damage.push_back(old.box);
            m_damage.push_back(item.box);
        }
    }
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!m_kept[i]) m_damage.push_back(m_items[i].box);
    JoinDown(m_damage);
    return &m_damage;
}

void DrawnItems::Show() {
    // both lists keep their room: no allocation once a scene's count is reached
    m_items.swap(m_next);
    m_shown = true;
}

}  // namespace Platform
