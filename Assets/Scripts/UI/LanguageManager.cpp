// The language layer: device language, the switch of the lookup's language and the label list.
#include "UI/LanguageManager.h"

#include "Engine2D/Device.h"
#include "Engine2D/Translator.h"
#include "UI/MultilingualText.h"

#include <algorithm>
#include <memory>

namespace {

// Keeps the translation language and the registered labels in step. The shared state sits in one
// function-local static: the lazily made instance, the optional device-language source and the
// labels. Labels enter through addDelegate and leave through removeDelegate, and changeLanguage
// sets the translator before asking them to update.
struct LanguageState {
    std::unique_ptr<LanguageManager> instance;
    LanguageManager::DeviceLanguageSource source;
    std::vector<MultilingualText*> labels;
};

LanguageState& State() {
    static LanguageState state;
    return state;
}

} // namespace

LanguageManager::LanguageManager() = default;

LanguageManager& LanguageManager::instance() {
    auto& state = State();
    if (!state.instance) {
        state.instance.reset(new LanguageManager());
        // The instance is stored before this call, because changeLanguage calls instance() again
        // and would otherwise recurse without end.
        changeLanguage(getCurrentLanguage());
    }
    return *state.instance;
}

std::string LanguageManager::DeviceLanguage() {
    const auto& source = State().source;
    return source ? source() : Engine2D::Device::Language();
}

std::string LanguageManager::getCurrentLanguage() {
    const std::string device = DeviceLanguage();
    // Matches vi in either case, alone or before a separator: vi_VN and VI-vn give vi, while vie
    // gives en because its third character is a letter.
    const bool vietnamese = device.size() >= 2 && (device[0] == 'v' || device[0] == 'V') &&
                            (device[1] == 'i' || device[1] == 'I') &&
                            (device.size() == 2 || device[2] == '_' || device[2] == '-' || device[2] == '.');
    return vietnamese ? "vi" : "en";
}

void LanguageManager::changeLanguage(const std::string& lang) {
    // On first use this applies the device language, which lang then replaces. Without it, a later
    // first call to instance() would overwrite the language chosen here.
    instance();
    Engine2D::Translator::Shared().SetLanguage(lang);
    // A label may add or remove labels while it refreshes, so walk a copy and skip the ones that left.
    const auto snapshot = State().labels;
    for (MultilingualText* text : snapshot) {
        const auto& live = State().labels;
        if (std::find(live.begin(), live.end(), text) != live.end()) {
            text->updateText();
        }
    }
}

void LanguageManager::addDelegate(MultilingualText* text) {
    instance();
    auto& labels = State().labels;
    if (text != nullptr && std::find(labels.begin(), labels.end(), text) == labels.end()) {
        labels.push_back(text);
    }
}

void LanguageManager::removeDelegate(MultilingualText* text) {
    auto& labels = State().labels;
    labels.erase(std::remove(labels.begin(), labels.end(), text), labels.end());
}

void LanguageManager::SetDeviceLanguageSource(DeviceLanguageSource source) {
    State().source = std::move(source);
}

void LanguageManager::Reset() {
    auto& state = State();
    // The label list is left alone, so labels registered earlier are refreshed when the next
    // instance applies its language.
    state.instance.reset();
    state.source = nullptr;
}

const std::vector<MultilingualText*>& LanguageManager::listDelegate() {
    return State().labels;
}
