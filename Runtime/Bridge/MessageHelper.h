// The tags of one ad's messages: prefix, separator, ad id.
#pragma once

#include <string>

namespace Ovra::Internal {

// Builds the message names for one ad by joining the prefix, a fixed separator and the ad id. The
// public methods differ only in the separator they pass to Tag, which keeps the joining order in
// one place.
class MessageHelper {
public:
    MessageHelper(std::string prefix, std::string adId)
        : _prefix(std::move(prefix)), _adId(std::move(adId)) {}

    std::string IsLoaded() const { return Tag("_isLoaded_"); }
    std::string Load() const { return Tag("_load_"); }
    std::string OnLoaded() const { return Tag("_onLoaded_"); }
    std::string OnFailedToLoad() const { return Tag("_onFailedToLoad_"); }
    std::string Show() const { return Tag("_show_"); }
    std::string OnFailedToShow() const { return Tag("_onFailedToShow_"); }
    std::string OnClicked() const { return Tag("_onClicked_"); }
    std::string OnClosed() const { return Tag("_onClosed_"); }
    std::string SetPosition() const { return Tag("_setPosition_"); }
    std::string SetSize() const { return Tag("_setSize_"); }
    std::string SetVisible() const { return Tag("_setVisible_"); }

private:
    // With prefix "Banner" and id "7", Load gives "Banner_load_7". The separators carry their own
    // underscores, so none are added here.
    std::string Tag(const char* separator) const { return _prefix + separator + _adId; }

    std::string _prefix;
    std::string _adId;
};

} // namespace Ovra::Internal
