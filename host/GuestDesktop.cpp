/*
 * Settings live in a map keyed by application, section and key together, so the same key in two
 * sections names two entries.
 */
#include "host/GuestDesktop.h"

namespace belvo {

std::string GuestDesktop::GetSetting(const std::string& app, const std::string& section,
                                     const std::string& key, const std::string& fallback) {
    auto found = settings_.find({app, section, key});
    // The fallback is returned, not stored.
    return found == settings_.end() ? fallback : found->second;
}

Status GuestDesktop::SaveSetting(const std::string& app, const std::string& section,
                                 const std::string& key, const std::string& value) {
    settings_[{app, section, key}] = value;
    return {};
}

}  // namespace belvo
