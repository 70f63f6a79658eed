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

class DominoController final : public Engine2D::Component,
                               private Dominoes::Rules::Tile,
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

    // The rule values read as the rule tile's fields; they change only through the setters below, which
    // also turn the object so its picture (larger value drawn on top) shows the values where they are.
    using Tile::direction;
    using Tile::FirstValue;
    using Tile::GetDoubleEndValue;
    using Tile::Has;
    using Tile::IsDouble;
    using Tile::IsVertical;
    using Tile::leftValue;
    using Tile::lowerValue;
    using Tile::Pips;
    using Tile::rightValue;
    using Tile::SecondValue;
    using Tile::spriteIndex;
    using Tile::upperValue;

    void SetUpperLowerValues(std::int32_t upper, std::int32_t lower);
    void SetLeftRightValues(std::int32_t left, std::int32_t right);
    // Takes the values, orientation and offsets of a rule tile, turning the object to match.
    void SetTile(const Dominoes::Rules::Tile& tile);
    const Dominoes::Rules::Tile& GetTile() const { return *this; }

    bool CompareValueTo(const DominoController& other) const { return Tile::CompareValueTo(other); }

    // Where the tile belongs: the stock, the line or a seat's hand.
    GameRole ownership() const { return Tile::ownership; }
    void SetOwnership(GameRole owner) { Tile::ownership = owner; }
    // Place on the table relative to the first tile of the hand, as the line laid it.
    float offsetHorizontal() const { return Tile::offsetHorizontal; }
    float offsetVertical() const { return Tile::offsetVertical; }
    void SetOffsets(float horizontal, float vertical);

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

    // State the seat's input and layout read and set.
    bool isSelect() const { return _isSelect; }
    void SetIsSelect(bool selected) { _isSelect = selected; }
    // The hand layout's choice for a hand of more than eight: turned sideways to fit.
    bool isRotateLarger8() const { return _isRotateLarger8; }
    void SetIsRotateLarger8(bool sideways) { _isRotateLarger8 = sideways; }
    bool isObservableByAll() const { return _isObservableByAll; }
    // A greyed tile ignores touches.
    bool isTurnGray = false;
    bool isHighLight() const { return _isHighLight; }
    Engine2D::Color highlightColor() const { return _highlightColor; }
    void SetHighlightColor(Engine2D::Color color) { _highlightColor = color; }
    bool isRotated() const { return _isRotated; }
    std::int32_t rotateAngle() const { return _rotateAngle; }
    // Where the tile was when a press took it, until it is dropped or moved back.
    const std::optional<Engine2D::Vector3>& beforeDragPosition() const { return _beforeDragPosition; }
    // The camera a drag follows the finger through: the hand camera on the hand's layer, else the main one.
    Engine2D::Camera* currentCam() const { return _currentCam; }

    // The touch hooks the human seat installs; an empty one is not called.
    bool HasOnMouseDown() const { return static_cast<bool>(_onMouseDown); }
    void SetOnMouseDown(Callback callback) { _onMouseDown = std::move(callback); }
    void SetOnDrag(Callback callback) { _onDrag = std::move(callback); }
    void SetOnMouseUp(Callback callback) { _onMouseUp = std::move(callback); }

    // The pictures and holders the tile draws with: the whole picture, and the composed style's parts.
    Engine2D::SpriteRenderer* spriteRenderer() const { return _spriteRenderer; }
    Engine2D::SortingGroup* sorting() const { return _sorting; }
    Engine2D::GameObject* vBG() const { return _vBG; }
    Engine2D::GameObject* hBG() const { return _hBG; }
    Engine2D::SpriteRenderer* upperDot() const { return _upperDot; }
    Engine2D::SpriteRenderer* lowerDot() const { return _lowerDot; }
    Engine2D::SpriteRenderer* leftDot() const { return _leftDot; }
    Engine2D::SpriteRenderer* rightDot() const { return _rightDot; }
    Engine2D::SpriteRenderer* vBackBG() const { return _vBackBG; }
    Engine2D::SpriteRenderer* hBackBG() const { return _hBackBG; }

protected:
    void Awake() override;
    void Update() override;

private:
    void TurnAboutScreenAxis(float degrees);
    void ApplyColors();
    void ApplySortingOrder(std::int32_t order);
    bool SortingOrderIsCurrent() const;
    void RefreshSortingOrder();
    void ApplyFlightOrder(bool inFlight);
    void ShowWholeTile(std::int32_t index);
    void ShowComposed(bool vertical, std::int32_t first, std::int32_t second);
    void KeepPartsUpright();
    void SyncPartLayers();
    Engine2D::Vector3 TouchPoint(const Engine2D::ColliderPointer& pointer) const;

    // The camera's distance to the table when a touch is turned into a world point.
    static constexpr float TOUCH_DEPTH = 10.0F;

    bool _usePrevRender = true;
    bool _isObservableByAll = true;
    bool _isSelect = false;
    bool _isHighLight = false;
    bool _isRotated = false;
    std::int32_t _rotateAngle = 0;
    bool _isRotateLarger8 = true;
    Engine2D::Color _highlightColor = GREEN;
    Engine2D::SpriteRenderer* _spriteRenderer = nullptr;
    Engine2D::GameObject* _vBG = nullptr;
    Engine2D::GameObject* _hBG = nullptr;
    Engine2D::SpriteRenderer* _upperDot = nullptr;
    Engine2D::SpriteRenderer* _lowerDot = nullptr;
    Engine2D::SpriteRenderer* _leftDot = nullptr;
    Engine2D::SpriteRenderer* _rightDot = nullptr;
    Engine2D::SpriteRenderer* _vBackBG = nullptr;
    Engine2D::SpriteRenderer* _hBackBG = nullptr;
    Engine2D::SortingGroup* _sorting = nullptr;
    Engine2D::Camera* _currentCam = nullptr;
    // From the touch point to the tile's centre, kept through the drag.
    Engine2D::Vector3 _offset;
    std::optional<Engine2D::Vector3> _beforeDragPosition;
    Callback _onMouseDown;
    Callback _onDrag;
    Callback _onMouseUp;
    Callback _onMoveBack;
    std::int32_t _shownSprite = -1;
    bool _flying = false;
    std::optional<Engine2D::Color> _tint;
    // What the sorting order was last worked out from, and the order it gave.
    struct SortedFor {
        bool valid = false;
        std::uint32_t worldVersion = 0;
        bool raised = false;
        std::int32_t order = 0;
    };
    SortedFor _sorted;
};
