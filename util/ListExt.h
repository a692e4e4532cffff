#pragma once
#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "platform/support/Random.h"
#include "util/MathExtensions.h"

namespace Pavrel::ListExt {

template <class T, class U>
using Reducer = std::function<U(U prev, const T& current)>;
template <class T, class U>
using Mapper = std::function<U(const T& t)>;
template <class T>
using Iterator = std::function<void(const T& item, int idx)>;

template <class T>
void Swap(std::vector<T>& list, size_t indexA, size_t indexB) {
    std::swap(list[indexA], list[indexB]);
}

// Fisher-Yates from the end, with a newly seeded generator; a list of one or no
// elements draws nothing.
template <class T>
void Shuffle(std::vector<T>& list) {
    size_t n = list.size();
    if (n <= 1) return;
    std::mt19937 rng = MathExtensions::GetRandom();
    while (n > 1) {
        const size_t k = size_t(Platform::Random::UniformInt(rng, 0, int32_t(n - 1)));
        --n;
        std::swap(list[k], list[n]);
    }
}

template <class T>
bool IsEqual(const std::vector<T>& list1, const std::vector<T>& list2) {
    return list1 == list2;
}

// Every element of list2 is in list1 (duplicates not counted); with shouldSameSize
// the counts must match too.
template <class T>
bool IsContain(const std::vector<T>& list1, const std::vector<T>& list2, bool shouldSameSize) {
    if (shouldSameSize && list1.size() != list2.size()) return false;
    return std::all_of(list2.begin(), list2.end(),
                       [&](const T& x) { return std::find(list1.begin(), list1.end(), x) != list1.end(); });
}

// The first element that is not none (null), or none.
template <class T>
T GetNullable(const std::vector<T>& list) {
    for (const T& x : list)
        if (x) return x;
    return T{};
}

template <class T, class F>
auto Map(const std::vector<T>& list, F&& mapper) {
    std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> out;
    out.reserve(list.size());
    for (const T& x : list) out.push_back(mapper(x));
    return out;
}

// Left fold from initialValue.
template <class T, class U, class F>
U Fold(const std::vector<T>& l, U initialValue, F&& reducer) {
    for (const T& x : l) initialValue = reducer(std::move(initialValue), x);
    return initialValue;
}

template <class T, class F>
void Loop(const std::vector<T>& l, F&& iter) {
    for (size_t i = 0; i < l.size(); ++i) iter(l[i], int(i));
}

}  // namespace Pavrel::ListExt
