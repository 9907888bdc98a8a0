/*
 * Makes any text printable on one line by replacing backslashes and control characters with
 * escapes, so a message can quote a name from a scenario.
 */
#include "tools/replay/MessageText.h"

namespace belvo::replay {

std::string Escaped(std::string_view text) {
    static constexpr std::string_view kLetters[][2] = {
        {"\\", "\\\\"}, {"\n", "\\n"}, {"\r", "\\r"}, {"\t", "\\t"}};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        bool lettered = false;
        for (const auto& [plain, escape] : kLetters)
            if (plain[0] == c) {
                out += escape;
                lettered = true;
            }
        if (lettered) continue;
        // Bytes from 0x80 up are copied as they are, which keeps UTF-8 whole; byte 0x1b splits
        // into 1 and b.
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

std::string Quoted(std::string_view text) { return "'" + Escaped(text) + "'"; }

}  // namespace belvo::replay
