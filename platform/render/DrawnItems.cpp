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

uint64_t DrawnItems::DigestOf(size_t first, size_t last) const {
    Digest d;
    for (size_t i = first; i < last; ++i)
        d.Add(m_next[i].node).Add(uint64_t(m_next[i].kind)).Add(m_next[i].box).Add(m_next[i].digest);
    return d.Value();
}

size_t DrawnItems::SamePrefix() const {
    if (!m_shown) return 0;
    const auto [next, shown] = std::mismatch(m_next.begin(), m_next.end(), m_items.begin(), m_items.end());
    return size_t(next - m_next.begin());
}

void DrawnItems::MixFrom(size_t first, uint64_t value) {
    for (size_t i = first; i < m_next.size(); ++i) m_next[i].digest = Digest(m_next[i].digest).Add(value).Value();
}

namespace {
// opaque boxes an item is tried against: the largest of the frame
constexpr size_t kMaxCovers = 8;

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
}  // namespace

void DrawnItems::DropCovered() {
    m_covers.clear();
    m_hidden.clear();
    // from the last item back: an item is hidden by the opaque boxes drawn after it
    for (size_t i = m_next.size(); i-- > 0;) {
        Item& item = m_next[i];
        // a label's glyphs may be snapped to whole pixels: a pixel more on each side
        const int margin = item.kind == Kind::Text ? 1 : 0;
        const SDL_Rect around{item.box.x - margin, item.box.y - margin, item.box.w + 2 * margin, item.box.h + 2 * margin};
        if (item.Straight() && Covered(around)) {
            m_hidden.emplace_back(item.node, item.kind);
            item.node = nullptr;
            continue;
        }
        if (item.opaque.w <= 0 || item.opaque.h <= 0) continue;
        if (m_covers.size() < kMaxCovers) {
            m_covers.push_back(item.opaque);
            continue;
        }
        const auto smallest = std::min_element(m_covers.begin(), m_covers.end(), [](const SDL_Rect& a, const SDL_Rect& b) {
            return int64_t(a.w) * a.h < int64_t(b.w) * b.h;
        });
        if (int64_t(smallest->w) * smallest->h < int64_t(item.opaque.w) * item.opaque.h) *smallest = item.opaque;
    }
    std::erase_if(m_next, [](const Item& item) { return !item.node; });
    std::sort(m_hidden.begin(), m_hidden.end());
}

bool DrawnItems::Hidden(const Node& node, Kind kind) const {
    return !m_hidden.empty() && std::binary_search(m_hidden.begin(), m_hidden.end(), std::pair{&node, kind});
}

bool DrawnItems::Covered(const SDL_Rect& box) const {
    return std::any_of(m_covers.begin(), m_covers.end(), [&](const SDL_Rect& c) { return Inside(box, c); });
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
