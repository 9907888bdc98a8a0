#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace belvo {

// The text of a settings file in the INI dialect that QSettings reads and writes, so that files
// of earlier runs stay readable and either program reads what the other wrote.
//
// Sections and keys are the names QSettings uses (its group and key, "" being the group that the
// file calls [General]); in the file they are written %-escaped. Each value is kept as the text
// that followed its '=', so that a value this program never changes is written back exactly as
// it was read, whatever QSettings type it held.
class IniFile {
public:
    // Reads every line that can be read and passes over the rest: damage in one line loses that
    // line only. Leading blanks and NUL bytes of a line are ignored; a section named twice is one
    // section, and a key given twice keeps its last value. Linear in the text's size.
    static IniFile Parse(std::string_view text);

    // The value of `key` in `section` as text, or nothing when the file has no such entry or
    // holds there a value that is no text (QSettings' @Invalid()).
    std::optional<std::string> Value(const std::string& section, const std::string& key) const;
    void SetValue(const std::string& section, const std::string& key, const std::string& value);

    // The whole file, sections and keys in order.
    std::string Text() const;

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;  // the raw value texts
};

}  // namespace belvo
