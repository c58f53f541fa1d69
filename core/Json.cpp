/*
 * Writes JSON text: AppendJsonString escapes one string, copying runs of bytes that need no change
 * with one append, and JsonWriter emits values in order while deciding each comma from one flag.
 */
#include "core/Json.h"

#include "core/Utf8.h"

namespace tavrix::core {

namespace {
constexpr char kHex[] = "0123456789abcdef";
}  // namespace

bool AppendJsonString(std::string& out, std::string_view text) {
    bool wellFormed = true;
    out += '"';
    std::size_t plain = 0;  // start of the run of bytes copied as they are
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Printable ASCII other than the quote and the backslash stays in the current run.
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c < 0xE0 && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            i += 2;  // two bytes, as Cyrillic letters are: well-formed, copied with the run
            continue;
        }
        std::size_t length = 1;
        // A length above 1 from DecodeUtf8 is taken as a well-formed longer sequence.
        if (c >= 0x80 && (core::DecodeUtf8(text.substr(i), length), length > 1)) {
            i += length;  // well-formed: copied with the run
            continue;
        }
        // The pending run is flushed before the escape for the current byte.
        out.append(text.substr(plain, i - plain));
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c >= 0x80) {
                    out += "\\ufffd";
                    wellFormed = false;
                } else {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                }
        }
        // The run restarts after the escaped byte.
        plain = ++i;
    }
    out.append(text.substr(plain));
    out += '"';
    return wellFormed;
}

void AppendHex(std::string& out, std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
}

// The flag is true after any complete value and false right after an opening bracket or a key.
// BeginObject, Key("a"), Number(1), Key("b") thus gives {"a":1,"b": with one comma.
void JsonWriter::BeforeValue() {
    if (needsComma_) out_ += ',';
}

JsonWriter& JsonWriter::Open(char bracket) {
    BeforeValue();
    out_ += bracket;
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    out_ += bracket;
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    BeforeValue();
    AppendJsonString(out_, key);
    out_ += ':';
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
    BeforeValue();
    AppendJsonString(out_, text);
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text, bool& wellFormed) {
    BeforeValue();
    wellFormed = AppendJsonString(out_, text);
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::Number(long long value) {
    BeforeValue();
    out_ += std::to_string(value);
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    needsComma_ = true;
    return *this;
}

}  // namespace tavrix::core
