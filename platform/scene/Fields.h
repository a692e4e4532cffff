#pragma once
// Field lists: a type names its serialisable fields once, in declaration order,
//   PLATFORM_FIELDS(KVData, k, v)
// and that one list drives the save-file text (JsonWriter / JsonReader), the
// scene-file loader (SceneFields.h) and node cloning (CopyValue).
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/formats/JsonText.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"

namespace Platform {

template <class C, class M>
struct Field {
    const char* name;
    M C::*member;
};
template <class C, class M>
constexpr Field<C, M> MakeField(const char* name, M C::*member) {
    return {name, member};
}

template <class T>
concept HasFields = requires { T::Fields(); };

template <class T, class F>
void ForEachField(F&& f) {
    std::apply([&](const auto&... field) { (f(field), ...); }, T::Fields());
}

// Member names of an enumeration by number from 0, declared beside it; a number
// that is no member has the empty name:
//   PLATFORM_ENUM_NAMES(EventScope, "Internal", "Global", "Sibling")
// Scene files may then name a member instead of giving its number. Every
// enumeration read from a file declares them.
template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E e) { PlatformEnumNames(e); };

// The member numbered `raw`, when there is one: the one conversion of a number
// read from a file into an enumeration.
template <HasEnumNames E>
bool EnumFromNumber(int64_t raw, E& v) {
    const auto names = PlatformEnumNames(E{});
    if (raw < 0 || raw >= int64_t(names.size()) || names[size_t(raw)].empty()) return false;
    v = E(raw);
    return true;
}

// Maps originals to their clones while a subtree is copied, so that references
// inside the subtree point into the copy.
class CloneMap {
public:
    void Add(const Object* original, Object* clone) { m_map[original] = clone; }
    template <class T>
    T* Remap(T* original) const {
        if (!original) return nullptr;
        auto it = m_map.find(static_cast<const Object*>(original));
        return it == m_map.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> m_map;
};

// ---- writing ----
inline void WriteValue(JsonWriter& w, bool v) { w.Bool(v); }
inline void WriteValue(JsonWriter& w, float v) { w.Float(v); }
inline void WriteValue(JsonWriter& w, double v) { w.Double(v); }
inline void WriteValue(JsonWriter& w, const std::string& v) { w.String(v); }
inline void WriteValue(JsonWriter& w, const SpritePtr& v) {
    if (v) w.String(v->name); else w.Null();
}
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
void WriteValue(JsonWriter& w, T v) {
    w.Int(int64_t(v));
}
template <class E>
    requires std::is_enum_v<E>
void WriteValue(JsonWriter& w, E v) {
    w.Int(int64_t(v));
}
inline void WriteValue(JsonWriter& w, Vec2 v) {
    w.BeginObject(); w.Key("x"); w.Float(v.x); w.Comma(); w.Key("y"); w.Float(v.y); w.EndObject();
}
inline void WriteValue(JsonWriter& w, Vec3 v) {
    w.BeginObject(); w.Key("x"); w.Float(v.x); w.Comma(); w.Key("y"); w.Float(v.y);
    w.Comma(); w.Key("z"); w.Float(v.z); w.EndObject();
}
inline void WriteValue(JsonWriter& w, Color v) {
    w.BeginObject(); w.Key("r"); w.Float(v.r); w.Comma(); w.Key("g"); w.Float(v.g);
    w.Comma(); w.Key("b"); w.Float(v.b); w.Comma(); w.Key("a"); w.Float(v.a); w.EndObject();
}
template <class T>
void WriteValue(JsonWriter& w, const Ref<T>&) {
    w.Null();
}
template <HasFields T>
void WriteValue(JsonWriter& w, const T& record);
template <class T>
void WriteValue(JsonWriter& w, const std::shared_ptr<T>& p) {
    if (p) WriteValue(w, *p); else w.Null();
}
template <class T>
void WriteValue(JsonWriter& w, const std::vector<T>& list) {
    w.BeginArray();
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) w.Comma();
        WriteValue(w, list[i]);
    }
    w.EndArray();
}
template <HasFields T>
void WriteValue(JsonWriter& w, const T& record) {
    w.BeginObject();
    bool first = true;
    ForEachField<T>([&](const auto& field) {
        if (!first) w.Comma();
        first = false;
        w.Key(field.name);
        WriteValue(w, record.*(field.member));
    });
    w.EndObject();
}

// The float nearest to `d`, when `d` is finite and rounds to a finite float (the
// shortest text of the largest float reads back a little beyond it).
inline bool NarrowToFloat(double d, float& out) {
    // halfway between the largest float and the next power of two: from here on
    // a double rounds to infinity
    constexpr double kLimit = 0x1.ffffffp127;
    if (!(d > -kLimit && d < kLimit)) return false;
    out = std::abs(d) > double(std::numeric_limits<float>::max())
              ? std::copysign(std::numeric_limits<float>::max(), float(d > 0 ? 1 : -1))
              : float(d);
    return true;
}

