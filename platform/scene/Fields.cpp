/*
 * Reads vectors and colours from JSON objects through one shared loop over their member names.
 */
#include "platform/scene/Fields.h"

namespace Platform {
namespace {
// Reads an object of float members named by `keys` into `out`.
template <size_t N>
bool ReadFloats(JsonReader& r, const char* const (&keys)[N], float* out) {
    // Keys may come in any order and missing ones keep their old value; keys[i] fills out[i], so
    // the callers' float members must lie in memory in key order.
    if (!r.BeginObject()) return false;
    std::string_view key;
    while (r.NextKey(key)) {
        bool known = false;
        for (size_t i = 0; i < N; ++i)
            if (key == keys[i]) {
                known = true;
                if (!ReadValue(r, out[i])) return false;
            }
        if (!known && !r.Skip()) return false;
    }
    // The loop may also have ended because the reader failed.
    return !r.Failed();
}
}  // namespace

bool ReadValue(JsonReader& r, Vec2& v) {
    static const char* const keys[] = {"x", "y"};
    return ReadFloats(r, keys, &v.x);
}

bool ReadValue(JsonReader& r, Vec3& v) {
    static const char* const keys[] = {"x", "y", "z"};
    return ReadFloats(r, keys, &v.x);
}

bool ReadValue(JsonReader& r, Color& v) {
    static const char* const keys[] = {"r", "g", "b", "a"};
    return ReadFloats(r, keys, &v.r);
}

}  // namespace Platform
