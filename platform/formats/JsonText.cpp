/*
 * Writes JSON text and reads it back without building a tree, with UTF-8 checks that both sides
 * share. The writer appends straight to the caller's string. The reader moves a single position
 * through the text: the caller opens a container, loops on NextKey or NextElement, and must read
 * or skip each value before asking for the next. The first failure is kept with its position and
 * makes the later reads return false, so after a loop Failed() tells an error from the end of the
 * container.
 */
#include "platform/formats/JsonText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Platform {

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The branches are the UTF-8 lengths of one to four bytes. U+00E9 takes the second: 0xC0 | 3 and
// 0x80 | 0x29 give C3 A9.
void AppendCodePoint(std::string& out, uint32_t cp) {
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
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the JSON number at `pos`, or npos when none starts there.
size_t ScanNumber(std::string_view t, size_t pos) {
    size_t i = pos;
    if (i < t.size() && t[i] == '-') ++i;
    if (i >= t.size() || !IsDigit(t[i])) return std::string_view::npos;
    if (t[i] == '0') {
        ++i;
    } else {
        while (i < t.size() && IsDigit(t[i])) ++i;
    }
    if (i < t.size() && t[i] == '.') {
        if (++i >= t.size() || !IsDigit(t[i])) return std::string_view::npos;
        while (i < t.size() && IsDigit(t[i])) ++i;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (i >= t.size() || !IsDigit(t[i])) return std::string_view::npos;
        while (i < t.size() && IsDigit(t[i])) ++i;
    }
    // "01", "-0x", "1.5.2": a number must end where a delimiter starts
    if (i < t.size() && (IsDigit(t[i]) || t[i] == '.' || t[i] == 'e' || t[i] == 'E' || t[i] == '-' ||
                         t[i] == '+' || (t[i] >= 'a' && t[i] <= 'z') || (t[i] >= 'A' && t[i] <= 'Z')))
        return std::string_view::npos;
    return i;
}

// Whether a well-formed number that a double cannot hold is too large (else it is
// too small, and reads as zero): from its digits before the point and its exponent.
bool Overflows(std::string_view number) {
    size_t i = number[0] == '-' ? 1 : 0;
    // This is the decimal place of the first nonzero digit: 3 for "123", -2 for "0.001". So
    // "0.001e400" gives -2 + 400 and is too large, while "1e-400" gives 1 - 400 and is too small.
    long magnitude = 0;
    if (number[i] != '0') {
        while (i < number.size() && IsDigit(number[i])) ++i, ++magnitude;
    } else {
        ++i;
        if (i < number.size() && number[i] == '.')
            for (++i; i < number.size() && number[i] == '0'; ++i) --magnitude;
    }
    const size_t e = number.find_first_of("eE");
    long exponent = 0;
    if (e != std::string_view::npos) {
        size_t j = e + 1;
        const bool negative = number[j] == '-';
        if (number[j] == '+' || number[j] == '-') ++j;
        // The exponent stops growing once it reaches 100000, so a very long run of digits cannot
        // overflow the long.
        for (; j < number.size() && exponent < 100000; ++j) exponent = exponent * 10 + (number[j] - '0');
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent > 0;
}
}  // namespace

size_t Utf8SequenceLength(std::string_view s) {
    if (s.empty()) return 0;
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    size_t n = 0;
    uint32_t cp = 0, min = 0;
    // C0 and C1 could only start overlong forms, and F5 upwards would pass U+10FFFF, so neither is
    // accepted as a first byte.
    if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07, min = 0x10000;
    else return 0;
    if (s.size() < n) return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    // The right shape is not enough: E0 80 80 decodes to 0, below the minimum of 0x800, and ED A0
    // 80 decodes to the surrogate 0xD800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

void AppendUtf8(std::string& out, std::string_view s) {
    // `run` is the start of the text not yet copied. Well-formed characters only move `i`, so text
    // without bad bytes is appended in one piece.
    size_t run = 0;
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t n = Utf8SequenceLength(s.substr(i));
        if (n) {
            i += n;
            continue;
        }
        out.append(s.data() + run, i - run);
        out.append(kReplacement);
        // Just one byte is given up before scanning resumes: E2 82 followed by "a" becomes two
        // replacement characters and then "a".
        run = ++i;
    }
    out.append(s.data() + run, s.size() - run);
}

void JsonWriter::String(std::string_view s) {
    m_out.push_back('"');
    size_t run = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            if (const size_t n = Utf8SequenceLength(s.substr(i))) {
                // The loop's own ++i makes the last step, hence n - 1.
                i += n - 1;
                continue;
            }
            m_out.append(s.data() + run, i - run);
            m_out.append(kReplacement);
            run = i + 1;
            continue;
        }
        // Control characters, the quote and the backslash are what JSON requires to be escaped;
        // the rest stays in the run.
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
    // The longest value, -9223372036854775808, takes 20 characters.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, r.ptr);
}

