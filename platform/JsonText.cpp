/*
 * Writes JSON values into a string and reads JSON text piece by piece, without building a tree.
 * The reader is driven by its caller: Peek tells the kind of the next value, BeginObject or
 * BeginArray enters a container, and NextKey or NextElement is called before each value until it
 * returns false. That false can mean the end or an error. The first error sticks and makes later
 * reads fail, so a caller may check once after a whole run of calls.
 */
#include "platform/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Platform {

// Copies stretches that need no escape in one go and breaks them only at a special character: a"b
// is written as the run a, then the escaped quote, then the run b.
void JsonWriter::String(std::string_view s) {
    m_out.push_back('"');
    size_t run = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for negative values below 0x20;
        // they pass through unchanged.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        m_out.append(s.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"': m_out.append("\\\""); break;
            case '\\': m_out.append("\\\\"); break;
            case '\n': m_out.append("\\n"); break;
            case '\r': m_out.append("\\r"); break;
            case '\t': m_out.append("\\t"); break;
            case '\b': m_out.append("\\b"); break;
            case '\f': m_out.append("\\f"); break;
            default: {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                m_out.append(buf);
            }
        }
    }
    m_out.append(s.data() + run, s.size() - run);
    m_out.push_back('"');
}

void JsonWriter::Int(int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminator, so the length comes from r.ptr.
    m_out.append(buf, r.ptr);
}

// JSON has no NaN or infinity, so those become null. Formatting as float gives the shortest text
// that reads back the same: 0.1f is written 0.1, where widening to double would give
// 0.10000000149011612.
void JsonWriter::Float(float v) {
    if (!std::isfinite(v)) return Null();
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, r.ptr);
}

void JsonWriter::Double(double v) {
    if (!std::isfinite(v)) return Null();
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, r.ptr);
}

// Keeps the first message and position, because later failures are mostly consequences of it.
// Returning false lets callers fail and leave in one statement.
bool JsonReader::Fail(const char* what) {
    if (!m_failed) {
        m_failed = true;
        m_what = what;
        m_errorPos = m_pos;
    }
    return false;
}

std::string JsonReader::Error() const {
    if (!m_failed) return {};
    return std::string(m_what) + " at offset " + std::to_string(m_errorPos);
}

void JsonReader::SkipSpace() {
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') break;
        ++m_pos;
    }
}

bool JsonReader::Expect(char c) {
    SkipSpace();
    if (m_pos < m_text.size() && m_text[m_pos] == c) {
        ++m_pos;
        return true;
    }
    return Fail("unexpected character");
}

// Judges by the first character and consumes nothing but white space. A t or f promises no more
// than an attempt at a boolean; ReadBool checks the word.
JsonType JsonReader::Peek() {
    if (m_failed) return JsonType::Bad;
    SkipSpace();
    if (m_pos >= m_text.size()) return JsonType::End;
    switch (m_text[m_pos]) {
        case '{': return JsonType::Object;
        case '[': return JsonType::Array;
        case '"': return JsonType::String;
        case 't':
        case 'f': return JsonType::Bool;
        case 'n': return JsonType::Null;
        default: {
            const char c = m_text[m_pos];
            return (c == '-' || (c >= '0' && c <= '9')) ? JsonType::Number : JsonType::Bad;
        }
    }
}

bool JsonReader::BeginObject() {
    if (m_failed || !Expect('{')) return false;
    if (++m_depth > kMaxDepth) return Fail("nesting too deep");
    // One bit per nesting level marks that no element has been read yet. In [[1],2] the inner
    // array uses its own bit, so the outer one still knows that a comma must come before the 2.
    m_firstBits |= (uint64_t(1) << m_depth);
    return true;
}

bool JsonReader::BeginArray() {
    if (m_failed || !Expect('[')) return false;
    if (++m_depth > kMaxDepth) return Fail("nesting too deep");
    m_firstBits |= (uint64_t(1) << m_depth);
    return true;
}

// Moves to the next element, which the caller must read or Skip before calling again.
bool JsonReader::NextElement() {
    if (m_failed) return false;
    SkipSpace();
    if (m_pos >= m_text.size()) return Fail("unterminated array");
    const uint64_t bit = uint64_t(1) << m_depth;
    // Tested before the first-element bit, so an empty array ends at once without yielding an
    // element.
    if (m_text[m_pos] == ']') {
        ++m_pos;
        --m_depth;
        return false;
    }
    if (m_firstBits & bit) {
        m_firstBits &= ~bit;
        return true;
    }
    return Expect(',');
}

// Reads the key and its colon and stops before the value. The view points into m_key, which the
// next NextKey overwrites, also one for a nested object, so copy a key that is needed longer.
bool JsonReader::NextKey(std::string_view& key) {
    if (m_failed) return false;
    SkipSpace();
    if (m_pos >= m_text.size()) return Fail("unterminated object");
    const uint64_t bit = uint64_t(1) << m_depth;
    if (m_text[m_pos] == '}') {
        ++m_pos;
        --m_depth;
        return false;
    }
    if (m_firstBits & bit)
        m_firstBits &= ~bit;
    else if (!Expect(','))
        return false;
    SkipSpace();
    if (!ParseString(m_key) || !Expect(':')) return false;
    key = m_key;
    return true;
}

