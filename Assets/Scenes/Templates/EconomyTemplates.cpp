// Every economy template, registered together.
#include "Scenes/Templates/EconomyTemplates.h"

namespace Dominoes::Scenes {

void EconomyTemplates::Register(Engine2D::Templates& templates) {
    RegisterSetup(templates);
    RegisterGifts(templates);
    RegisterCoinGifts(templates);
    RegisterLuckyDraw(templates);
}

} // namespace Dominoes::Scenes
