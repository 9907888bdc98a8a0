/*
 * Splits INI text into sections of raw value texts and turns names and values to and from
 * QSettings' escaped spelling. Parse decodes section and key names at once but leaves values as
 * they stand; Value decodes one on demand, first its quotes and escapes, then its '@' marks.
 * SetValue goes the other way, marks first and then escapes, and stores the raw result. Text
 * therefore escapes only names and copies values out unchanged. Each escaping helper has a reading
 * counterpart, and the two must change together.
 */
#include "host/qt/IniFile.h"

#include <QString>
#include <cstdint>

namespace belvo {
namespace {

constexpr std::string_view kRootHeader = "General";  // what QSettings calls keys in no group
constexpr std::string_view kBlanks = " \t";

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a hex digit, since nothing else is checked here. Setting bit 0x20 makes a letter lower
// case: 'F' (0x46) becomes 'f' (0x66), which gives 5 + 10 = 15.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return (c | 0x20) - 'a' + 10;
}

char HexDigit(unsigned value, bool upper) {
    return static_cast<char>(value < 10 ? '0' + value : (upper ? 'A' : 'a') + value - 10);
}

// Adds one code point as one to four bytes, six bits to each byte after the first: 0xE9 becomes C3
// A9. A code beyond 0x10FFFF becomes the replacement character U+FFFD.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code > 0x10FFFF) code = 0xFFFD;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// ---- Names -------------------------------------------------------------------------------------

// A group or key name as the file spells it: letters, digits and "_-." as they are, '/' as '\',
// every other UTF-16 unit as %XX or %UXXXX.
std::string EscapedName(const std::string& name) {
    std::string out;
    for (const QChar unit : QString::fromStdString(name)) {
        const char16_t c = unit.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '.') {
            out += static_cast<char>(c);
        } else {
            // A space (0x20) becomes %20 and the euro sign (0x20AC) %U20AC. Since '=', ']' and '%'
            // are escaped here as well, a written name cannot end its key or header early or look
            // like an escape.
            out += c <= 0xFF ? "%" : "%U";
            for (int shift = c <= 0xFF ? 4 : 12; shift >= 0; shift -= 4)
                out += HexDigit((c >> shift) & 0xF, true);
        }
    }
    return out;
}

// The inverse of EscapedName. Plain bytes are gathered into runs and decoded together, because a
// UTF-8 character may span several bytes. Escapes add UTF-16 units, so two %U escapes that form a
// surrogate pair join into one character in the QString.
std::string UnescapedName(std::string_view text) {
    QString name;
    std::size_t plain = 0;  // start of the bytes not yet taken, read as UTF-8
    auto flush = [&](std::size_t end) {
        name += QString::fromUtf8(text.data() + plain, static_cast<qsizetype>(end - plain));
    };
    auto hexRun = [&](std::size_t from, std::size_t count) {
        if (from + count > text.size()) return false;
        for (std::size_t i = from; i < from + count; ++i)
            if (!IsHexDigit(text[i])) return false;
        return true;
    };
    for (std::size_t i = 0; i < text.size();) {
        std::size_t digits = 0;
        // 'U' is no hex digit, so the two forms cannot be confused. A '%' without enough hex
        // digits after it is kept as a plain character.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'U' && hexRun(i + 2, 4))
            digits = 4;
        else if (text[i] == '%' && hexRun(i + 1, 2))
            digits = 2;
        if (text[i] != '\\' && digits == 0) {
            ++i;
            continue;
        }
        flush(i);
        if (text[i] == '\\') {
            name += QChar('/');
            ++i;
        } else {
            const std::size_t first = i + (digits == 4 ? 2 : 1);
            char16_t unit = 0;
            for (std::size_t d = first; d < first + digits; ++d)
                unit = static_cast<char16_t>(unit * 16 + HexValue(text[d]));
            name += QChar(unit);
            i = first + digits;
        }
        plain = i;
    }
    flush(text.size());
    return name.toStdString();
}

std::string Header(const std::string& section) {
    if (section.empty()) return std::string(kRootHeader);
    // A real group called General needs another spelling than the group of keys without one, or
    // the two would merge when the file is read again.
    if (section == kRootHeader) return "%" + section;
    return EscapedName(section);
}

std::string SectionOf(std::string_view header) {
    if (header == kRootHeader) return {};
    // UnescapedName would leave the '%' in place here, as "Ge" is no pair of hex digits, so this
    // spelling needs its own test.
    if (header.size() == kRootHeader.size() + 1 && header[0] == '%' &&
        header.substr(1) == kRootHeader)
        return std::string(kRootHeader);
    return UnescapedName(header);
}

