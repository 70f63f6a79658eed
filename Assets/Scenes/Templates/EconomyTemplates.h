// Registers the templates of the chip economy's dialogs: stakes and setup, gifts and video chips, the
// coin gifts and the lucky draw.
#pragma once

namespace Engine2D {
class Templates;
}

namespace Dominoes::Scenes {

class EconomyTemplates {
public:
    static void Register(Engine2D::Templates& templates);

    // One per source file, each registering its dialogs under "Prefabs/Dialog/" + name.
    static void RegisterSetup(Engine2D::Templates& templates);
    static void RegisterGifts(Engine2D::Templates& templates);
    static void RegisterCoinGifts(Engine2D::Templates& templates);
    static void RegisterLuckyDraw(Engine2D::Templates& templates);
};

} // namespace Dominoes::Scenes
