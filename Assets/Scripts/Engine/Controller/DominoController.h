// One tile on screen: the rule values of Rules::Tile on a scene object, turned to match its picture.
#pragma once

#include "Engine/Rules/DominoData.h"
#include "Engine/Rules/Tile.h"
#include "Engine2D/Component.h"

#include <cstdint>

class DominoController : public Engine2D::Component, public Dominoes::Rules::Tile {
public:
    using Direction = Dominoes::Rules::Direction;
    using GameRole = Dominoes::Rules::Ownership;

    // An unordered pair, smaller value first: the key of the identity table.
    struct Values {
        Values(std::int32_t a, std::int32_t b) : value1(a < b ? a : b), value2(a < b ? b : a) {}
        std::int32_t value1;
        std::int32_t value2;
        friend bool operator==(const Values&, const Values&) = default;
    };

    struct DominoData : Dominoes::Rules::DominoData {
        static DominoData FromDominoController(const DominoController& tile) {
            return {Dominoes::Rules::DominoData::FromTile(tile)};
        }
    };

    static std::int32_t SpriteIndexOf(Values values) { return Dominoes::Rules::SpriteIndexOf(values.value1, values.value2); }

    // Also turn the object so its picture (larger value drawn on top) shows the values where they are.
    void SetUpperLowerValues(std::int32_t upper, std::int32_t lower);
    void SetLeftRightValues(std::int32_t left, std::int32_t right);
    // Takes the values, orientation and offsets of a rule tile, turning the object to match.
    void SetTile(const Dominoes::Rules::Tile& tile);
    const Dominoes::Rules::Tile& GetTile() const { return *this; }

    bool CompareValueTo(const DominoController& other) const { return Tile::CompareValueTo(other); }

    bool isObservableByAll = true;
    void SetObserveByAll(bool observable) { isObservableByAll = observable; }
    // A greyed tile ignores touches; its look comes with the tile's screen behaviour.
    bool isGray = false;
    void TurnGray(bool enable) { isGray = enable; }

private:
    void TurnAboutScreenAxis(float degrees);
};
