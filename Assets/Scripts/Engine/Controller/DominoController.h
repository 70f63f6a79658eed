// One tile on screen: the rule values of Rules::Tile on a scene object, turned to match its picture, drawn
// whole or composed of backgrounds and pips, tinted, ordered, touched, dragged and flown.
#pragma once

#include "Engine/Rules/DominoData.h"
#include "Engine/Rules/Tile.h"
#include "Engine2D/ColliderPointerHandler.h"
#include "Engine2D/Color.h"
#include "Engine2D/Component.h"
#include "Engine2D/Vector3.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine2D {
class Camera;
class GameObject;
class SortingGroup;
class SpriteRenderer;
} // namespace Engine2D

class DominoController : public Engine2D::Component,
                         public Dominoes::Rules::Tile,
                         public Engine2D::ColliderPointerHandler {
public:
    using Direction = Dominoes::Rules::Direction;
    using GameRole = Dominoes::Rules::Ownership;
    using Callback = std::function<void(DominoController*)>;

    static constexpr float FLIGHT_SECONDS = 0.3F;
    static constexpr float MOVE_BACK_SECONDS = 0.2F;
    static constexpr float OUT_OF_SCREEN_SECONDS = 0.5F;
    static constexpr float OUT_OF_SCREEN_X = 30.0F;
    // The tile's extents at the table's scale, for fitting the board.
    static constexpr float TABLE_SCALE = 1.5F;
    static constexpr Engine2D::Color WHITE{1.0F, 1.0F, 1.0F, 1.0F};
    static constexpr Engine2D::Color GRAY{0.5F, 0.5F, 0.5F, 1.0F};
    static constexpr Engine2D::Color GREEN{0.0F, 1.0F, 0.0F, 1.0F};
    static constexpr Engine2D::Color YELLOW{1.0F, 0.92156863F, 0.015686275F, 1.0F};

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

    static std::int32_t SpriteIndexOf(Values values) {
        return Dominoes::Rules::SpriteIndexOf(values.value1, values.value2);
    }

    // Also turn the object so its picture (larger value drawn on top) shows the values where they are.
    void SetUpperLowerValues(std::int32_t upper, std::int32_t lower);
    void SetLeftRightValues(std::int32_t left, std::int32_t right);
    // Takes the values, orientation and offsets of a rule tile, turning the object to match.
    void SetTile(const Dominoes::Rules::Tile& tile);
    const Dominoes::Rules::Tile& GetTile() const { return *this; }

    bool CompareValueTo(const DominoController& other) const { return Tile::CompareValueTo(other); }

    // Drawing (DominoControllerDrawing.cpp).
    // Switches to the composed style, building its backgrounds and pips under the tile.
    void UseComposedStyle();
    void SetObserveByAll(bool observable);
    void SetShowHand();
    void UpdateUI();
    void ShowBackSprite();
    void UpdateRotateArroundUI();
    void UpdateAfterRotateAround(bool rotate, bool rotateRight);
    // `rotate`: the bend turns on by `angle` degrees; otherwise the bend state is cleared.
    void SetRotateArround(bool rotate, std::int32_t angle);
    void TurnGray(bool enable);
    void Highlight(bool enable, std::int32_t index);
    void TurnGreen(bool enable);
    void TurnYellow(bool enable);
    std::int32_t SortingOrder() const;
    void ChangeLayer(std::int32_t layer);

    // Moves (DominoControllerMoves.cpp).
    void MoveAndRotateTo(Engine2D::Vector3 endPosition, Engine2D::Vector3 endRotation,
                         Engine2D::Vector3 endScale);
    void MoveOutOfScreen(float delay);
    void MoveBack(Callback callback);
    void ReleaseUserControl(Callback callback);
    float GetDragDistance() const;
    bool IsFlying() const { return _flying; }
    // Ends a flight where it is, for a layout that places the tile anew.
    void StopFlight();

    float GetMinX() const;
    float GetMaxX() const;
    float GetMinY() const;
    float GetMaxY() const;

    // Touches through the tile's collider (DominoControllerMoves.cpp).
    void OnMouseDown(const Engine2D::ColliderPointer& pointer) override;
    void OnMouseDrag(const Engine2D::ColliderPointer& pointer) override;
    void OnMouseUp(const Engine2D::ColliderPointer& pointer) override;

    bool usePrevRender = true;
    bool isObservableByAll = true;
    // A greyed tile ignores touches.
    bool isTurnGray = false;
    Engine2D::SpriteRenderer* spriteRenderer = nullptr;
    Engine2D::GameObject* vBG = nullptr;
    Engine2D::GameObject* hBG = nullptr;
    Engine2D::SpriteRenderer* upperDot = nullptr;
    Engine2D::SpriteRenderer* lowerDot = nullptr;
    Engine2D::SpriteRenderer* leftDot = nullptr;
    Engine2D::SpriteRenderer* rightDot = nullptr;
    Engine2D::SpriteRenderer* vBackBG = nullptr;
    Engine2D::SpriteRenderer* hBackBG = nullptr;
    Engine2D::SortingGroup* sorting = nullptr;
    Engine2D::Camera* currentCam = nullptr;
    float distance = 10.0F;
    Engine2D::Vector3 offset;
    std::optional<Engine2D::Vector3> beforeDragPosition;
    bool isSelect = false;
    bool isClicked = false;
    bool isHighLight = false;
    bool isRotated = false;
    std::int32_t rotateAngle = 0;
    bool isRotateLarger8 = true;
    Engine2D::Color highlightColor = GREEN;
    Callback onClick;
    Callback onMouseDown;
    Callback onDrag;
    Callback onMouseUp;
    Callback onMoveBack;

protected:
    void Awake() override;
    void Update() override;

private:
    void TurnAboutScreenAxis(float degrees);
    void ApplyColors();
    void ApplySortingOrder(std::int32_t order);
    void ApplyFlightOrder(bool inFlight);
    void ShowWholeTile(std::int32_t index);
    void ShowComposed(bool vertical, std::int32_t first, std::int32_t second);
    void KeepPartsUpright();
    void SyncPartLayers();
    Engine2D::Vector3 TouchPoint(const Engine2D::ColliderPointer& pointer) const;

    std::int32_t _shownSprite = -1;
    bool _flying = false;
    std::optional<Engine2D::Color> _tint;
};