// The cursor must stand on the opening quote, as white space is not skipped here. Plain text is
// appended in runs, and run marks the first character not yet copied.
bool JsonReader::ParseString(std::string& out) {
    if (m_pos >= m_text.size() || m_text[m_pos] != '"') return Fail("expected a string");
    ++m_pos;
    out.clear();
    size_t run = m_pos;
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos];
        if (c == '"') {
            out.append(m_text.data() + run, m_pos - run);
            ++m_pos;
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in string");
        if (c != '\\') {
            ++m_pos;
            continue;
        }
        // Saves the text before the backslash; run restarts after the escape. For a\nb that
        // appends a, a line feed, then b.
        out.append(m_text.data() + run, m_pos - run);
        if (++m_pos >= m_text.size()) break;
        const char e = m_text[m_pos++];
        switch (e) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '/': out.push_back('/'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u': {
                auto hex4 = [&](uint32_t& v) {
                    if (m_pos + 4 > m_text.size()) return false;
                    auto r = std::from_chars(m_text.data() + m_pos, m_text.data() + m_pos + 4, v, 16);
                    // All four characters must be hex digits: 12G4 stops after two and is refused.
                    if (r.ptr != m_text.data() + m_pos + 4) return false;
                    m_pos += 4;
                    return true;
                };
                uint32_t cp = 0;
                if (!hex4(cp)) return Fail("bad \\u escape");
                if (cp >= 0xD800 && cp < 0xDC00 && m_pos + 1 < m_text.size() && m_text[m_pos] == '\\' &&
                    m_text[m_pos + 1] == 'u') {
                    m_pos += 2;
                    uint32_t lo = 0;
                    if (!hex4(lo) || lo < 0xDC00 || lo > 0xDFFF) return Fail("bad surrogate pair");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                }
                // Encodes the code point as UTF-8 in one to four bytes: 0xE9 becomes C3 A9, and
                // 0x1F600 becomes F0 9F 98 80.
                if (cp < 0x80) {
                    out.push_back(char(cp));
                } else if (cp < 0x800) {
                    out.push_back(char(0xC0 | (cp >> 6)));
                    out.push_back(char(0x80 | (cp & 0x3F)));
                } else if (cp < 0x10000) {
                    out.push_back(char(0xE0 | (cp >> 12)));
                    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
                    out.push_back(char(0x80 | (cp & 0x3F)));
                } else {
                    out.push_back(char(0xF0 | (cp >> 18)));
                    out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
                    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
                    out.push_back(char(0x80 | (cp & 0x3F)));
                }
                break;
            }
            default: return Fail("bad escape");
        }
        run = m_pos;
    }
    return Fail("unterminated string");
}

bool JsonReader::ReadString(std::string& out) {
    if (m_failed) return false;
    SkipSpace();
    return ParseString(out);
}

bool JsonReader::ReadNumber(double& out) {
    if (m_failed) return false;
    SkipSpace();
    const char* begin = m_text.data() + m_pos;
    const char* end = m_text.data() + m_text.size();
    auto r = std::from_chars(begin, end, out);
    // A number too large for a double is an error too; from_chars then leaves out unchanged.
    if (r.ec != std::errc() || r.ptr == begin) return Fail("expected a number");
    m_pos += size_t(r.ptr - begin);
    return true;
}

bool JsonReader::ReadBool(bool& out) {
    if (m_failed) return false;
    SkipSpace();
    // At the end of the text substr gives an empty view, so the comparisons fail without reading
    // past it.
    if (m_text.substr(m_pos, 4) == "true") {
        out = true;
        m_pos += 4;
        return true;
    }
    if (m_text.substr(m_pos, 5) == "false") {
        out = false;
        m_pos += 5;
        return true;
    }
    return Fail("expected true or false");
}

bool JsonReader::ReadNull() {
    if (m_failed) return false;
    SkipSpace();
    if (m_text.substr(m_pos, 4) == "null") {
        m_pos += 4;
        return true;
    }
    return Fail("expected null");
}

bool JsonReader::Skip() { return SkipValue(); }

// Recursion is bounded: BeginObject / BeginArray refuse deep nesting.
bool JsonReader::SkipValue() {
    std::string scratch;
    double number = 0;
    bool flag = false;
    // Parses the value and throws the result away, so malformed content is still reported.
    switch (Peek()) {
        case JsonType::Object: {
            if (!BeginObject()) return false;
            std::string_view key;
            while (NextKey(key))
                if (!SkipValue()) return false;
            // NextKey also returns false on an error, so the flag decides whether the object
            // really ended.
            return !m_failed;
        }
        case JsonType::Array:
            if (!BeginArray()) return false;
            while (NextElement())
                if (!SkipValue()) return false;
            return !m_failed;
        case JsonType::String: return ReadString(scratch);
        case JsonType::Number: return ReadNumber(number);
        case JsonType::Bool: return ReadBool(flag);
        case JsonType::Null: return ReadNull();
        default: return Fail("expected a value");
    }
}

// Call it after the outermost value to find out whether other text follows.
bool JsonReader::AtEnd() {
    SkipSpace();
    return m_pos >= m_text.size();
}

}  // namespace Platform
