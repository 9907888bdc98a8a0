/*
 * Turns the bytes of a form file into a FormDescription, or into one error text that names the
 * file and mostly the line. ReadFormFile loads the bytes, ParseFormFile limits their size,
 * DecodeText makes them UTF-8, and Reader does the rest in two stages. First ReadHeader and
 * ReadBlocks build a tree of RawBlock with the properties as written; then the Describe methods
 * check types, ranges and names and convert places to twips. The steps share one line position and
 * must run in file order. The first fault stops the reading, and no partial description is handed
 * out.
 */
#include "wizard/FormFileReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

#include "host/Metrics.h"

namespace belvo {

// The last dot counts, and a kind without a dot is its own type name.
std::string TypeNameOfKind(const std::string& kindName) {
    const std::size_t dot = kindName.rfind('.');
    return dot == std::string::npos ? kindName : kindName.substr(dot + 1);
}

namespace {

// ---- Characters and encodings --------------------------------------------------------------

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A Visual Basic name: a letter, then letters, digits and underscores, at most 40 characters.
bool IsIdentifier(std::string_view text) {
    // The emptiness test has to come first, because text[0] is read after it. Only ASCII letters
    // pass, which lets the case folding further down work byte by byte.
    return !text.empty() && text.size() <= 40 && IsLetter(text[0]) &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; });
}

// A property name as form files write them: "Caption", "_ExtentX", "TabCaption(0)",
// "Tab(0).Control(1)".
bool IsPropertyName(std::string_view text) {
    // Each round of the loop takes one part: an optional underscore, a letter, more name
    // characters and an optional index in brackets. "Tab(0).Control(1)" takes two rounds, parted
    // at the dot. "Tab." fails because the second round finds no letter, and "Tab()" fails because
    // the brackets need at least one digit.
    if (text.empty()) return false;
    std::size_t at = 0;
    while (true) {
        if (at < text.size() && text[at] == '_') ++at;
        if (at >= text.size() || !IsLetter(text[at])) return false;
        while (at < text.size() && (IsLetter(text[at]) || IsDigit(text[at]) || text[at] == '_'))
            ++at;
        if (at < text.size() && text[at] == '(') {
            const std::size_t digits = ++at;
            while (at < text.size() && IsDigit(text[at])) ++at;
            if (at == digits || at >= text.size() || text[at] != ')') return false;
            ++at;
        }
        if (at == text.size()) return true;
        if (text[at++] != '.') return false;
    }
}

// Two digits are always written, the high half first: 26 becomes "0x1A" and 1 becomes "0x01".
std::string ByteText(unsigned char byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    return std::string("0x") + kHex[byte >> 4] + kHex[byte & 15];
}

// Three bytes are the longest form needed, since the codes DecodeText passes come from
// Windows-1252 and the largest is 0x2122. 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC. A code
// above 0xFFFF would need a fourth branch.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t code = 0;
    // 0x80 to 0xBF can only continue a sequence, and 0xC0 and 0xC1 could only start an overlong
    // one, so none of them is accepted as a lead. ASCII bytes give 0 here too; IsUtf8 handles them
    // before it calls.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07;
    } else {
        return 0;
    }
    // This check keeps the loop below from reading past the end when the text stops in the middle
    // of a sequence.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by length: the smallest code that needs that many bytes. E0 80 80 decodes to 0,
    // which is below 0x800, so it is refused as overlong. The surrogates 0xD800 to 0xDFFF and
    // codes above 0x10FFFF are no characters either.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Plain ASCII and an empty text count as UTF-8, so DecodeText copies such files unchanged.
bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
        } else if (const std::size_t length = Utf8Length(text, at); length != 0) {
            at += length;
        } else {
            return false;
        }
    }
    return true;
}

// Windows-1252's characters at 0x80 to 0x9F; 0 where the code page has none.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Lines count from 1, and a line feed at `at` itself still belongs to the line it ends. The text
// is counted from its start on each call, which is acceptable because only error messages ask for
// it.
std::size_t LineAt(std::string_view text, std::size_t at) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + at, '\n'));
}

// The file's text as UTF-8, or a fault. Forms are saved in the Windows code page; a file that is
// well-formed UTF-8 (with or without its byte-order mark) was saved by a newer editor and is
// taken as it is.
bool DecodeText(std::string_view bytes, const std::string& fileName, std::string& out,
                std::string& error) {
    const auto startsWith = [&](std::string_view mark) { return bytes.starts_with(mark); };
    // This has to come before the byte checks: the zero bytes usual in UTF-16 would otherwise be
    // reported as a binary file, and the marks themselves are valid Windows-1252 letters.
    if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF")) {
        error = fileName +
                ": the file is UTF-16 text; a form file is saved in the Windows code "
                "page (ANSI)";
        return false;
    }
    const bool utf8Mark = startsWith("\xEF\xBB\xBF");
    // The mark must go, or it would stand before VERSION and the first word would not match.
    if (utf8Mark) bytes.remove_prefix(3);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        // A carriage return only ever ends a line, before its line feed.
        if (byte == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n')) {
            error = fileName + ":" + std::to_string(LineAt(bytes, at)) +
                    ": a carriage return without a line feed; a form file's lines end in both";
            return false;
        }
        // Tab, line feed and carriage return are the only control characters let through. This
        // also rules out byte 0, so in the conversion below a code of 0 can only come from a gap
        // in the table.
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
            error = fileName + ":" + std::to_string(LineAt(bytes, at)) + ": byte " +
                    ByteText(byte) + " is no text: the file is binary, not a form file";
            return false;
        }
    }
    // UTF-8 is tried first because Windows-1252 text with accents seldom passes as UTF-8: a lone
    // E9 followed by an ASCII letter lacks its continuation bytes. The other way round, nearly
    // every UTF-8 file would be accepted as Windows-1252 and its accents garbled.
    if (IsUtf8(bytes)) {
        out.assign(bytes);
        return true;
    }
    // The mark promised UTF-8, so there is no falling back to the code page here.
    if (utf8Mark) {
        error = fileName + ": the file is marked as UTF-8 but is not well-formed UTF-8";
        return false;
    }
    out.clear();
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        // Outside 0x80 to 0x9F a Windows-1252 byte equals its Unicode code, so only that range
        // needs the table. 0x80 becomes 0x20AC, while 0xE9 stays 0xE9.
        char32_t code = byte;
        if (byte >= 0x80 && byte <= 0x9F) code = kWindows1252High[byte - 0x80];
        if (code == 0) {
            error = fileName + ":" + std::to_string(LineAt(bytes, at)) + ": byte " +
                    ByteText(byte) + " is neither UTF-8 nor a Windows-1252 character";
            return false;
        }
        AppendUtf8(out, code);
    }
    return true;
}