void JsonWriter::Float(float v) {
    if (std::isnan(v)) v = 0;
    if (std::isinf(v)) v = std::copysign(std::numeric_limits<float>::max(), v);
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.1f comes out as 0.1.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, r.ptr);
}

// Works as Float does, but in double precision; a float sent through here would show its widened
// digits, 0.1f as 0.10000000149011612.
void JsonWriter::Double(double v) {
    if (std::isnan(v)) v = 0;
    if (std::isinf(v)) v = std::copysign(std::numeric_limits<double>::max(), v);
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, r.ptr);
}

bool JsonReader::Fail(const char* what) {
    // Only the first failure is recorded, since those that follow from it would hide where the
    // text went wrong. The constant false lets callers end with "return Fail(...)".
    if (!m_failed) {
        m_failed = true;
        m_what = what;
        m_errorPos = m_pos;
    }
    return false;
}

void JsonReader::Note(std::string_view what) {
    std::string note;
    // After a refused nesting the depth stands one above kMaxDepth, where no key slot exists, so
    // the loop is capped. Levels with an empty key, such as arrays, drop out of the path.
    for (int d = 1; d <= std::min(m_depth, kMaxDepth); ++d) {
        if (m_keys[size_t(d)].empty()) continue;
        if (!note.empty()) note += '.';
        note += m_keys[size_t(d)];
    }
    if (note.empty()) note = "(top)";
    note += ": ";
    note += what;
    m_notes.push_back(std::move(note));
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

// Judges by the first character alone and consumes nothing but white space, so "tru" is announced
// as a Bool and fails only in ReadBool.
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
    // The limit of 63 also protects m_firstBits, whose bits run from 0 to 63: a shift by 64 would
    // be undefined.
    if (++m_depth > kMaxDepth) return Fail("nesting too deep");
    // Clears the key that an earlier container at this depth may have left, which would otherwise
    // turn up in the path of a note.
    m_keys[size_t(m_depth)].clear();
    m_firstBits |= (uint64_t(1) << m_depth);
    return true;
}

bool JsonReader::BeginArray() {
    if (m_failed || !Expect('[')) return false;
    if (++m_depth > kMaxDepth) return Fail("nesting too deep");
    m_keys[size_t(m_depth)].clear();
    m_firstBits |= (uint64_t(1) << m_depth);
    return true;
}

bool JsonReader::NextElement() {
    if (m_failed) return false;
    SkipSpace();
    if (m_pos >= m_text.size()) return Fail("unterminated array");
    const uint64_t bit = uint64_t(1) << m_depth;
    if (m_text[m_pos] == ']') {
        ++m_pos;
        --m_depth;
        return false;
    }
    // In "[1,2]" the first call clears the bit, the second takes the comma and the third meets the
    // bracket. In "[1,]" the call after the 1 still returns true, and reading the missing value
    // then fails.
    if (m_firstBits & bit) {
        m_firstBits &= ~bit;
        return true;
    }
    return Expect(',');
}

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
    // The key lives in the slot of its own depth, so the returned view survives the reading of
    // nested values, but the next key of the same object overwrites it. A repeated key is simply
    // handed out again.
    std::string& slot = m_keys[size_t(m_depth)];
    // After a comma a key must follow: in {"a":1,} the string parse meets the brace and fails.
    if (!ParseString(slot) || !Expect(':')) return false;
    key = slot;
    return true;
}