// ---- Values ------------------------------------------------------------------------------------

// The control characters QSettings writes as a letter after a backslash, and those letters.
// Anything else after a backslash stands for itself.
constexpr std::string_view kControls = "\a\b\f\n\r\t\v";
constexpr std::string_view kControlLetters = "abfnrtv";

// The two strings run in parallel: 'n' is at index 3 of the letters and the line feed at index 3
// of the controls. An entry added to one needs its partner at the same place in the other.
char ControlEscape(char letter) {
    const std::size_t at = kControlLetters.find(letter);
    return at == std::string_view::npos ? letter : kControls[at];
}

// \x and the byte in hex without leading zeros, as QSettings writes it.
void AppendHexEscape(std::string& out, unsigned char byte) {
    out += "\\x";
    if (byte > 0xF) out += HexDigit(byte >> 4, false);
    out += HexDigit(byte & 0xF, false);
}

struct Unescaped {
    std::string text;
    bool list = false;  // an unquoted comma: QSettings reads a list, which is no single text
};

// Decodes quotes and escapes in one pass, where quoted and unquoted pieces may follow each other.
// The raw text "a b"  c ; note gives a bc: the blanks after the closing quote are skipped, the one
// before the semicolon is cut off at the end, and the rest is a comment.
Unescaped UnescapedValue(std::string_view raw) {
    Unescaped out;
    std::size_t keep = 0;  // the text's length without its trailing unquoted blanks
    bool quoted = false;
    bool skipBlanks = true;  // at the start, and after a closing quote
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (!quoted && skipBlanks && kBlanks.find(c) != std::string_view::npos) continue;
        skipBlanks = false;
        if (c == '"') {
            quoted = !quoted;
            skipBlanks = !quoted;
            // Blanks before an opening quote become part of the text by this, as they are no
            // longer trailing.
            keep = out.text.size();
        } else if (!quoted && c == ';') {
            break;
        } else if (!quoted && c == ',') {
            out.list = true;
            out.text += c;
            keep = out.text.size();
        } else if (c == '\\' && i + 1 < raw.size()) {
            const char next = raw[++i];
            const bool hex = next == 'x';
            const bool octal = next >= '0' && next <= '7';
            if (!hex && !octal) {
                out.text += ControlEscape(next);
            } else {
                std::uint32_t code = octal ? static_cast<std::uint32_t>(next - '0') : 0;
                // Takes as many digits as follow, with no upper limit: \x41 gives 4 * 16 + 1 = 65,
                // an 'A'. This is why EscapedValue also escapes a hex digit that comes right after
                // a numeric escape.
                while (i + 1 < raw.size() &&
                       (hex ? IsHexDigit(raw[i + 1]) : raw[i + 1] >= '0' && raw[i + 1] <= '7')) {
                    code = code * (hex ? 16 : 8) + static_cast<std::uint32_t>(HexValue(raw[++i]));
                    if (code > 0x10FFFF) code = 0x110000;  // stays out of range, never wraps
                }
                AppendUtf8(out.text, code);
            }
            keep = out.text.size();
        } else {
            out.text += c;
            // An unquoted blank is added but not yet counted; the next character that counts
            // brings it in. Without one, the resize below drops it.
            if (quoted || kBlanks.find(c) == std::string_view::npos) keep = out.text.size();
        }
    }
    out.text.resize(keep);
    return out;
}

bool Wraps(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() && text.starts_with(prefix) && text.ends_with(')');
}

// QSettings marks a text that starts with '@' or holds a NUL, and values of its other types,
// with a leading '@'. A value of another type is no text this program wrote: it reads as empty.
// False for a value that holds no text at all.
bool MakeText(std::string& text) {
    // This must come before the other marks: a doubled '@' says that the rest is literal, so
    // "@@Invalid()" is the text "@Invalid()" and not a missing value.
    if (text.starts_with("@@")) {
        text.erase(0, 1);
        return true;
    }
    for (std::string_view prefix : {"@String(", "@ByteArray("})
        if (Wraps(text, prefix)) {
            text.pop_back();
            text.erase(0, prefix.size());
            return true;
        }
    if (text == "@Invalid()") return false;
    // For example "@Size(3 4)" becomes an empty text, while "@home", which has no parentheses,
    // stays as it is.
    if (text.starts_with('@') && text.find('(') != std::string::npos && text.ends_with(')'))
        text.clear();
    return true;
}

