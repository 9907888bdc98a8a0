#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "wizard/FormDescription.h"

namespace belvo {

// The largest form file read; anything larger is refused unread.
inline constexpr std::size_t kMaxFormFileBytes = 16U << 20;
// Controls nested deeper than this are refused.
inline constexpr std::size_t kMaxFormNesting = 64;

// Reads the text of a Visual Basic form file. On a fault gives nothing and sets `error` to one
// line "fileName:line: what is wrong" (no line where the whole file is at fault). The text may be
// Windows-1252 or UTF-8; UTF-16, binary data, unbalanced blocks, duplicate properties, malformed
// names and values out of range are faults. Properties the description does not hold are passed
// over, except in a Font block, whose properties are a closed set.
std::optional<FormDescription> ParseFormFile(std::string_view text, const std::string& fileName,
                                             std::string& error);

// Reads the regular file at `path` (nothing else is opened, and nothing larger than
// kMaxFormFileBytes), then as ParseFormFile with `fileName` in the messages.
std::optional<FormDescription> ReadFormFile(const std::filesystem::path& path,
                                            const std::string& fileName, std::string& error);

}  // namespace belvo