// ---- reading (strict: a value of the wrong type fails the whole read; a number
// out of its field's range is noted and the field keeps its value) ----
inline bool ReadValue(JsonReader& r, bool& v) { return r.ReadBool(v); }
inline bool ReadValue(JsonReader& r, std::string& v) { return r.ReadString(v); }
inline bool ReadValue(JsonReader& r, float& v) {
    double d = 0;
    if (!r.ReadNumber(d)) return false;
    if (!NarrowToFloat(d, v)) r.Note("number out of range");
    return true;
}
inline bool ReadValue(JsonReader& r, double& v) {
    double d = 0;
    if (!r.ReadNumber(d)) return false;
    if (std::isfinite(d))
        v = d;
    else
        r.Note("number out of range");
    return true;
}
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
bool ReadValue(JsonReader& r, T& v) {
    double d = 0;
    if (!r.ReadNumber(d)) return false;
    // the upper bound is exclusive: max + 1 is a power of two, exact as a double
    if (d >= double(std::numeric_limits<T>::min()) && d < double(std::numeric_limits<T>::max()) + 1.0)
        v = T(d);
    else
        r.Note("number out of range");
    return true;
}
template <HasEnumNames E>
bool ReadValue(JsonReader& r, E& v) {
    int64_t raw = -1;
    if (!ReadValue(r, raw)) return false;
    if (!EnumFromNumber(raw, v)) r.Note("number out of range");
    return true;
}
bool ReadValue(JsonReader& r, Vec2& v);
bool ReadValue(JsonReader& r, Vec3& v);
bool ReadValue(JsonReader& r, Color& v);
template <class T>
bool ReadValue(JsonReader& r, Ref<T>&) {
    return r.Skip();
}
template <HasFields T>
bool ReadValue(JsonReader& r, T& record);
template <class T>
bool ReadValue(JsonReader& r, std::shared_ptr<T>& p) {
    if (r.Peek() == JsonType::Null) {
        p.reset();
        return r.ReadNull();
    }
    p = std::make_shared<T>();
    return ReadValue(r, *p);
}
template <class T>
bool ReadValue(JsonReader& r, std::vector<T>& list) {
    list.clear();
    if (!r.BeginArray()) return false;
    while (r.NextElement()) {
        list.emplace_back();
        if (!ReadValue(r, list.back())) return false;
    }
    return !r.Failed();
}
template <HasFields T>
bool ReadValue(JsonReader& r, T& record) {
    if (!r.BeginObject()) return false;
    std::string_view key;
    while (r.NextKey(key)) {
        bool known = false, ok = true;
        ForEachField<T>([&](const auto& field) {
            if (!known && key == field.name) {
                known = true;
                ok = ReadValue(r, record.*(field.member));
            }
        });
        if (!known) ok = r.Skip();
        if (!ok) return false;
    }
    return !r.Failed();
}

// ---- copying (cloning a subtree) ----
template <class T>
void CopyValue(T& dst, const T& src, const CloneMap&) {
    dst = src;
}
template <class T>
void CopyValue(Ref<T>& dst, const Ref<T>& src, const CloneMap& map) {
    dst = Ref<T>(map.Remap(src.Get()));
}
// Sprites are immutable and shared: a clone points at the same one.
inline void CopyValue(SpritePtr& dst, const SpritePtr& src, const CloneMap&) { dst = src; }
template <class T>
void CopyValue(std::shared_ptr<T>& dst, const std::shared_ptr<T>& src, const CloneMap& map);
template <class T>
void CopyValue(std::vector<T>& dst, const std::vector<T>& src, const CloneMap& map) {
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) CopyValue(dst[i], src[i], map);
}
template <HasFields T>
void CopyValue(T& dst, const T& src, const CloneMap& map) {
    ForEachField<T>([&](const auto& field) { CopyValue(dst.*(field.member), src.*(field.member), map); });
}
template <class T>
void CopyValue(std::shared_ptr<T>& dst, const std::shared_ptr<T>& src, const CloneMap& map) {
    if (!src) {
        dst.reset();
        return;
    }
    dst = std::make_shared<T>();
    CopyValue(*dst, *src, map);
}

// A record as compact JSON text, keys in declaration order.
template <HasFields T>
std::string ToJsonText(const T& record) {
    std::string out;
    JsonWriter w(out);
    WriteValue(w, record);
    return out;
}

// Reads `text` into `record`: keys it lacks keep the record's values, unknown keys
// are ignored. On failure returns false with `error` set; `record` is then undefined.
// `notes` receives one line per value that was not taken ("key: what").
template <HasFields T>
bool FromJsonText(std::string_view text, T& record, std::string* error = nullptr,
                  std::vector<std::string>* notes = nullptr) {
    JsonReader r(text);
    const bool ok = ReadValue(r, record) && (r.AtEnd() || r.Fail("text after the record"));
    if (!ok && error) *error = r.Error();
    if (notes) *notes = r.Notes();
    return ok;
}

}  // namespace Platform

