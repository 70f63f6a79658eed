// The Facebook SDK and the Adjust attribution of a run: the desktop SDK chosen from the settings, the
// agent started, one activation at launch and one on every return to the foreground; all undone at exit.
#pragma once

#include "Data/BuildSettings.h"
#include "Native/NativeSide.h"

namespace SocialServices {

// Needs the plugins initialised and the main thread installed.
void Start(const Dominoes::BuildSettings& settings, const Native::NativeSide& native);
void Stop();

} // namespace SocialServices
