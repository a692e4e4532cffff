/*
 * Turns a JSON script into timed input. Load reads the file and passes its text to Parse, which
 * validates the entries and sorts them by frame. Feed then moves a cursor, m_next, through that
 * list and pushes what is due into Input, where it waits for the next BeginFrame. The cursor does
 * not go back, so Feed expects rising frame numbers.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/scene/Fields.h"
#include "platform/storage/Files.h"
#include "platform/support/Log.h"

namespace Platform {
namespace {
using nlohmann::json;

std::optional<Key> KeyNamed(const std::string& name) {
    // The key's value is its character code, so "a" gives 97; an upper-case "A" is refused.
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
        return KeyOf(name[0]);
    if (name == "space") return Key::Space;
    if (name == "escape") return Key::Escape;
    if (name == "back") return Key::Back;
    return std::nullopt;
}

// A pair of finite numbers [x, y].
std::optional<Vec2> ReadPair(const json& j) {
    Vec2 v;
    // The shape is tested before the values are read, since get<double>() throws on a non-number.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number() ||
        !NarrowToFloat(j[0].get<double>(), v.x) || !NarrowToFloat(j[1].get<double>(), v.y))
        return std::nullopt;
    return v;
}

// Reads one entry; the error text when it is not a sane one.
std::optional<InputScript::Entry> ReadEntry(const json& j, std::string& error) {
    if (!j.is_object()) {
        error = "an entry must be an object";
        return std::nullopt;
    }
    const auto frame = j.find("frame");
    // Both -3 and 10.0 fail is_number_unsigned, so the conversions after it see a plain unsigned
    // value.
    if (frame == j.end() || !frame->is_number_unsigned() || frame->get<uint64_t>() == 0 ||
        frame->get<uint64_t>() > InputScript::kMaxFrame) {
        error = "\"frame\" must be a whole number from 1 to " + std::to_string(InputScript::kMaxFrame);
        return std::nullopt;
    }
    // Escape is a placeholder: an entry is returned only after exactly one kind below has
    // overwritten it.
    InputScript::Entry entry{frame->get<uint64_t>(), Key::Escape};
    int kinds = 0;
    static constexpr std::pair<const char*, RawPointer::Type> kPointerKinds[] = {
        {"down", RawPointer::Type::Down}, {"move", RawPointer::Type::Move}, {"up", RawPointer::Type::Up}};
    // The loop goes on after a match so that an entry with both "down" and "up" counts two kinds
    // and is refused.
    for (const auto& [name, type] : kPointerKinds) {
        const auto at = j.find(name);
        if (at == j.end()) continue;
        ++kinds;
        const std::optional<Vec2> position = ReadPair(*at);
        if (!position) {
            error = std::string("\"") + name + "\" must be a screen position [x, y]";
            return std::nullopt;
        }
        int pointer = 0;
        if (const auto p = j.find("pointer"); p != j.end()) {
            // An unsigned value too large for int64_t turns negative here, so 18446744073709551615
            // becomes -1 and is refused too.
            if (!p->is_number_integer() || p->get<int64_t>() < 0 || p->get<int64_t>() > 64) {
                error = "\"pointer\" must be a whole number from 0 to 64";
                return std::nullopt;
            }
            pointer = p->get<int>();
        }
        entry.input = RawPointer{type, pointer, *position};
    }
    if (const auto key = j.find("key"); key != j.end()) {
        ++kinds;
        const auto k = key->is_string() ? KeyNamed(key->get<std::string>()) : std::nullopt;
        if (!k) {
            error = "\"key\" must name a key: a letter, a digit, \"space\", \"escape\" or \"back\"";
            return std::nullopt;
        }
        entry.input = *k;
    }
    if (kinds != 1) {
        error = "an entry needs exactly one of \"down\", \"move\", \"up\" or \"key\"";
        return std::nullopt;
    }
    return entry;
}
}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file) {
    const auto text = ReadFileText(file);
    if (!text) {
        Log::Error("input script " + file.string() + " cannot be read");
        return std::nullopt;
    }
    return Parse(*text, file.string());
}

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& fileName) {
    // With exceptions off, a syntax error yields a discarded value; it is not an object, so it
    // falls through to the array check below.
    const json file = json::parse(text, nullptr, false);
    InputScript script;
    const json* events = &file;
    if (file.is_object()) {
        const auto size = file.find("size");
        script.m_size = size == file.end() ? std::nullopt : ReadPair(*size);
        // In the object form "size" is required, and the lower bound of 1 keeps Feed from dividing
        // by zero.
        if (!script.m_size || script.m_size->x < 1 || script.m_size->y < 1) {
            Log::Error("input script " + fileName + ": \"size\" must be the screen size [width, height] its positions are in");
            return std::nullopt;
        }
        const auto list = file.find("events");
        // This points into `file`, which has to stay alive while the entries are read.
        events = list == file.end() ? nullptr : &*list;
    }
    if (file.is_discarded() || !events || !events->is_array()) {
        Log::Error("input script " + fileName +
                   " must be a JSON array of entries, or an object of \"size\" and such an array of \"events\"");
        return std::nullopt;
    }
    const json& j = *events;
    for (size_t i = 0; i < j.size(); ++i) {
        std::string error;
        if (auto e = ReadEntry(j[i], error))
            script.m_entries.push_back(*e);
        else
            Log::Error("input script " + fileName + " entry " + std::to_string(i) + ": " + error);
    }
    // Entries of one frame keep their order in the file.
    std::stable_sort(script.m_entries.begin(), script.m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    return script;
}

void InputScript::Feed(Input& input, uint64_t frame, Vec2 screen, Vec2 screenOrigin) {
    // With size 540x960 on a 1080x1920 screen both factors are 2, so [270, 480] lands at (540,
    // 960). Without a size the factors are 1 and the origin is subtracted: an origin of (100, 0)
    // gives (170, 480).
    const Vec2 scale = m_size ? Vec2{screen.x / m_size->x, screen.y / m_size->y} : Vec2{1, 1};
    const Vec2 origin = m_size ? Vec2{} : screenOrigin;
    // The sorted order lets the loop stop at the first later entry, and <= picks up entries whose
    // frame was passed over.
    for (; m_next < m_entries.size() && m_entries[m_next].frame <= frame; ++m_next) {
        const Entry& e = m_entries[m_next];
        if (const auto* p = std::get_if<RawPointer>(&e.input))
            input.PushPointer({p->type, p->pointerId,
                               {p->position.x * scale.x - origin.x, p->position.y * scale.y - origin.y}});
        else
            input.PushKey(std::get<Key>(e.input));
    }
}

}  // namespace Platform
