// The logged-in Facebook user, and the address of a user's picture on the Graph API.
#pragma once

#include <cstdint>
#include <string>

namespace Dominoes {

class FacebookUser {
public:
    static constexpr std::int32_t PICTURE_SIZE = 150;

    // "https://" + the Graph API host of the build settings + "/{id}/picture?height=H&width=W"; the id is
    // escaped, so no id can reach another path or add a query key.
    static std::string getPictureUrl(const std::string& facebookId);
    static std::string getPictureUrl(const std::string& facebookId, std::int32_t width, std::int32_t height);

    void UpdateInfo(std::string newId, std::string newName);

    std::string id;
    std::string name;
};

} // namespace Dominoes
