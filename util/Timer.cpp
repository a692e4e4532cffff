/*
 * Grants time by rewinding Cur: 2 minus 3 stops at 0.
 */
#include "util/Timer.h"

#include "util/MathExtensions.h"

namespace Pavrel::Chrono {

void Timer::AddTime(float time) { m_data.Cur = MathExtensions::Clamp(m_data.Cur - time, 0.0f, m_data.Max); }

}  // namespace Pavrel::Chrono
