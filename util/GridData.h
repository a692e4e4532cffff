#pragma once
#include <cstdint>

#include "platform/scene/Fields.h"

namespace Pavrel {

// A cell of a grid; index 0 is the row, every other index the column.
struct GridData {
    GridData() = default;
    GridData(int32_t r, int32_t c) : m_row(r), m_col(c) {}

    bool IsEqual(const GridData& other) const { return m_row == other.m_row && m_col == other.m_col; }
    int32_t& operator[](int index) { return index == 0 ? m_row : m_col; }
    int32_t operator[](int index) const { return index == 0 ? m_row : m_col; }

    int32_t m_row = 0;
    int32_t m_col = 0;
    PLATFORM_FIELDS(GridData, m_row, m_col)
};

}  // namespace Pavrel
