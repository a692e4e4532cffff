#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Testing {

// Reads the file to its end as a strict reader does: every chunk's CRC, the
// trailing IEND included, must be right.
::testing::AssertionResult ReadsStrictly(const std::vector<uint8_t>& png);

}  // namespace Testing