#define PLATFORM_FIELD_ENTRY_(m) ::Platform::MakeField(#m, &Self::m)
#define PLATFORM_EXPAND_(x) x
#define PLATFORM_FE_1(M, a) M(a)
#define PLATFORM_FE_2(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_1(M, __VA_ARGS__))
#define PLATFORM_FE_3(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_2(M, __VA_ARGS__))
#define PLATFORM_FE_4(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_3(M, __VA_ARGS__))
#define PLATFORM_FE_5(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_4(M, __VA_ARGS__))
#define PLATFORM_FE_6(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_5(M, __VA_ARGS__))
#define PLATFORM_FE_7(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_6(M, __VA_ARGS__))
#define PLATFORM_FE_8(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_7(M, __VA_ARGS__))
#define PLATFORM_FE_9(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_8(M, __VA_ARGS__))
#define PLATFORM_FE_10(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_9(M, __VA_ARGS__))
#define PLATFORM_FE_11(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_10(M, __VA_ARGS__))
#define PLATFORM_FE_12(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_11(M, __VA_ARGS__))
#define PLATFORM_FE_13(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_12(M, __VA_ARGS__))
#define PLATFORM_FE_14(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_13(M, __VA_ARGS__))
#define PLATFORM_FE_15(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_14(M, __VA_ARGS__))
#define PLATFORM_FE_16(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_15(M, __VA_ARGS__))
#define PLATFORM_FE_17(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_16(M, __VA_ARGS__))
#define PLATFORM_FE_18(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_17(M, __VA_ARGS__))
#define PLATFORM_FE_19(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_18(M, __VA_ARGS__))
#define PLATFORM_FE_20(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_19(M, __VA_ARGS__))
#define PLATFORM_FE_21(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_20(M, __VA_ARGS__))
#define PLATFORM_FE_22(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_21(M, __VA_ARGS__))
#define PLATFORM_FE_23(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_22(M, __VA_ARGS__))
#define PLATFORM_FE_24(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_23(M, __VA_ARGS__))
#define PLATFORM_FE_25(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_24(M, __VA_ARGS__))
#define PLATFORM_FE_26(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_25(M, __VA_ARGS__))
#define PLATFORM_FE_27(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_26(M, __VA_ARGS__))
#define PLATFORM_FE_28(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_27(M, __VA_ARGS__))
#define PLATFORM_FE_29(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_28(M, __VA_ARGS__))
#define PLATFORM_FE_30(M, a, ...) M(a), PLATFORM_EXPAND_(PLATFORM_FE_29(M, __VA_ARGS__))
#define PLATFORM_FE_PICK_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, \
                          _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, N, ...)   \
    N
#define PLATFORM_FOR_EACH_(M, ...)                                                                   \
    PLATFORM_EXPAND_(PLATFORM_FE_PICK_(                                                              \
        __VA_ARGS__, PLATFORM_FE_30, PLATFORM_FE_29, PLATFORM_FE_28, PLATFORM_FE_27, PLATFORM_FE_26, \
        PLATFORM_FE_25, PLATFORM_FE_24, PLATFORM_FE_23, PLATFORM_FE_22, PLATFORM_FE_21,              \
        PLATFORM_FE_20, PLATFORM_FE_19, PLATFORM_FE_18, PLATFORM_FE_17, PLATFORM_FE_16,              \
        PLATFORM_FE_15, PLATFORM_FE_14, PLATFORM_FE_13, PLATFORM_FE_12, PLATFORM_FE_11,              \
        PLATFORM_FE_10, PLATFORM_FE_9, PLATFORM_FE_8, PLATFORM_FE_7, PLATFORM_FE_6, PLATFORM_FE_5,   \
        PLATFORM_FE_4, PLATFORM_FE_3, PLATFORM_FE_2, PLATFORM_FE_1)(M, __VA_ARGS__))

// The serialisable fields of Type, in declaration order.
#define PLATFORM_FIELDS(Type, ...)                                                 \
    static constexpr auto Fields() {                                               \
        using Self = Type;                                                         \
        return std::make_tuple(PLATFORM_FOR_EACH_(PLATFORM_FIELD_ENTRY_, __VA_ARGS__)); \
    }
// Base's fields first, then Type's own.
#define PLATFORM_FIELDS_BASE(Type, Base, ...)                                          \
    static constexpr auto Fields() {                                                   \
        using Self = Type;                                                             \
        return std::tuple_cat(Base::Fields(),                                          \
                              std::make_tuple(PLATFORM_FOR_EACH_(PLATFORM_FIELD_ENTRY_, __VA_ARGS__))); \
    }
// A type that adds no fields of its own to Base's.
#define PLATFORM_FIELDS_INHERIT(Base) \
    static constexpr auto Fields() { return Base::Fields(); }
// A type with no serialisable fields.
#define PLATFORM_NO_FIELDS() \
    static constexpr auto Fields() { return std::tuple<>(); }

#define PLATFORM_ENUM_NAMES(E, ...) \
    inline constexpr auto PlatformEnumNames(E) { return std::to_array<std::string_view>({__VA_ARGS__}); }
