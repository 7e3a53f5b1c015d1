// A small JSON reader for the records the emulator replays: objects, arrays, strings, numbers,
// true, false and null, as RFC 8259 writes them. Numbers without a fraction or an exponent that
// fit 64 bits keep their exact value.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace devsim {

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    bool integral = false; // `integer` holds the number exactly
    std::int64_t integer = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;

    // The member called `name` of an object, or nullptr.
    const JsonValue *get(const std::string &name) const;
};

// Parses one JSON text (surrounding white space allowed); false with why (and the character
// where) on anything else.
bool parseJson(const std::string &text, JsonValue &out, std::string &error);

} // namespace devsim
