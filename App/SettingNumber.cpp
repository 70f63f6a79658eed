// Numeric build settings.
#include "App/SettingNumber.h"

#include "Engine2D/Log.h"

#include <cmath>
#include <cstdlib>

// Reads the setting with strtod and accepts it only when the parse ends exactly at the end of the
// text.
std::optional<double> SettingNumber(const Dominoes::BuildSettings& settings, const std::string& name,
                                    double low, double high) {
    if (!settings.Has(name)) {
        return std::nullopt;
    }
    const std::string& text = settings.Get(name);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // "12x" stops the parse early and is refused; NaN and infinities need their own test, while
    // low and high themselves pass.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value < low ||
        value > high) {
        Engine2D::Log::Warning("The " + name + " setting must be a number from " + std::to_string(low) +
                               " to " + std::to_string(high) + "; keeping the default");
        return std::nullopt;
    }
    return value;
}