// ---- The file's blocks, as written ---------------------------------------------------------

struct RawProperty {
    std::string value;  // a text without its quotes, else as written up to any comment
    // Kept because the quotes are gone from the value: it tells the text "1" from the number 1,
    // and the typed readers accept only the one they expect.
    bool isText = false;
    std::size_t line = 0;
};

// A Begin ... End block (a form or a control) or a BeginProperty ... EndProperty group.
struct RawBlock {
    std::size_t line = 0;
    std::string kind;  // "VB.Frame"; for a group its name ("Font")
    std::string name;
    // Keyed by the lower-case name, so Find has to fold what it looks for.
    std::map<std::string, RawProperty, std::less<>> properties;
    // Keyed by the name as written, unlike the properties, so DescribeFont compares the keys
    // without regard to case.
    std::map<std::string, std::unique_ptr<RawBlock>, std::less<>> groups;
    // Held by pointer so that a block's address stays the same while the vector grows; ReadBlocks
    // keeps raw pointers to the open blocks.
    std::vector<std::unique_ptr<RawBlock>> children;
    bool isGroup = false;
};

// Only spaces and tabs count as blank; Reader has already taken the carriage returns off. The
// result is a view into the same text, and it is empty when everything is blank.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The first word of a line and what follows it.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view line) {
    // The line must be trimmed already, because a leading blank would give an empty first word.
    // "Begin VB.Frame fraMain" gives "Begin" and "VB.Frame fraMain"; calling it again on the
    // remainder takes off one word at a time.
    const std::size_t end = line.find_first_of(" \t");
    if (end == std::string_view::npos) return {line, {}};
    return {line.substr(0, end), Trim(line.substr(end))};
}

// Only ASCII capitals change, whatever the locale, so the bytes of a UTF-8 sequence are left
// whole.
char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// Keywords and names compare as the language compares them, without regard to case.
bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Folded(x) == Folded(y);
           });
}

// Gives the keys of the maps that ignore case. It must fold exactly as SameWord does, or a name
// could match in one place and be missed in the other.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Folded);
    return lower;
}

std::string Quoted(std::string_view text) {
    // Enough of the text to recognise it; a line of a form file can be long.
    constexpr std::size_t kShown = 60;
    return "'" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "...'" : "'");
}

// Reads one decoded text, once: Read consumes the lines from front to back and collects the names
// on the way. The lines are views and the file name is a reference, so both the text and the name
// must outlive the reader.
class Reader {
public:
    Reader(std::string_view text, const std::string& fileName) : fileName_(fileName) {
        // The <= lets an empty text still give one empty line, so lines_ is never empty.
        // "a\r\nb\r\n" is cut into "a", "b" and an empty piece after the last line feed, which is
        // dropped below.
        for (std::size_t start = 0; start <= text.size();) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines_.push_back(line);
            start = end + 1;
        }
        // The line break that ends the last line begins no line of its own.
        if (lines_.size() > 1 && text.ends_with('\n')) lines_.pop_back();
    }

    std::optional<FormDescription> Read();
    const std::string& Error() const { return error_; }

