#include "host/Member.h"

#include <algorithm>
#include <array>

namespace belvo {
namespace {

constexpr std::array<std::string_view, kMemberCount> kNames{
#define BELVO_MEMBER_NAME(name) #name,
    BELVO_HOST_MEMBERS(BELVO_MEMBER_NAME)
#undef BELVO_MEMBER_NAME
};

// Interning is a binary search, so the table must stay in the order of the names.
static_assert(std::is_sorted(kNames.begin(), kNames.end()));

}  // namespace

std::string_view MemberName(Member member) { return kNames[static_cast<std::size_t>(member)]; }

std::optional<Member> MemberOf(std::string_view name) {
    auto found = std::lower_bound(kNames.begin(), kNames.end(), name);
    if (found == kNames.end() || *found != name) return std::nullopt;
    return static_cast<Member>(found - kNames.begin());
}

}  // namespace belvo
