// The shared provider of tile pictures: the 30 whole-tile faces and backs and the 7 pip pictures.
#pragma once

#include "Engine2D/Component.h"

#include <cstdint>
#include <string>
#include <vector>

class DominoFactoryController : public Engine2D::Component {
public:
    static constexpr const char* SPRITE_PATH = "Images/Dominoes/Domino/bones_sprite_";
    static constexpr const char* DOT_PATH = "Images/NewImage/Card/Dots/Small/";
    static constexpr std::int32_t SPRITE_COUNT = 30;
    static constexpr std::int32_t BACK_INDEX = 29;
    // A face without pips: the background of the composed drawing style.
    static constexpr std::int32_t BLANK_INDEX = 28;
    static constexpr std::int32_t DOT_COUNT = 7;

    // The provider of the current scene or one made for it, kept across scene loads.
    static DominoFactoryController* Instance();
    // The picture paths without a provider object, for tiles living outside a running engine.
    static std::string SpritePath(std::int32_t index);
    static std::string DotPath(std::int32_t value);

    void Init();
    // The picture of `index`; past the end, the last picture (with a log line).
    const std::string& CloneSprite(std::int32_t index) const;
    // The pip picture of `value`, or an empty path (nothing drawn) outside 0..6.
    const std::string& CloneDot(std::int32_t value) const;

    std::vector<std::string> sprites;
    std::vector<std::string> dots;
    bool initialize = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static DominoFactoryController* _instance;
};
