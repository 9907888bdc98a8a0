#include "host/Member.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace belvo {
namespace {

constexpr std::array<std::string_view, kMemberCount> kNames{
#define BELVO_MEMBER_NAME(name) #name,
    BELVO_HOST_MEMBERS(BELVO_MEMBER_NAME)
#undef BELVO_MEMBER_NAME
};

// The ids keep the order of the names, so that a table by name is a table by id.
static_assert(std::is_sorted(kNames.begin(), kNames.end()));

// Interning is a hash of the name and, most often, one compare: an open-addressed table of the
// ids, built at compile time. 0 marks a free entry, so entries hold id + 1.
constexpr std::size_t kTableSize = 256;
static_assert(kMemberCount < kTableSize / 2 && kMemberCount < 255);

constexpr std::uint32_t Hash(std::string_view name) {
    std::uint32_t hash = 2166136261U;  // FNV-1a
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    return hash;
}

constexpr auto kTable = [] {
    std::array<std::uint8_t, kTableSize> table{};
    for (std::size_t id = 0; id < kMemberCount; ++id) {
        std::size_t at = Hash(kNames[id]) % kTableSize;
        while (table[at] != 0) at = (at + 1) % kTableSize;
        table[at] = static_cast<std::uint8_t>(id + 1);
    }
    return table;
}();

}  // namespace

std::string_view MemberName(Member member) { return kNames[static_cast<std::size_t>(member)]; }

std::optional<Member> MemberOf(std::string_view name) {
    for (std::size_t at = Hash(name) % kTableSize; kTable[at] != 0; at = (at + 1) % kTableSize) {
        const std::size_t id = kTable[at] - 1U;
        if (kNames[id] == name) return static_cast<Member>(id);
    }
    return std::nullopt;
}

}  // namespace belvo
