#pragma once
#include <deque>
#include <vector>

namespace Pavrel {

// Two FIFO queues that hand items back and forth; nothing is ever lost.
template <class T>
class CDoubleQueue {
public:
    CDoubleQueue() = default;
    explicit CDoubleQueue(const std::vector<T>& items) : m_first(items.begin(), items.end()) {}

    void Enqueue(T item) { m_first.push_back(std::move(item)); }
    // The oldest item of the first queue, now appended to the second; the empty
    // value when the first queue is empty.
    T DequeueFirst() { return Move(m_first, m_second); }
    T DequeueSecond() { return Move(m_second, m_first); }
    size_t Count() const { return m_first.size() + m_second.size(); }

private:
    static T Move(std::deque<T>& from, std::deque<T>& to) {
        if (from.empty()) return T{};
        T item = std::move(from.front());
        from.pop_front();
        to.push_back(item);
        return item;
    }

    std::deque<T> m_first;
    std::deque<T> m_second;
};

}  // namespace Pavrel
