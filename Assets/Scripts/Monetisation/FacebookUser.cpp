// Picture addresses of Facebook users.
#include "Monetisation/FacebookUser.h"

#include "Data/BuildSettings.h"

#include <cctype>
#include <fmt/format.h>

namespace Dominoes {

namespace {

// Builds the address of a user's Graph API picture and keeps a user's id and name. The static
// getPictureUrl calls need no FacebookUser object; the host comes from the build settings, or from
// this constant when there are none.
constexpr const char* DEFAULT_GRAPH_HOST = "graph.facebook.com";

std::string GraphHost() {
    const auto settings = BuildSettings::Current();
    return settings ? settings->FacebookGraphHost() : DEFAULT_GRAPH_HOST;
}

// Percent-encodes all but the unreserved characters of an address.
std::string Escaped(const std::string& text) {
    std::string escaped;
    // Read as unsigned because std::isalnum is undefined for negative char values. A '/' becomes
    // "%2F", and a character of several bytes gives one escape per byte.
    for (const unsigned char c : text) {
        if (std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

} // namespace

std::string FacebookUser::getPictureUrl(const std::string& facebookId) {
    return getPictureUrl(facebookId, PICTURE_SIZE, PICTURE_SIZE);
}

std::string FacebookUser::getPictureUrl(const std::string& facebookId, std::int32_t width,
                                        std::int32_t height) {
    return fmt::format("https://{}/{}/picture?height={}&width={}", GraphHost(), Escaped(facebookId), height,
                       width);
}

void FacebookUser::UpdateInfo(std::string newId, std::string newName) {
    id = std::move(newId);
    name = std::move(newName);
}

} // namespace Dominoes