private:
    // Returns false so that a caller can report and leave in one statement. Only the first message
    // is kept, since that is the fault closest to the cause. The line passed in counts from 1.
    bool Fail(std::size_t line, const std::string& what) {
        if (error_.empty()) error_ = fileName_ + ":" + std::to_string(line) + ": " + what;
        return false;
    }
    // Steps of reading, in the order the file holds them.
    bool ReadHeader(std::size_t& at, FormDescription& form);
    bool ReadBlocks(std::size_t& at, RawBlock& root);
    bool ReadProperty(std::size_t line, std::string_view text, RawBlock& block);
    bool ReadAttributesAndCode(std::size_t at, FormDescription& form);
    // Turning the blocks into the description.
    struct Scale {
        // Twips per unit across and down, and the coordinates of the container's upper left
        // corner. The defaults describe a container that measures in twips from 0.
        double x = 1, y = 1, left = 0, top = 0;
    };
    bool DescribeForm(const RawBlock& block, FormDescription& form, Scale& scale);
    bool DescribeControls(const RawBlock& parent, const Scale& scale,
                          std::vector<ControlDescription>& out);
    bool ScaleOf(const RawBlock& block, double innerWidth, double innerHeight, Scale& scale);
    bool DescribeFont(const RawBlock& block, std::optional<FontDescription>& out);
    bool CheckNames(const ControlDescription& control);

    // Typed values of a block's properties; false on a fault, `out` left empty when absent.
    bool Number(const RawBlock& block, std::string_view name, double least, double most,
                std::optional<double>& out);
    template <class Int>
    bool Integer(const RawBlock& block, std::string_view name, Int least, Int most,
                 std::optional<Int>& out);
    bool Boolean(const RawBlock& block, std::string_view name, std::optional<bool>& out);
    bool Text(const RawBlock& block, std::string_view name, std::optional<std::string>& out);
    // A place or size in twips, from the container's units.
    bool Twips(const RawBlock& block, std::string_view name, double factor, double offset,
               bool sizeOnly, std::optional<double>& out);

    // A reference, not a copy; the caller's string must live as long as the reader.
    const std::string& fileName_;
    std::vector<std::string_view> lines_;
    std::string error_;
    // The first control, or the form, that took a name; later controls with the same name are
    // compared with it.
    struct Named {
        std::size_t line;
        std::string kindName;
        bool array;
    };
    // Every name on the form, case-folded as the language compares them, and the array members.
    std::map<std::string, Named, std::less<>> names_;
    // The line of each array member, keyed by folded name and index, for finding an index given
    // twice.
    std::map<std::pair<std::string, std::int16_t>, std::size_t> members_;
};

std::optional<FormDescription> Reader::Read() {
    FormDescription form;
    std::size_t at = 0;
    RawBlock root;
    // The root is no block of the file; it only holds the form's block as its single child.
    // ReadBlocks succeeds only after that block has been closed, so children.front() below always
    // exists.
    if (!ReadHeader(at, form) || !ReadBlocks(at, root)) return std::nullopt;
    // The order matters: DescribeForm sets the scale and registers the form's name, both of which
    // DescribeControls uses, and ReadAttributesAndCode compares VB_Name with the form's name.
    Scale scale;
    if (!DescribeForm(*root.children.front(), form, scale) ||
        !DescribeControls(*root.children.front(), scale, form.controls) ||
        !ReadAttributesAndCode(at, form))
        return std::nullopt;
    return form;
}

// 1. The version line, then the custom-control libraries, up to the form's Begin.
bool Reader::ReadHeader(std::size_t& at, FormDescription& form) {
    while (at < lines_.size() && Trim(lines_[at]).empty()) ++at;
    if (at == lines_.size()) return Fail(at == 0 ? 1 : at, "the file is empty, not a form file");
    const auto [word, version] = FirstWord(Trim(lines_[at]));
    if (!SameWord(word, "VERSION"))
        return Fail(at + 1, "not a form file: it begins with " + Quoted(Trim(lines_[at])) +
                                ", not VERSION 5.00");
    const auto [number, more] = FirstWord(version);
    double value = 0;
    // The whole word must be used up by the number: "5.00" passes, while "5.00x" stops early and
    // fails. No particular version is demanded.
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || parsed.ec != std::errc() || parsed.ptr != number.data() + number.size())
        return Fail(at + 1, "VERSION needs a number such as 5.00, not " + Quoted(version));
    // "VERSION 1.0 CLASS", the start of a class module, leaves "CLASS" here and is refused.
    if (!more.empty())
        return Fail(at + 1, "not a form file: VERSION " + std::string(number) + " " +
                                std::string(more) + " begins another kind of module");
    for (++at; at < lines_.size(); ++at) {
        const std::string_view line = Trim(lines_[at]);
        if (line.empty()) continue;
        const auto [first, rest] = FirstWord(line);
        // The position stays on the Begin line, because ReadBlocks has to read that line itself.
        if (SameWord(first, "Begin")) return true;
        if (!SameWord(first, "Object"))
            return Fail(at + 1, "expected an Object line or Begin VB.Form, not " + Quoted(line));
        const std::size_t equals = rest.find('=');
        // The remainder is already trimmed, so the equals sign must be its first character.
        // Anything else, a missing sign included, leaves the library empty and ends in the fault
        // below.
        const std::string_view library = equals == 0 ? Trim(rest.substr(1)) : std::string_view();
        if (library.empty())
            return Fail(at + 1,
                        "an Object line names its library: Object = \"{...}#2.0#0\"; "
                        "\"LIBRARY.OCX\"");
        form.objects.emplace_back(library);
    }
    return Fail(at, "the file ends before its Begin VB.Form");
}

