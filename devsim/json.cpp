/*
 * Parses JSON text into a JsonValue tree by recursive descent. A Parser walks the text with one
 * cursor, `at_`, and each grammar rule advances it and returns false on a problem. The first
 * reason given is kept and reported by document() with the 1-based character position where
 * parsing stopped. parseJson resets the output and runs one Parser over the whole text, and
 * JsonValue::get then looks members up by name.
 */
#include "devsim/json.h"

#include <cerrno>
#include <cstdlib>

namespace devsim {

namespace {

// Deeper nesting than any record has is refused, so that no input runs the stack out.
constexpr int kMaxDepth = 64;

// Holds a reference to the text, so the text must outlive the parser. parseJson uses it only
// within one call.
class Parser {
public:
    explicit Parser(const std::string &text)
        : text_(text) {}

    // After the value only whitespace may follow. The comma expression skips it before the end
    // check. On any failure the cursor position, plus one, locates the problem.
    bool document(JsonValue &out, std::string &error) {
        space();
        if (!value(out, 0) || (space(), at_ != text_.size() && fail("text after the value"))) {
            error = problem_ + " at character " + std::to_string(at_ + 1);
            return false;
        }
        return true;
    }

private:
    // Keeps only the first reason, so failures reported as the recursion unwinds do not overwrite
    // it. Returns false so callers can write `return fail(...)`.
    bool fail(const char *why) {
        if (problem_.empty())
            problem_ = why;
        return false;
    }
    void space() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    // Fails when the rest of the text is shorter than the word or differs from it: "tru" at the
    // end is "not a JSON value".
    bool literal(const char *word) {
        const std::string w(word);
        if (text_.compare(at_, w.size(), w) != 0)
            return fail("not a JSON value");
        at_ += w.size();
        return true;
    }

    // The top value has depth 0 and each value inside a container one more. A value at depth 65 is
    // refused before its container recurses further.
    bool value(JsonValue &out, int depth) {
        if (depth > kMaxDepth)
            return fail("nested too deeply");
        if (at_ >= text_.size())
            return fail("a value is missing");
        const char c = text_[at_];
        switch (c) {
        case '{':
            return object(out, depth);
        case '[':
            return array(out, depth);
        case '"':
            out.type = JsonValue::Type::String;
            return string(out.text);
        case 't':
            out.type = JsonValue::Type::Bool;
            out.boolean = true;
            return literal("true");
        case 'f':
            out.type = JsonValue::Type::Bool;
            return literal("false");
        // null sets no type, so `out` keeps the type it was constructed with.
        case 'n':
            return literal("null");
        // Any other character is tried as a number, which reports "not a JSON value" when it finds
        // no digit.
        default:
            return number(out);
        }
    }

    // Members are kept in text order, duplicates included. A trailing comma fails with "a member
    // name is missing".
    bool object(JsonValue &out, int depth) {
        out.type = JsonValue::Type::Object;
        ++at_;
        space();
        if (at_ < text_.size() && text_[at_] == '}')
            return ++at_, true;
        for (;;) {
            space();
            std::string name;
            if (at_ >= text_.size() || text_[at_] != '"' || !string(name))
                return fail("a member name is missing");
            space();
            if (at_ >= text_.size() || text_[at_] != ':')
                return fail("':' is missing");
            ++at_;
            space();
            JsonValue member;
            if (!value(member, depth + 1))
                return false;
            out.members.emplace_back(std::move(name), std::move(member));
            space();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == '}')
                return ++at_, true;
            return fail("',' or '}' is missing");
        }
    }

    // A trailing comma fails because ']' is tried as a value and gives "not a JSON value".
    bool array(JsonValue &out, int depth) {
        out.type = JsonValue::Type::Array;
        ++at_;
        space();
        if (at_ < text_.size() && text_[at_] == ']')
            return ++at_, true;
        for (;;) {
            space();
            JsonValue item;
            if (!value(item, depth + 1))
                return false;
            out.items.push_back(std::move(item));
            space();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == ']')
                return ++at_, true;
            return fail("',' or ']' is missing");
        }
    }

    // Reads exactly four hex digits of either case: "00e9" gives 0xE9.
    bool hex4(unsigned &code) {
        if (at_ + 4 > text_.size())
            return fail("a \\u escape is cut short");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return fail("a \\u escape is not hexadecimal");
            code = code * 16 + unsigned(digit);
        }
        return true;
    }

    // Encodes one code point as UTF-8. For example, 0xE9 becomes C3 A9, and 0x1F600 becomes F0 9F
    // 98 80.
    static void utf8(unsigned code, std::string &out) {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    bool escape(std::string &out) {
        if (at_ >= text_.size())
            return fail("a string is cut short");
        const char c = text_[at_++];
        static const std::string from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
        const auto simple = from.find(c);
        if (simple != std::string::npos) {
            out += to[simple];
            return true;
        }
        unsigned code = 0;
        if (c != 'u' || !hex4(code))
            return fail("a bad escape in a string");
        if (code >= 0xD800 && code < 0xDC00) {
            unsigned low = 0;
            if (text_.compare(at_, 2, "\\u") != 0 || (at_ += 2, !hex4(low)) || low < 0xDC00 || low > 0xDFFF)
                return fail("a lone surrogate in a string");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code < 0xE000) {
            return fail("a lone surrogate in a string");
        }
        utf8(code, out);
        return true;
    }

    // Raw control characters are refused. Bytes of 0x80 and above are copied as they are, without
    // checking them as UTF-8.
    bool string(std::string &out) {
        ++at_;
        while (at_ < text_.size()) {
            const unsigned char c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"')
                return true;
            if (c < 0x20)
                return fail("a control character in a string");
            if (c != '\\')
                out += char(c);
            else if (!escape(out))
                return false;
        }
        return fail("a string is cut short");
    }

    bool digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > start;
    }

    // Follows JSON's grammar: an optional minus, then a single 0 or a run of digits. "01" ends the
    // number after the 0, and a leading '+' is refused.
    bool number(JsonValue &out) {
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-')
            ++at_;
        if (at_ < text_.size() && text_[at_] == '0')
            ++at_;
        else if (!digits())
            return fail("not a JSON value");
        bool integral = true;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            integral = false;
            if (!digits())
                return fail("a number is cut short");
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            integral = false;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
                ++at_;
            if (!digits())
                return fail("a number is cut short");
        }
        // `number` always holds the double. Only numbers written without a fraction or exponent
        // set `integral` and `integer`. An integer too large for long long sets errno, so
        // `integral` becomes false: 9223372036854775808 keeps only the double.
        const std::string written = text_.substr(start, at_ - start);
        out.type = JsonValue::Type::Number;
        out.number = std::strtod(written.c_str(), nullptr);
        if (integral) {
            errno = 0;
            const long long exact = std::strtoll(written.c_str(), nullptr, 10);
            out.integral = errno == 0;
            out.integer = exact;
        }
        return true;
    }

    const std::string &text_;
    std::size_t at_ = 0;
    std::string problem_;
};

} // namespace

// Linear search returning the first member of that name. It returns nullptr when there is none, as
// for values the parser gave no members.
const JsonValue *JsonValue::get(const std::string &name) const {
    for (const auto &member : members) {
        if (member.first == name)
            return &member.second;
    }
    return nullptr;
}

// Starts from a fresh value so nothing from an earlier use of `out` remains. After a failure `out`
// holds what was parsed before the error.
bool parseJson(const std::string &text, JsonValue &out, std::string &error) {
    out = JsonValue();
    return Parser(text).document(out, error);
}

} // namespace devsim
