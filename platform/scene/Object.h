#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace Platform {

// One generation number per live object, in pages that are never moved or
// freed, so that checking a weak handle is one load from a dense array rather
// than a visit to a block allocated beside each object. Slots are taken and
// given back under a lock (scenes may load on a worker thread); reading a slot
// needs none.
class LifeTable {
public:
    // A free slot, whose current generation the new object takes.
    static uint32_t Acquire() {
        Book& book = State();
        std::lock_guard lock(book.mutex);
        if (!book.free.empty()) {
            const uint32_t slot = book.free.back();
            book.free.pop_back();
            return slot;
        }
        if (book.used == kPageSize * kPages) throw std::bad_alloc();
        const uint32_t slot = book.used++;
        uint32_t*& page = s_pages[slot >> kPageBits];
        // pages stay for the whole run: objects may still go in static destructors
        if (!page) page = new uint32_t[kPageSize]();
        // generation 0 is never live, so that an empty handle never matches
        page[slot & kPageMask] = 1;
        return slot;
    }
    // Ends the generation in the slot; handles taken in it read as expired from now on.
    static void Release(uint32_t slot) {
        Book& book = State();
        std::lock_guard lock(book.mutex);
        uint32_t& generation = s_pages[slot >> kPageBits][slot & kPageMask];
        // a slot whose numbers are used up is retired rather than wrapped round
        if (++generation != 0) book.free.push_back(slot);
    }
    static uint32_t Generation(uint32_t slot) { return s_pages[slot >> kPageBits][slot & kPageMask]; }

private:
    static constexpr uint32_t kPageBits = 12;
    static constexpr uint32_t kPageSize = 1u << kPageBits;
    static constexpr uint32_t kPageMask = kPageSize - 1;
    // room for 16 million objects at once
    static constexpr uint32_t kPages = 4096;

    struct Book {
        std::mutex mutex;
        std::vector<uint32_t> free;
        // slot 0 is the one that never dies (see Life::Forever)
        uint32_t used = 1;
    };
    // Never destroyed, for the same reason as the pages.
    static Book& State() {
        static Book& book = *new Book;
        return book;
    }

    // Both constant-initialised, so that objects made during static
    // initialisation find them ready.
    static inline uint32_t s_firstPage[kPageSize] = {1};
    static inline std::array<uint32_t*, kPages> s_pages{s_firstPage};
};

// A weak hold on an object's life, whatever its type: expired once the object is destroyed.
class Life {
public:
    // Expired from the start.
    Life() = default;
    Life(uint32_t slot, uint32_t generation) : m_slot(slot), m_generation(generation) {}
    // Never expires: for things that live as long as the program.
    static Life Forever() { return {0, 1}; }

    bool expired() const { return LifeTable::Generation(m_slot) != m_generation; }

private:
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

// Base of everything the engine owns and others may only point at weakly.
class Object {
public:
    Object() : m_slot(LifeTable::Acquire()), m_generation(LifeTable::Generation(m_slot)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { LifeTable::Release(m_slot); }

    Life LifeToken() const { return {m_slot, m_generation}; }

private:
    uint32_t m_slot;
    uint32_t m_generation;
};

// A weak handle: reads as none once its object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_ptr(object) {
        if (object) m_life = static_cast<const Object*>(object)->LifeToken();
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_life.expired() ? nullptr : m_ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    T* m_ptr = nullptr;
    Life m_life;
};

}  // namespace Platform
