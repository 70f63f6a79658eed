// Where the line of play lies on screen: the straight chain bent at the table's edges, centred, the
// camera grown until the board fits, and the laid tile flown to its place.
#pragma once

#include "Engine/Controller/HistoryController.h"
#include "Engine2D/Component.h"
#include "Engine2D/Vector2.h"
#include "Engine2D/Vector3.h"

#include <optional>
#include <unordered_map>
#include <vector>

class DominoController;
class FullscreenSprite;

namespace Engine2D {
class Camera;
}

class BoardLayout : public Engine2D::Component {
public:
    static constexpr float CAMERA_STEP = 0.05F;
    // The share of the camera's width the board may use; its height is the middle half of the screen.
    static constexpr float VISIBLE_WIDTH_SHARE = 0.77F;

    struct Box {
        Engine2D::Vector2 min;
        Engine2D::Vector2 max;
    };

    // Lays out the board after every tile `history` takes.
    void Attach(HistoryController& history);
    void LayoutBoard(HistoryController& history, DominoController& laid);

    void FindBoundaryPosition(const HistoryController& history);
    void FixShapeBaseOnBoundary(HistoryController& history);
    // Returns the board's box after the move.
    Box TransformToCenter(HistoryController& history);
    void FitCamera(const Box& board);
    // Half the height of the band the board is fitted into, for a camera of this size.
    float BandHalfHeight(float cameraSize) const;
    void MoveDomino(DominoController& tile, const HistoryController::Pose& start);

    float upperBound = 4.5F;
    float lowerBound = -4.5F;
    float leftBound = -3.5F;
    float rightBound = 3.5F;
    std::optional<Engine2D::Vector3> leftMost;
    std::optional<Engine2D::Vector3> rightMost;
    std::optional<Engine2D::Vector3> upMost;
    std::optional<Engine2D::Vector3> downMost;
    Engine2D::Camera* mainCamera = nullptr;
    FullscreenSprite* background = nullptr;
    // The share of the screen's height that the band gives up at its foot, for what stands below it; it
    // gives up as much at its top, so the centred board stays centred.
    float bottomShare = 0.0F;

private:
    struct Bend {
        Engine2D::Vector3 pivot;
        bool clockwise;
    };
    using Tiles = std::vector<DominoController*>;
    // A branch's second bend runs back over the board unless it turns outward.
    struct Detours {
        bool leftReturnOutward = false;
        bool rightReturnOutward = false;
    };
    // The tiles each branch's second bend carries back over the board.
    struct Returns {
        Tiles left;
        Tiles right;
    };
    Returns BendAll(HistoryController& history, const Detours& detours);
    void KeepArmsClear(HistoryController& history);
    bool SpinnerPastTurnPoint(const HistoryController& history) const;
    void KeepSpinnerInLine(const HistoryController& history);
    void PlaceStraight(DominoController& tile, Engine2D::Vector3 position);
    void RememberRotations(const HistoryController& history, const DominoController& laid);
    void BendAround(DominoController& tile, const Bend& bend);
    void FollowSpinner(const HistoryController& history);
    float HalfWidth(const HistoryController& history) const;
    void BendMainLine(HistoryController& history, std::vector<DominoController*>& left,
                      std::vector<DominoController*>& right);
    void BendArms(HistoryController& history, std::vector<DominoController*>& upper,
                  std::vector<DominoController*>& lower);
    Tiles BendLeftBranch(const Tiles& branch, float halfWidth, bool outward);
    Tiles BendRightBranch(const Tiles& branch, float halfWidth, bool outward);
    void BendUpperBranch(const std::vector<DominoController*>& branch, float halfWidth);
    void BendLowerBranch(const std::vector<DominoController*>& branch, float halfWidth);

    // Each tile's turn when it was laid: bends start from it again at every layout.
    std::unordered_map<const DominoController*, Engine2D::Vector3> _laidRotations;
    // The arms hang on the spinner: every bend the main line gives it turns them with it.
    const DominoController* _spinner = nullptr;
    std::vector<Bend> _spinnerBends;
};
