// The formats room: JSON text and records, Base64, PNG reading and writing (WAV lives with audio).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Appends compact JSON to a string; the caller keeps commas and nesting right
// through Key / Comma.
// Strings come out as UTF-8 always: bytes that are not UTF-8 are written as
// U+FFFD. Numbers are always finite: NaN is written as 0 and an infinity as the
// largest finite value of its type, so that the text reads back as JSON.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : m_out(out) {}

    void BeginObject() { m_out.push_back('{'); }
    void EndObject() { m_out.push_back('}'); }
    void BeginArray() { m_out.push_back('['); }
    void EndArray() { m_out.push_back(']'); }
    void Comma() { m_out.push_back(','); }
    void Key(std::string_view key) {
        String(key);
        m_out.push_back(':');
    }
    void String(std::string_view s);
    void Bool(bool b) { m_out.append(b ? "true" : "false"); }
    void Int(int64_t v);
    void Float(float v);
    void Double(double v);
    void Null() { m_out.append("null"); }

private:
    std::string& m_out;
};

enum class JsonType { Object, Array, String, Number, Bool, Null, End, Bad };

// A pull parser over JSON text (exactly RFC 8259: no NaN, no infinities, no
// leading zeros or bare decimal points): no tree is built. Every call returns
// false on malformed input and the reader then stays failed; Error() says where.
// Strings read are UTF-8: a lone surrogate escape or a byte that is not UTF-8
// reads as U+FFFD. A number too large for a double reads as an infinity, left
// for the field that receives it to refuse.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    JsonType Peek();
    bool BeginObject();
    // Next key of the current object, or false at its end (check Failed()).
    bool NextKey(std::string_view& key);
    bool BeginArray();
    // Whether another element follows in the current array.
    bool NextElement();
    bool ReadString(std::string& out);
    bool ReadNumber(double& out);
    bool ReadBool(bool& out);
    bool ReadNull();
    bool Skip();
    // True when only white space is left.
    bool AtEnd();

    bool Failed() const { return m_failed; }
    std::string Error() const;
    bool Fail(const char* what);
    // A value that was read but not taken (the field keeps its default): noted
    // with the keys that lead to it ("m_sceneData.m_saveables.id"), and the read
    // goes on.
    void Note(std::string_view what);
    const std::vector<std::string>& Notes() const { return m_notes; }

private:
    // deepest nesting of objects and arrays; deeper input is refused
    static constexpr int kMaxDepth = 63;
    void SkipSpace();
    bool Expect(char c);
    bool ParseString(std::string& out);
    bool SkipValue();

    std::string_view m_text;
    size_t m_pos = 0;
    bool m_failed = false;
    const char* m_what = nullptr;
    size_t m_errorPos = 0;
    // per-container: whether the first member has been read
    uint64_t m_firstBits = 0;
    int m_depth = 0;
    // the key read last at each depth; empty inside arrays
    std::array<std::string, kMaxDepth + 1> m_keys;
    std::vector<std::string> m_notes;
};

// The length of the well-formed UTF-8 sequence at the start of `s` (1 to 4), or 0
// when it does not start with one (overlong forms and surrogates are not UTF-8).
size_t Utf8SequenceLength(std::string_view s);
// Appends `s` with every byte that is not part of a UTF-8 sequence as U+FFFD.
void AppendUtf8(std::string& out, std::string_view s);

}  // namespace Platform
