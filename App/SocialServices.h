// The Facebook SDK and the picture decoder of a run: the desktop SDK chosen from the settings before the
// launcher starts the agent, reports the activation and starts Adjust; all undone at exit.
#pragma once

#include "Data/BuildSettings.h"
#include "Native/NativeSide.h"

namespace SocialServices {

// Needs the main thread installed.
void Configure(const Dominoes::BuildSettings& settings, const Native::NativeSide& native);
void Stop();

} // namespace SocialServices
