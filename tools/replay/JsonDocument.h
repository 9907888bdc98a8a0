#pragma once

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace belvo::replay {

// Objects keep their keys in the order written: a scenario's properties are set in that order.
using Json = nlohmann::ordered_json;

// A JSON text, parsed, together with the line on which each of its values begins, so that a
// message about a value can name its line.
class JsonDocument {
public:
    // Parses `text`. On a syntax error Ok() is false and Error() says where and what.
    explicit JsonDocument(std::string_view text);

    bool Ok() const { return error_.empty(); }
    // "line 3, column 10: syntax error while parsing object - ...": the place of the last
    // character read, where the problem showed.
    const std::string& Error() const { return error_; }
    const Json& Root() const { return root_; }

    // The line of the value at a JSON pointer ("/steps/2/args/0"), or of the nearest enclosing
    // value when that one is missing: a message about a missing key names the object's line.
    std::size_t LineOf(std::string_view pointer) const;

private:
    Json root_;
    std::map<std::string, std::size_t, std::less<>> lines_;
    std::string error_;
};

// The JSON pointer of `key` inside the value at `pointer`, escaped as RFC 6901 asks.
std::string ChildPointer(const std::string& pointer, std::string_view key);
std::string ChildPointer(const std::string& pointer, std::size_t index);

}  // namespace belvo::replay