// 2. The form's block and every block inside it, with their properties as written.
bool Reader::ReadBlocks(std::size_t& at, RawBlock& root) {
    // The blocks begun and not yet ended, innermost last, with the root at the bottom. Size 1
    // therefore means outside the form, and size 2 means directly in the form's block.
    std::vector<RawBlock*> open = {&root};
    for (; at < lines_.size(); ++at) {
        const std::size_t line = at + 1;
        const std::string_view text = Trim(lines_[at]);
        if (text.empty()) continue;
        RawBlock& block = *open.back();
        const auto [word, rest] = FirstWord(text);
        if (SameWord(word, "Begin")) {
            const auto [kind, more] = FirstWord(rest);
            const auto [name, extra] = FirstWord(more);
            // Splitting at the first dot and checking both halves as names lets exactly one dot
            // through, since a name holds none.
            const std::size_t dot = kind.find('.');
            if (dot == std::string_view::npos || !IsIdentifier(kind.substr(0, dot)) ||
                !IsIdentifier(kind.substr(dot + 1)))
                return Fail(line, "Begin needs a control kind such as VB.CommandButton, not " +
                                      Quoted(kind));
            if (!IsIdentifier(name))
                return Fail(line, Quoted(name) +
                                      " is not a name: a letter, then letters, digits or _, "
                                      "at most 40");
            if (!extra.empty())
                return Fail(line, "unexpected " + Quoted(extra) + " after the name");
            if (block.isGroup)
                return Fail(line, "Begin inside BeginProperty " + block.kind + " (line " +
                                      std::to_string(block.line) + ")");
            // The root and the form take two places, so the deepest control accepted is
            // kMaxFormNesting levels below the form. DescribeControls recurses once per level, so
            // this also bounds its depth.
            if (open.size() > kMaxFormNesting + 1)
                return Fail(line, "controls nested deeper than " + std::to_string(kMaxFormNesting) +
                                      " levels");
            // Only the outermost block must be a form; what stands inside it may be of any
            // library's kind.
            if (open.size() == 1) {
                if (!SameWord(kind, "VB.Form") && !SameWord(kind, "VB.MDIForm"))
                    return Fail(line, "not a form file: it describes a " + std::string(kind));
            }
            auto child = std::make_unique<RawBlock>();
            child->line = line;
            child->kind = kind;
            child->name = name;
            // The raw pointer is taken before the block moves into its parent. It stays valid
            // afterwards, because the parent holds the block by unique_ptr.
            open.push_back(child.get());
            block.children.push_back(std::move(child));
        } else if (SameWord(word, "BeginProperty")) {
            const auto [name, guid] = FirstWord(rest);
            if (!IsPropertyName(name) || (!guid.empty() && guid.front() != '{'))
                return Fail(line, "BeginProperty needs a property name, not " + Quoted(rest));
            if (open.size() == 1) return Fail(line, "BeginProperty outside the form's block");
            // Groups have a looser limit than controls, because they can nest inside the deepest
            // control. Without one, a file could open groups without end.
            if (open.size() > 2 * kMaxFormNesting)
                return Fail(line, "property groups nested too deep");
            auto group = std::make_unique<RawBlock>();
            group->line = line;
            group->kind = name;
            group->isGroup = true;
            // Taken before the move in the next line, which leaves `group` empty.
            RawBlock* opened = group.get();
            if (const auto [found, added] = block.groups.emplace(name, std::move(group)); !added)
                return Fail(line, "property " + std::string(name) +
                                      " is given twice (first on line " +
                                      std::to_string(found->second->line) + ")");
            open.push_back(opened);
        } else if (SameWord(text, "End") || SameWord(text, "EndProperty")) {
            // The whole line was compared, not its first word, so a line such as "End Sub" does
            // not close a block.
            const bool endProperty = SameWord(text, "EndProperty");
            if (open.size() == 1) return Fail(line, std::string(text) + " without a Begin");
            // The two endings are not interchangeable: End in an open BeginProperty Font is
            // reported together with the line where the group began.
            if (block.isGroup != endProperty)
                return Fail(line, std::string(text) + " closes " +
                                      (block.isGroup ? "BeginProperty " + block.kind
                                                     : "Begin " + block.kind + " " + block.name) +
                                      " (line " + std::to_string(block.line) + ")");
            open.pop_back();
            // The form's own End was reached. The position moves past it, so the attributes are
            // read from the next line; a second form block is not looked for.
            if (open.size() == 1) {
                ++at;
                return true;
            }
        } else if (open.size() == 1) {
            return Fail(line, "expected Begin VB.Form, not " + Quoted(text));
        } else if (!ReadProperty(line, text, block)) {
            return false;
        }
    }
    // The innermost open block is the one to name, since its ending is the first that is missing.
    const RawBlock& unclosed = *open.back();
    if (open.size() == 1) return Fail(lines_.size(), "the file ends before its Begin VB.Form");
    return Fail(lines_.size(),
                "the file ends inside " +
                    (unclosed.isGroup ? "BeginProperty " + unclosed.kind
                                      : "Begin " + unclosed.kind + " " + unclosed.name) +
                    " (line " + std::to_string(unclosed.line) + "): it is truncated or an " +
                    (unclosed.isGroup ? "EndProperty" : "End") + " is missing");
}

