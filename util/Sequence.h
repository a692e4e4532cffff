#pragma once
#include <deque>
#include <vector>

namespace Pavrel {

// Matches inputs against an expected sequence; a wrong input restarts it.
template <class T>
class CSequence {
public:
    CSequence() = default;
    explicit CSequence(const std::vector<T>& sequences) { AddSequences(sequences); }

    void AddSequence(T seq) {
        m_initialSequences.push_back(seq);
        m_sequences.push_back(std::move(seq));
    }
    void AddSequences(const std::vector<T>& sequences) {
        m_initialSequences = sequences;
        ResetSequences();
    }
    const std::vector<T>& ResetSequences() {
        m_sequences.assign(m_initialSequences.begin(), m_initialSequences.end());
        return m_initialSequences;
    }
    void ClearAll() {
        m_sequences.clear();
        m_initialSequences.clear();
    }
    const std::vector<T>& GetInitialSequences() const { return m_initialSequences; }
    // How many items are still expected.
    size_t Count() const { return m_sequences.size(); }
    static bool Compare(const T& x, const T& y) { return x == y; }

    // True (and the item is consumed) when seq is the next expected item. A wrong
    // item restarts the sequence without counting as its first item.
    bool IsMatchPeek(const T& seq) {
        if (m_sequences.empty()) return false;
        if (Compare(m_sequences.front(), seq)) {
            m_sequences.pop_front();
            return true;
        }
        ResetSequences();
        return false;
    }
    // The next expected item, removed; the empty value when none is left.
    T DequeueSequence() {
        if (m_sequences.empty()) return T{};
        T item = std::move(m_sequences.front());
        m_sequences.pop_front();
        return item;
    }

private:
    std::deque<T> m_sequences;
    std::vector<T> m_initialSequences;
};

}  // namespace Pavrel
