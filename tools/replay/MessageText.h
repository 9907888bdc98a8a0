#pragma once

#include <string>
#include <string_view>

// Names from a scenario file as its messages print them: a fault is one line on stderr, whatever
// the file holds.
namespace belvo::replay {

// `text` with a backslash, line break, tab and every other control character written as an
// escape (\\, \n, \r, \t, \x1b), so that it stays on one line and reads back unambiguously.
std::string Escaped(std::string_view text);

// Escaped and in single quotes: 'txtName'.
std::string Quoted(std::string_view text);

}  // namespace belvo::replay