// Marks the text as MakeText expects, then escapes it character by character. The test for NUL
// comes first, so a value that has both a NUL and a leading '@' is only wrapped; its '@' then
// needs no doubling, because MakeText strips the wrapper and looks no further.
std::string EscapedValue(const std::string& value) {
    std::string text = value;
    if (value.find('\0') != std::string::npos)
        text = "@String(" + value + ")";
    else if (value.starts_with('@'))
        text = "@" + value;
    std::string out;
    bool needsQuotes = false;
    // After \0 and \x escapes a hex digit would be read as part of the number.
    bool escapeHexDigit = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        if (escapeHexDigit && IsHexDigit(c)) {
            // The flag stays set, so a whole run of hex digits is escaped: byte 1 followed by "AB"
            // is written \x1\x41\x42. The first other character ends the run.
            AppendHexEscape(out, byte);
            continue;
        }
        escapeHexDigit = false;
        if (const std::size_t control = kControls.find(c); control != std::string_view::npos) {
            out += '\\';
            out += kControlLetters[control];
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\0') {
            out += "\\0";
            escapeHexDigit = true;
        } else if (byte <= 0x1F) {
            AppendHexEscape(out, byte);
            escapeHexDigit = true;
        } else {
            out += c;  // UTF-8 stays as it is
        }
    }
    // Unquoted, a ';' would cut the value short, a ',' would make it a list and outer spaces would
    // be lost. A tab needs no test here, as it has already become \t.
    if (needsQuotes || out.starts_with(' ') || out.ends_with(' ')) out = '"' + out + '"';
    return out;
}

}  // namespace

IniFile IniFile::Parse(std::string_view text) {
    IniFile file;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Keys before the first header belong to the unnamed section. The pointer stays valid while
    // sections are added, because a std::map does not move its elements.
    auto* section = &file.sections_[std::string()];
    // The length is given because the literal holds a NUL, at which the view would otherwise end.
    constexpr std::string_view kIgnoredAtEnds(" \t\0", 3);
    for (std::size_t start = 0; start < text.size();) {
        // Either character ends a line, so CR LF yields an extra empty line, which is skipped
        // below.
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t first = line.find_first_not_of(kIgnoredAtEnds);
        if (first == std::string_view::npos) continue;
        line.remove_prefix(first);
        if (line[0] == ';') continue;
        if (line[0] == '[') {
            const std::size_t close = line.find(']');
            // A header without its ']' takes the rest of the line as its name.
            const std::string_view header =
                line.substr(1, close == std::string_view::npos ? line.npos : close - 1);
            section = &file.sections_[SectionOf(header)];
            continue;
        }
        // The first '=' divides the line; later ones belong to the value.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        std::string_view key = line.substr(0, equals);
        // For a key of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the
        // whole key is removed and the line is passed over.
        key.remove_suffix(key.size() - (key.find_last_not_of(kIgnoredAtEnds) + 1));
        if (key.empty()) continue;
        (*section)[UnescapedName(key)] = std::string(line.substr(equals + 1));
    }
    return file;
}

std::optional<std::string> IniFile::Value(const std::string& section,
                                          const std::string& key) const {
    const auto found = sections_.find(section);
    if (found == sections_.end()) return std::nullopt;
    const auto entry = found->second.find(key);
    if (entry == found->second.end()) return std::nullopt;
    Unescaped value = UnescapedValue(entry->second);
    // A list counts as present but reads as empty text, unlike @Invalid(), which reads as no
    // entry. Its '@' marks are not looked at.
    if (value.list) value.text.clear();
    if (!value.list && !MakeText(value.text)) return std::nullopt;
    return value.text;
}

// Replaces the raw text of this entry alone and creates the section and key where they do not
// exist yet.
void IniFile::SetValue(const std::string& section, const std::string& key,
                       const std::string& value) {
    sections_[section][key] = EscapedValue(value);
}

// The unnamed section has the smallest key in the map, so [General] comes first when it has
// entries. Comment lines are not kept by Parse and so do not appear here.
std::string IniFile::Text() const {
    std::string text;
    for (const auto& [section, entries] : sections_) {
        // Parse creates the unnamed section, and one for each header, even when no keys follow;
        // those get no header here.
        if (entries.empty()) continue;
        if (!text.empty()) text += '\n';
        text += "[" + Header(section) + "]\n";
        for (const auto& [key, raw] : entries) text += EscapedName(key) + "=" + raw + "\n";
    }
    return text;
}

}  // namespace belvo
