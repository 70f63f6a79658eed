// The scene loader service interface, registered as "ISceneLoader".
#pragma once

#include "Runtime/Core/IService.h"
#include "Runtime/Core/ServiceAttribute.h"

namespace Ovra {

// Its operations arrive with the scene loader; nothing in the game implements it yet.
class ISceneLoader : public virtual IService {};

template <>
struct ServiceAttribute<ISceneLoader> {
    static constexpr std::string_view Name = "ISceneLoader";
};

} // namespace Ovra