bool Reader::ReadProperty(std::size_t line, std::string_view text, RawBlock& block) {
    // The first equals sign parts name and value, so a text may hold further ones: Caption = "a=b"
    // keeps "a=b".
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return Fail(line, "expected a property (Name = value), Begin or End, not " + Quoted(text));
    const std::string_view name = Trim(text.substr(0, equals));
    std::string_view value = Trim(text.substr(equals + 1));
    if (!IsPropertyName(name)) return Fail(line, Quoted(name) + " is not a property name");
    RawProperty property;
    property.line = line;
    // Some texts are written with a dollar sign before the quote; it is dropped and the rest is
    // read as an ordinary text.
    if (value.starts_with("$\"")) value.remove_prefix(1);
    if (value.starts_with('"')) {
        // A text; "" stands for one quote. A binary value stored beside the form is a text
        // followed by its offset ("frmOrders.frx":0000).
        std::size_t at = 1;
        for (;; ++at) {
            if (at >= value.size())
                return Fail(line, "the text of " + std::string(name) + " has no closing quote");
            if (value[at] != '"') {
                property.value += value[at];
            } else if (at + 1 < value.size() && value[at + 1] == '"') {
                // The second quote of the pair is skipped, so it is not taken for the closing one.
                // In "say ""hi""" the result is say "hi", and the third of the last three quotes
                // ends the text.
                property.value += '"';
                ++at;
            } else {
                break;
            }
        }
        // An empty text is a value as well; only the unquoted form below is refused when nothing
        // is left.
        property.isText = true;
        std::string_view after = value.substr(at + 1);
        // The offset after the colon is passed over, letters included because it is hexadecimal.
        // Only the file name before it is kept as the text.
        if (after.starts_with(':')) {
            after.remove_prefix(1);
            while (!after.empty() && (IsDigit(after.front()) || IsLetter(after.front())))
                after.remove_prefix(1);
        }
        after = Trim(after);
        // After the text only a comment may follow, which begins with an apostrophe.
        if (!after.empty() && after.front() != '\'')
            return Fail(line,
                        "unexpected " + Quoted(after) + " after the text of " + std::string(name));
    } else {
        // The value ends at the first apostrophe, so "-1  'True" gives "-1". Without an apostrophe
        // find gives npos and the whole value is taken.
        property.value = Trim(value.substr(0, value.find('\'')));
        if (property.value.empty())
            return Fail(line, "property " + std::string(name) + " has no value");
    }
    // Names are compared as the language compares them, without regard to case.
    const auto [found, added] = block.properties.emplace(Lower(name), std::move(property));
    // emplace leaves the first value in place, so its line can be named in the message.
    if (!added)
        return Fail(line, "property " + std::string(name) + " is given twice (first on line " +
                              std::to_string(found->second.line) + ")");
    return true;
}

// 3. The attributes, then the code: any statement other than an Option line or a comment makes
// the form one that has code already.
bool Reader::ReadAttributesAndCode(std::size_t at, FormDescription& form) {
    for (; at < lines_.size(); ++at) {
        const std::string_view text = Trim(lines_[at]);
        if (text.empty()) continue;
        const auto [word, rest] = FirstWord(text);
        // The position stays on the first line that is no attribute, and the loop below looks at
        // that line first.
        if (!SameWord(word, "Attribute")) break;
        const std::size_t equals = rest.find('=');
        // Without an equals sign this takes the whole remainder, which is harmless because the
        // next test refuses the line.
        const std::string_view name = Trim(rest.substr(0, equals));
        if (equals == std::string_view::npos || !IsPropertyName(name))
            return Fail(at + 1,
                        "an Attribute line is Attribute VB_Name = \"...\", not " + Quoted(text));
        if (SameWord(name, "VB_Name")) {
            std::string_view value = Trim(rest.substr(equals + 1));
            // At least two characters are needed, so that a lone quote is not taken for both the
            // opening and the closing one.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            if (!SameWord(value, form.name))
                return Fail(at + 1, "Attribute VB_Name " + Quoted(value) +
                                        " is not the form's name " + Quoted(form.name));
        }
    }
    // Stops at the first statement found. "Option Explicit" and comment lines alone leave hasCode
    // false; a following "Private Sub" line sets it.
    for (; at < lines_.size() && !form.hasCode; ++at) {
        const std::string_view text = Trim(lines_[at]);
        const auto [word, rest] = FirstWord(text);
        form.hasCode = !text.empty() && text.front() != '\'' && !SameWord(word, "Rem") &&
                       !SameWord(word, "Option");
    }
    return true;
}

// ---- Typed values --------------------------------------------------------------------------

