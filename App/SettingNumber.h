// A build setting read as a number within bounds; one that does not read is logged by name and ignored.
#pragma once

#include "Data/BuildSettings.h"

#include <optional>
#include <string>

// None when the setting is absent, or (with a warning naming it) not a number from `low` to `high`.
std::optional<double> SettingNumber(const Dominoes::BuildSettings& settings, const std::string& name,
                                    double low, double high);
