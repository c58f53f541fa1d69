#pragma once
// JSON strings for the machine-readable outputs: tavrix-cli's --json and the web page.

#include <string>
#include <string_view>

namespace tavrix::core {

// Appends `text` as a JSON string, quotes included. '"', '\' and the control characters are
// escaped; a byte that begins no well-formed UTF-8 sequence becomes \ufffd, so the result is
// valid UTF-8 JSON whatever the input. Everything else, Cyrillic included, stays as it is.
// Returns whether `text` was well-formed UTF-8, that is whether no byte was replaced and the
// string gives `text` back.
bool AppendJsonString(std::string& out, std::string_view text);

// Appends the bytes of `text` as lower-case hexadecimal digits, two a byte.
void AppendHex(std::string& out, std::string_view text);

// Writes JSON values one after the other into a string, with the commas between them. The
// caller nests Begin and End correctly and gives each member of an object its Key first.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view key);
    // Texts of the program's own, well-formed UTF-8: a stray byte would become U+FFFD.
    JsonWriter& String(std::string_view text);
    // Any text; `wellFormed` tells whether it was UTF-8 (else stray bytes became U+FFFD).
    JsonWriter& String(std::string_view text, bool& wellFormed);
    JsonWriter& Bool(bool value);
    JsonWriter& Number(long long value);
    JsonWriter& Null();
    // A member whose value is a string, or null for an empty one.
    JsonWriter& StringOrNull(std::string_view text) { return text.empty() ? Null() : String(text); }

  private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    void BeforeValue();

    std::string& out_;
    bool needsComma_ = false;
};

}  // namespace tavrix::core