// A number as form files write it: decimal with an optional type suffix, or &H hexadecimal.
std::optional<double> NumberOf(std::string_view text) {
    // Only a prefix with at least one character behind it is taken as hexadecimal.
    if (text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
        text.remove_prefix(2);
        if (text.ends_with('&')) text.remove_suffix(1);
        std::uint32_t bits = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
        // Eight digits fill the 32 bits, so longer texts are refused even when they begin with
        // zeros. Left-over characters that are no hexadecimal digits fail as well.
        if (text.empty() || text.size() > 8 || parsed.ec != std::errc() ||
            parsed.ptr != text.data() + text.size())
            return std::nullopt;
        // The bits are read as a signed 32-bit value: &HFFFFFFFF& gives -1.
        return static_cast<double>(static_cast<std::int32_t>(bits));
    }
    if (!text.empty() && (text.back() == '&' || text.back() == '!' || text.back() == '#' ||
                          text.back() == '%' || text.back() == '@'))
        text.remove_suffix(1);
    double value = 0;
    // from_chars ignores the locale, so the decimal separator is a point on any system. It also
    // accepts words such as "inf" and "nan", which the isfinite test below turns away.
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string NumberText(double value) {
    char buffer[32];
    // Gives the shortest text that reads back as the same number, at most 24 characters for a
    // double, so the buffer always suffices.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

// The pointer is into the block's own map and holds as long as the block is unchanged, which is
// the case once ReadBlocks has finished.
const RawProperty* Find(const RawBlock& block, std::string_view name) {
    const auto found = block.properties.find(Lower(name));
    return found == block.properties.end() ? nullptr : &found->second;
}

bool Reader::Number(const RawBlock& block, std::string_view name, double least, double most,
                    std::optional<double>& out) {
    const RawProperty* property = Find(block, name);
    // An absent property is no fault: `out` stays empty and the caller chooses the default. The
    // other typed readers follow the same rule.
    if (property == nullptr) return true;
    // A number in quotes is refused, even where its characters would parse.
    const std::optional<double> value = property->isText ? std::nullopt : NumberOf(property->value);
    if (!value)
        return Fail(property->line,
                    std::string(name) + " must be a number, not " + Quoted(property->value));
    // Both bounds are allowed values. The message quotes the value as written, not the parsed one.
    if (*value < least || *value > most)
        return Fail(property->line, std::string(name) + " " + property->value +
                                        " is out of range (" + NumberText(least) + " to " +
                                        NumberText(most) + ")");
    out = value;
    return true;
}

template <class Int>
bool Reader::Integer(const RawBlock& block, std::string_view name, Int least, Int most,
                     std::optional<Int>& out) {
    std::optional<double> value;
    // The range is checked before the cast below, so the value is known to fit Int. For a
    // BorderStyle from 0 to 5, "7" fails here and "2.5" fails at the floor test.
    if (!Number(block, name, least, most, value)) return false;
    if (!value) return true;
    if (*value != std::floor(*value))
        return Fail(Find(block, name)->line, std::string(name) + " must be a whole number, not " +
                                                 Quoted(Find(block, name)->value));
    out = static_cast<Int>(*value);
    return true;
}

bool Reader::Boolean(const RawBlock& block, std::string_view name, std::optional<bool>& out) {
    const RawProperty* property = Find(block, name);
    if (property == nullptr) return true;
    // Quoted words are refused, so "True" in quotes is a fault. A plain 1 counts as true beside -1
    // and the word; other numbers are faults rather than true.
    if (!property->isText &&
        (SameWord(property->value, "True") || property->value == "-1" || property->value == "1")) {
        out = true;
    } else if (!property->isText &&
               (SameWord(property->value, "False") || property->value == "0")) {
        out = false;
    } else {
        return Fail(property->line, std::string(name) + " must be -1 (True) or 0 (False), not " +
                                        Quoted(property->value));
    }
    return true;
}

bool Reader::Text(const RawBlock& block, std::string_view name, std::optional<std::string>& out) {
    const RawProperty* property = Find(block, name);
    if (property == nullptr) return true;
    // Unquoted values are not turned into texts: Caption = 5 is a fault.
    if (!property->isText)
        return Fail(property->line, std::string(name) + " must be a text in quotes, not " +
                                        Quoted(property->value));
    out = property->value;
    return true;
}

// Places and sizes fit the class's 32-bit twips.
constexpr double kLeastTwips = std::numeric_limits<std::int32_t>::min();
constexpr double kMostTwips = std::numeric_limits<std::int32_t>::max();

bool Reader::Twips(const RawBlock& block, std::string_view name, double factor, double offset,
                   bool sizeOnly, std::optional<double>& out) {
    std::optional<double> value;
    // The number is read without a limit of its own, because the range that matters is that of the
    // twips, known only after the conversion.
    if (!Number(block, name, -std::numeric_limits<double>::max(),
                std::numeric_limits<double>::max(), value))
        return false;
    if (!value) return true;
    // The offset is in the container's units, so it is taken off before scaling. With 30 twips per
    // unit and an origin at 5, a Left of 15 becomes (15 - 5) * 30 = 300.
    const double twips = (*value - offset) * factor;
    // Written as a negated range so that a NaN fails too, since each comparison with it is false.
    // Sizes start at 0, while places may be negative.
    if (!(twips >= (sizeOnly ? 0 : kLeastTwips) && twips <= kMostTwips))
        return Fail(Find(block, name)->line, std::string(name) + " " + Find(block, name)->value +
                                                 " is out of range (" +
                                                 (sizeOnly ? "0" : NumberText(kLeastTwips)) +
                                                 " to " + NumberText(kMostTwips) + " twips)");
    out = twips;
    return true;
}

// ---- The description -----------------------------------------------------------------------

// Twips per unit of each ScaleMode (1 twips, 2 points, 3 pixels, 4 characters, 5 inches,
// 6 millimetres, 7 centimetres); 0, a scale of the developer's own, is worked out from the
// container's size.
struct ScaleUnit {
    double x, y;
};
// Indexed by ScaleMode, so the entries must keep this order and cover 0 to 7, the range ScaleOf
// lets through. Entry 0 is what remains when the container's size is not known.
constexpr ScaleUnit kScaleUnits[] = {
    {1, 1},
    {1, 1},
    {20, 20},
    {metrics::kTwipsPerPixel, metrics::kTwipsPerPixel},
    {120, 240},
    {metrics::kTwipsPerInch, metrics::kTwipsPerInch},
    {metrics::kTwipsPerInch / 25.4, metrics::kTwipsPerInch / 25.4},
    {metrics::kTwipsPerInch / 2.54, metrics::kTwipsPerInch / 2.54},
};

bool Reader::ScaleOf(const RawBlock& block, double innerWidth, double innerHeight, Scale& scale) {
    std::optional<std::int16_t> mode;
    if (!Integer<std::int16_t>(block, "ScaleMode", 0, 7, mode)) return false;
    // A file without ScaleMode measures in twips.
    const ScaleUnit unit = kScaleUnits[mode.value_or(1)];
    scale = {unit.x, unit.y, 0, 0};
    // The fixed units are complete here; ScaleWidth, ScaleHeight, ScaleLeft and ScaleTop are read
    // for mode 0 only.
    if (mode.value_or(1) != 0) return true;
    std::optional<double> width, height, left, top;
    constexpr double kMost = std::numeric_limits<float>::max();
    if (!Number(block, "ScaleWidth", -kMost, kMost, width) ||
        !Number(block, "ScaleHeight", -kMost, kMost, height) ||
        !Number(block, "ScaleLeft", -kMost, kMost, left) ||
        !Number(block, "ScaleTop", -kMost, kMost, top))
        return false;
    // A width or height of 0 would be a divisor below. The line reported is that of whichever
    // property is 0, the width first.
    if ((width && *width == 0) || (height && *height == 0))
        return Fail(Find(block, width && *width == 0 ? "ScaleWidth" : "ScaleHeight")->line,
                    "a scale of the developer's own cannot be 0 units wide or high");
    // A container 3000 twips wide inside with ScaleWidth 100 gives 30 twips per unit. If the file
    // gives no ScaleWidth, or the inner size is not above 0, the factor stays 1.
    if (width && innerWidth > 0) scale.x = innerWidth / *width;
    if (height && innerHeight > 0) scale.y = innerHeight / *height;
    scale.left = left.value_or(0);
    scale.top = top.value_or(0);
    return true;
}

bool Reader::DescribeForm(const RawBlock& block, FormDescription& form, Scale& scale) {
    form.name = block.name;
    form.mdiForm = SameWord(block.kind, "VB.MDIForm");
    // Registered before any control is described, so a control that bears the form's own name is
    // refused by CheckNames.
    names_.emplace(Lower(form.name), Named{block.line, block.kind, false});
    std::optional<bool> mdiChild;
    if (!Text(block, "Caption", form.caption) || !Boolean(block, "MDIChild", mdiChild) ||
        !Integer<std::int16_t>(block, "BorderStyle", 0, 5, form.borderStyle) ||
        !Twips(block, "ClientWidth", 1, 0, true, form.clientWidth) ||
        !Twips(block, "ClientHeight", 1, 0, true, form.clientHeight) ||
        !Twips(block, "Width", 1, 0, true, form.width) ||
        !Twips(block, "Height", 1, 0, true, form.height) || !DescribeFont(block, form.font))
        return false;
    // The form's own sizes above are taken as twips with factor 1; its ScaleMode applies to the
    // controls it contains.
    form.mdiChild = mdiChild.value_or(false);
    return ScaleOf(block, form.clientWidth.value_or(0), form.clientHeight.value_or(0), scale);
}

bool Reader::DescribeFont(const RawBlock& block, std::optional<FontDescription>& out) {
    const auto found =
        std::find_if(block.groups.begin(), block.groups.end(),
                     [](const auto& group) { return SameWord(group.first, "Font"); });
    // Without a Font group `out` stays empty, while an empty group gives a FontDescription with
    // nothing set.
    if (found == block.groups.end()) return true;
    const RawBlock& font = *found->second;
    static constexpr std::string_view kKnown[] = {"name",   "size",      "charset",      "weight",
                                                  "italic", "underline", "strikethrough"};
    // The property keys are lower-case already, so the list of known names must be too. An unknown
    // name is a fault instead of being passed over.
    for (const auto& [name, property] : font.properties)
        if (std::find(std::begin(kKnown), std::end(kKnown), name) == std::end(kKnown))
            return Fail(property.line, "a font has no property " + Quoted(name) +
                                           " (Name, Size, Charset, Weight, Italic, Underline, "
                                           "Strikethrough)");
    if (!font.groups.empty() || !font.children.empty())
        return Fail(font.groups.begin()->second->line, "a font holds no BeginProperty");
    // The typed readers fill this object in place, and each property the file leaves out stays
    // empty in it.
    FontDescription& description = out.emplace();
    // The largest font size the host language allows.
    constexpr double kMostPoints = 2160;
    return Text(font, "Name", description.name) &&
           Number(font, "Size", 0.01, kMostPoints, description.size) &&
           Integer<std::int16_t>(font, "Weight", 0, 1000, description.weight) &&
           Integer<std::int16_t>(font, "Charset", 0, 255, description.charset) &&
           Boolean(font, "Italic", description.italic) &&
           Boolean(font, "Underline", description.underline) &&
           Boolean(font, "Strikethrough", description.strikethrough);
}

// Called once for each control in the order of the file, menus included. Names are unique over the
// whole form, not per container, so two frames cannot each hold a control of the same name.
bool Reader::CheckNames(const ControlDescription& control) {
    const std::string key = Lower(control.name);
    // emplace either claims the name or finds its first holder. lblMark(0) claims "lblmark",
    // lblMark(1) finds an array and is added to members_, and a second lblMark(0) fails at the
    // end.
    const auto [found, added] =
        names_.emplace(key, Named{control.line, control.kindName, control.index.has_value()});
    const Named& first = found->second;
    const std::string firstLine = " (line " + std::to_string(first.line) + ")";
    if (added) {
        if (control.index) members_.emplace(std::make_pair(key, *control.index), control.line);
        return true;
    }
    // Sharing a name is allowed only when both controls carry an index.
    if (!control.index || !first.array)
        return Fail(control.line, "the name " + Quoted(control.name) + " is taken" + firstLine +
                                      (control.index || first.array
                                           ? ": a control array and a single control cannot "
                                             "share it"
                                           : ""));
    // All members of an array must be of one kind, compared without regard to case.
    if (!SameWord(first.kindName, control.kindName))
        return Fail(control.line, "member " + std::to_string(*control.index) + " of the array " +
                                      Quoted(control.name) + " is a " + control.kindName +
                                      ", its first member" + firstLine + " a " + first.kindName);
    const auto [member, fresh] =
        members_.emplace(std::make_pair(key, *control.index), control.line);
    if (!fresh)
        return Fail(control.line,
                    Quoted(control.name + "(" + std::to_string(*control.index) + ")") +
                        " is given twice (first on line " + std::to_string(member->second) + ")");
    return true;
}

bool Reader::DescribeControls(const RawBlock& parent, const Scale& scale,
                              std::vector<ControlDescription>& out) {
    for (const auto& child : parent.children) {
        const RawBlock& block = *child;
        // The reference stays valid through the recursion, which appends to control.controls and
        // not to `out`.
        ControlDescription& control = out.emplace_back();
        control.line = block.line;
        control.kindName = block.kind;
        control.name = block.name;
        const std::string type = TypeNameOfKind(block.kind);
        const bool line = SameWord(type, "Line");
        // Chooses the axis's factor and origin. A size is a distance, so it gets the factor but no
        // offset. These are the units of the parent; the control's own scale applies only to what
        // it contains.
        const auto place = [&](std::string_view name, bool vertical, bool size,
                               std::optional<double>& value) {
            return Twips(block, name, vertical ? scale.y : scale.x,
                         size ? 0 : (vertical ? scale.top : scale.left), size, value);
        };
        // The index has to be read before CheckNames, which uses it to tell an array member from a
        // single control.
        if (!Integer<std::int16_t>(block, "Index", 0, std::numeric_limits<std::int16_t>::max(),
                                   control.index) ||
            !CheckNames(control) || !Text(block, "Caption", control.caption) ||
            !Text(block, "Text", control.text) || !Boolean(block, "Visible", control.visible) ||
            !DescribeFont(block, control.font))
            return false;
        // A line has two end points in place of a corner and a size; for each sort the other four
        // fields stay empty.
        const bool placed =
            line ? place("X1", false, false, control.x1) && place("Y1", true, false, control.y1) &&
                       place("X2", false, false, control.x2) && place("Y2", true, false, control.y2)
                 : place("Left", false, false, control.left) &&
                       place("Top", true, false, control.top) &&
                       place("Width", false, true, control.width) &&
                       place("Height", true, true, control.height);
        if (!placed) return false;
        // A picture box has a scale of its own; frames and tabs place their contents in twips.
        Scale inner;
        if (SameWord(type, "PictureBox")) {
            std::optional<std::int16_t> border;
            if (!Integer<std::int16_t>(block, "BorderStyle", 0, 1, border)) return false;
            // The border is drawn unless BorderStyle is 0, and it takes space on both sides. The
            // units of a scale of its own are therefore divided over the width without the two
            // edges.
            const double frame = border.value_or(1) == 0 ? 0 : 2 * metrics::kPictureBorder;
            // When the file gives no width or height the difference is not above 0, and ScaleOf
            // then keeps its factor of 1.
            if (!ScaleOf(block, control.width.value_or(0) - frame,
                         control.height.value_or(0) - frame, inner))
                return false;
        }
        if (!DescribeControls(block, inner, control.controls)) return false;
    }
    return true;
}

std::string TooLarge(const std::string& fileName, std::uintmax_t size) {
    return fileName + ": the file is " + std::to_string(size) + " bytes; a form file is at most " +
           std::to_string(kMaxFormFileBytes) + " bytes";
}

}  // namespace

std::optional<FormDescription> ParseFormFile(std::string_view text, const std::string& fileName,
                                             std::string& error) {
    // Checked here as well as in ReadFormFile, because this function can be called with any text
    // and a file may have grown after its size was asked.
    if (text.size() > kMaxFormFileBytes) {
        error = TooLarge(fileName, text.size());
        return std::nullopt;
    }
    std::string decoded;
    if (!DecodeText(text, fileName, decoded, error)) return std::nullopt;
    // The reader keeps views into `decoded`, so that string has to live until Read has returned.
    // The description holds strings of its own and can outlast both.
    Reader reader(decoded, fileName);
    std::optional<FormDescription> form = reader.Read();
    if (!form) error = reader.Error();
    return form;
}

std::optional<FormDescription> ReadFormFile(const std::filesystem::path& path,
                                            const std::string& fileName, std::string& error) {
    std::error_code failed;
    const auto status = std::filesystem::status(path, failed);
    // status follows links, so a link to a regular file is accepted. Directories and devices are
    // refused before anything is opened.
    if (failed || !std::filesystem::is_regular_file(status)) {
        error = fileName + ": cannot be read: " +
                (failed                                  ? failed.message()
                 : std::filesystem::is_directory(status) ? "it is a directory"
                                                         : "it is not a regular file");
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    // A failed size query is no reason to give up: the buffer below is then one byte longer than
    // the limit, and ParseFormFile judges what was read.
    if (!failed && size > kMaxFormFileBytes) {
        error = TooLarge(fileName, size);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    // Never more than the largest file read, even when the file grows while it is read.
    std::string text(failed ? kMaxFormFileBytes + 1 : static_cast<std::size_t>(size) + 1, '\0');
    // The buffer has one byte more than the size found. A file exactly at the limit that grows
    // meanwhile thus gives kMaxFormFileBytes + 1 bytes, which ParseFormFile refuses.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reaching the end before the buffer is full is the normal case and sets eof and fail, so
    // fail() would be the wrong test. bad() reports a real read error, and gcount() below gives
    // the bytes received.
    if (!in.is_open() || in.bad()) {
        error = fileName + ": cannot be read";
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ParseFormFile(text, fileName, error);
}

}  // namespace belvo
