#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// Appends compact JSON to a string; the caller keeps commas and nesting right
// through Key / Comma.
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

// A pull parser over JSON text: no tree is built. Every call returns false on
// malformed input and the reader then stays failed; Error() says where.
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
    std::string m_key;
};

}  // namespace Platform