// Expects the position to be on the opening quote already, as white space is not skipped here.
// Plain stretches are copied in bulk from `run`; each escape or bad byte ends one stretch and
// starts another.
bool JsonReader::ParseString(std::string& out) {
    if (m_pos >= m_text.size() || m_text[m_pos] != '"') return Fail("expected a string");
    ++m_pos;
    out.clear();
    size_t run = m_pos;
    auto hex4 = [&](size_t at, uint32_t& v) {
        if (at + 4 > m_text.size()) return false;
        auto r = std::from_chars(m_text.data() + at, m_text.data() + at + 4, v, 16);
        // All four characters must be used up: for "12G4" from_chars stops at the G and the escape
        // is refused.
        return r.ptr == m_text.data() + at + 4;
    };
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos];
        if (c == '"') {
            out.append(m_text.data() + run, m_pos - run);
            ++m_pos;
            return true;
        }
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20) return Fail("control character in string");
        if (u >= 0x80) {
            if (const size_t n = Utf8SequenceLength(m_text.substr(m_pos))) {
                m_pos += n;
            } else {
                out.append(m_text.data() + run, m_pos - run);
                out.append(kReplacement);
                run = ++m_pos;
            }
            continue;
        }
        if (c != '\\') {
            ++m_pos;
            continue;
        }
        out.append(m_text.data() + run, m_pos - run);
        // A backslash at the very end of the text leaves the loop and is reported as an
        // unterminated string.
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
                uint32_t cp = 0;
                if (!hex4(m_pos, cp)) return Fail("bad \\u escape");
                m_pos += 4;
                uint32_t lo = 0;
                if (cp >= 0xD800 && cp < 0xDC00 && m_pos + 1 < m_text.size() && m_text[m_pos] == '\\' &&
                    m_text[m_pos + 1] == 'u' && hex4(m_pos + 2, lo) && lo >= 0xDC00 && lo <= 0xDFFF) {
                    m_pos += 6;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                } else if (cp >= 0xD800 && cp <= 0xDFFF) {
                    // half of a pair: no character of its own
                    cp = 0xFFFD;
                }
                AppendCodePoint(out, cp);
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
    // The scan enforces the JSON grammar first, because from_chars alone would also accept "inf",
    // "nan" and "01".
    const size_t end = ScanNumber(m_text, m_pos);
    if (end == std::string_view::npos) return Fail("expected a number");
    const std::string_view number = m_text.substr(m_pos, end - m_pos);
    auto r = std::from_chars(number.data(), number.data() + number.size(), out);
    // from_chars leaves `out` unchanged when the value is out of range, so it is set here: 1e999
    // becomes infinity and -1e-999 becomes -0.0.
    if (r.ec == std::errc::result_out_of_range) {
        const double sign = number[0] == '-' ? -1.0 : 1.0;
        out = Overflows(number) ? sign * std::numeric_limits<double>::infinity() : sign * 0.0;
    } else if (r.ec != std::errc() || r.ptr != number.data() + number.size()) {
        return Fail("expected a number");
    }
    m_pos = end;
    return true;
}

bool JsonReader::ReadBool(bool& out) {
    if (m_failed) return false;
    SkipSpace();
    // Near the end substr returns fewer characters, so a cut-off "tru" merely compares unequal.
    // What follows the word is left to the next call: in [truex] the search for a comma fails at
    // the x.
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
    // Skipped values go through the ordinary read calls, so they are checked as strictly as values
    // that are kept, and the position ends just behind them.
    switch (Peek()) {
        case JsonType::Object: {
            if (!BeginObject()) return false;
            std::string_view key;
            while (NextKey(key))
                if (!SkipValue()) return false;
            // The loop ends on the closing brace and on an error alike; the failed flag tells them
            // apart.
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

// Finds text left over after the top value: once "{}" has been read from "{} x", this returns
// false. It does not consult the failed state, which the caller checks separately.
bool JsonReader::AtEnd() {
    SkipSpace();
    return m_pos >= m_text.size();
}

}  // namespace Platform
