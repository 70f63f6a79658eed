// The audio service interface, registered as "OvraIAudioManager".
#pragma once

#include "Runtime/Core/IService.h"
#include "Runtime/Core/ServiceAttribute.h"

namespace Ovra {

// Its operations arrive with the audio service; nothing in the game implements it yet.
class IAudioManager : public virtual IService {};

template <>
struct ServiceAttribute<IAudioManager> {
    static constexpr std::string_view Name = "OvraIAudioManager";
};

} // namespace Ovra
