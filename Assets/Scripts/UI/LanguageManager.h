// Applies the player's language to the translation lookup and refreshes every live translatable label.
#pragma once

#include <functional>
#include <string>
#include <vector>

class MultilingualText;

class LanguageManager {
public:
    // The device's language as a locale name ("vi_VN.UTF-8", "en_US", "C").
    using DeviceLanguageSource = std::function<std::string()>;

    // The one instance; creating it applies the device's language.
    static LanguageManager& instance();

    // "vi" when the device speaks Vietnamese, "en" otherwise.
    static std::string getCurrentLanguage();
    static void changeLanguage(const std::string& lang);
    static void addDelegate(MultilingualText* text);
    static void removeDelegate(MultilingualText* text);

    // Where the device language comes from; by default the locale variables of the environment.
    static void SetDeviceLanguageSource(DeviceLanguageSource source);
    // Forgets the applied language and the source, so the next use applies the device language afresh.
    static void Reset();

    // The live translatable labels, in the order they were created.
    static const std::vector<MultilingualText*>& listDelegate();

private:
    LanguageManager();
    static std::string DeviceLanguage();
};
