#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/Value.h"

namespace belvo {
class CBelvo;
class Object;
}  // namespace belvo

namespace belvo::replay {

// The kinds a member's parameter takes: an object (a control, a form, Nothing), an Integer, a
// Single, a number in a Variant, a Boolean.
enum class ArgKind { Object, Integer, Single, Number, Boolean };

struct Param {
    std::string_view name;
    ArgKind kind;
    bool optional = false;  // optional parameters come last
};

// How a scenario uses a member: reads a property (get), assigns one (set: a Let, or a Set by
// reference for an object), or calls a method.
enum class Use { Get, Set, Call };

// An argument as the member receives it; Empty is an optional argument left out.
using Arg = std::variant<std::monostate, Object*, std::int16_t, float, double, bool>;

// One public member of CBelvo, as a scenario reaches it. For Use::Set the value assigned is the
// last parameter. `invoke` receives as many arguments as the scenario gave, each of its
// parameter's kind or, for an optional one, Empty; a property read gives its value, everything
// else Empty.
struct Member {
    std::string_view name;
    Use use;
    std::vector<Param> params;
    std::function<Value(CBelvo&, const std::vector<Arg>&)> invoke;
};

// Every public member of CBelvo, in the order of its interface slots.
const std::vector<Member>& Members();

std::string_view KindName(ArgKind kind);
std::string_view UseName(Use use);

}  // namespace belvo::replay
