#pragma once
#include <cstddef>

namespace Bench {

// Allocations made so far through the global operator new, which this
// benchmark replaces to count them.
size_t Allocations();

}  // namespace Bench
