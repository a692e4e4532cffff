#pragma once
#include <SDL.h>

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Platform {

class Node;

// A running digest of the values that decide some pixels.
class Digest {
public:
    explicit Digest(uint64_t seed = 0) : m_h(seed ^ 0x9e3779b97f4a7c15ull) {}
    Digest& Add(uint64_t v) {
        m_h = (m_h ^ v) * 0xff51afd7ed558ccdull;
        m_h ^= m_h >> 32;
        return *this;
    }
    Digest& Add(float v) { return Add(uint64_t(std::bit_cast<uint32_t>(v))); }
    Digest& Add(const void* p) { return Add(uint64_t(reinterpret_cast<uintptr_t>(p))); }
    Digest& Add(const SDL_Rect& r) {
        return Add((uint64_t(uint32_t(r.x)) << 32) | uint32_t(r.y)).Add((uint64_t(uint32_t(r.w)) << 32) | uint32_t(r.h));
    }
    Digest& Add(std::string_view text);
    uint64_t Value() const { return m_h; }

private:
    uint64_t m_h;
};

// What a frame draws, item by item in draw order: each image or label on
// screen with its screen box (cut to its clip) and a digest of everything that
// decides its pixels (placement, sprite, colour, fill, text, and the masks and
// fading groups it is drawn through). Two frames whose items are the same draw
// the same picture. The items of the picture on screen are kept, so that the
// next frame's can be compared with them. An item wholly under an opaque one
// drawn after it is no item of the frame: it is neither drawn nor compared.
class DrawnItems {
public:
    enum class Kind : uint8_t { Image, Text };
    struct Item {
        const Node* node;
        Kind kind;
        SDL_Rect box;
        uint64_t digest;
        // the pixels the item covers opaquely, whatever lies under them (none for most)
        SDL_Rect opaque;
        // where the draw enters it: its own node when it is drawn onto the frame,
        // else the outermost fading group or mask drawn through a layer around it
        const Node* entry;
        bool Straight() const { return entry == node; }
        bool operator==(const Item& o) const {
            return node == o.node && kind == o.kind && SDL_RectEquals(&box, &o.box) && digest == o.digest;
        }
    };

    // Starts the items of a new frame.
    void Begin() { m_next.clear(); }
    void Add(const Node& node, Kind kind, const SDL_Rect& box, uint64_t digest, const Node& entry,
             const SDL_Rect& opaque = {}) {
        m_next.push_back({&node, kind, box, digest, opaque, &entry});
    }
    // Drops the new frame's straight items that an opaque item after them
    // covers wholly, once all are added; they are Hidden until the next frame's
    // are. (What a layer holds is kept whole: a kept layer may be shown again
    // when nothing covers it.)
    void DropCovered();
    bool Hidden(const Node& node, Kind kind) const;
    size_t HiddenCount() const { return m_hidden.size(); }
    // Whether an opaque item of the new frame covers `box` wholly.
    bool Covered(const SDL_Rect& box) const;
    // Whether the new frame draws what is on screen.
    bool SameAsShown() const { return m_shown && m_next == m_items; }
    // Where the new frame differs from the one on screen: the old and new boxes
    // of every item that changed, came or went, joined down to a few boxes (the
    // pair whose joined box adds the least area first). None when that is not
    // known (nothing shown, or items changed their order): the whole frame is.
    const std::vector<SDL_Rect>* Damage();
    // The new frame is drawn: its items are those on screen.
    void Show();
    // The picture on screen is lost (or was never drawn): the next frame draws.
    void Forget() { m_shown = false; }
    bool Shown() const { return m_shown; }
    size_t Count() const { return m_next.size(); }
    const Item& operator[](size_t i) const { return m_next[i]; }
    // How many of the new frame's first items are those on screen.
    size_t SamePrefix() const;
    // A digest of the new frame's items in [first, last): what a layer holding them shows.
    uint64_t DigestOf(size_t first, size_t last) const;
    // Mixes `value` into the digests of the new frame's items from `first` on.
    void MixFrom(size_t first, uint64_t value);

private:
    std::vector<Item> m_items;
    std::vector<Item> m_next;
    // the shown items' indices by node and kind, and which of them the new frame still draws
    std::vector<uint32_t> m_byNode;
    std::vector<uint8_t> m_kept;
    std::vector<SDL_Rect> m_damage;
    // the largest opaque boxes of the new frame, and its items dropped under them, by node and kind
    std::vector<SDL_Rect> m_covers;
    std::vector<std::pair<const Node*, Kind>> m_hidden;
    bool m_shown = false;
};

}  // namespace Platform
