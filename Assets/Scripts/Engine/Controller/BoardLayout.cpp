// The board layout's steps, in the order every tile laid runs them.
#include "Engine/Controller/BoardLayout.h"

#include "Engine/Controller/DominoController.h"
#include "Engine/Rules/Line.h"
#include "Engine2D/Camera.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Transform.h"
#include "UI/Widgets/FullscreenSprite.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

using Engine2D::Vector3;

namespace {

constexpr float quarterTurn = 90.0F;
// The second bend of a side branch waits until it is well past the edge.
constexpr float branchBendFactor = 1.3F;
// No board of 28 tiles needs more; a broken screen size must not hang the frame.
constexpr float largestCameraSize = 200.0F;

// Neighbours touch edge to edge; only more than this is one tile lying on another.
constexpr float touching = 0.01F;

// A tile's footprint at its drawn pose: its long side upright unless turned a quarter.
BoardLayout::Box FootprintOf(const DominoController& tile) {
    const auto& transform = *tile.GetTransform();
    const float scale = transform.LocalScale().x;
    const float turn = std::fmod(std::fabs(transform.LocalEulerAngles().z), 2.0F * quarterTurn);
    const bool upright = turn < quarterTurn / 2.0F || turn > 1.5F * quarterTurn;
    const float across = scale * 0.5F * Dominoes::Rules::LineGeometry::dominoWidth;
    const float along = scale * 0.5F * Dominoes::Rules::LineGeometry::dominoHeight;
    const Engine2D::Vector2 half =
        upright ? Engine2D::Vector2{across, along} : Engine2D::Vector2{along, across};
    const auto at = transform.Position();
    const Engine2D::Vector2 centre{at.x, at.y};
    return {centre - half, centre + half};
}

bool Overlap(const DominoController& a, const DominoController& b) {
    const auto one = FootprintOf(a);
    const auto two = FootprintOf(b);
    const float overlapX = std::min(one.max.x, two.max.x) - std::max(one.min.x, two.min.x);
    const float overlapY = std::min(one.max.y, two.max.y) - std::max(one.min.y, two.min.y);
    return overlapX > touching && overlapY > touching;
}

// Whether a tile of `some` lies on another tile of `others` (a tile in both is not its own neighbour).
bool AnyOverlap(const std::vector<DominoController*>& some, const std::vector<DominoController*>& others) {
    return std::any_of(some.begin(), some.end(), [&](const DominoController* a) {
        return std::any_of(others.begin(), others.end(),
                           [&](const DominoController* b) { return a != b && Overlap(*a, *b); });
    });
}

} // namespace

void BoardLayout::Attach(HistoryController& history) {
    history.SetBoardLayout(this);
}

void BoardLayout::LayoutBoard(HistoryController& history, DominoController& laid) {
    RememberRotations(history, laid);
    // The line rescales its main chain only; a tile laid on an arm would keep its hand's scale (half of
    // it in rows of six), so the arms are brought to the board's scale here.
    const float scale = history.GetLine().Geometry().dominoScale;
    const auto arms = history.verticalDominoes();
    for (auto* tile : arms) {
        tile->GetTransform()->SetLocalScale({scale, scale, 0.0F});
    }
    const bool first = history.GetLine().Horizontal().size() == 1 && arms.empty();
    if (first) {
        PlaceStraight(laid, history.horizontalPositions().front());
    } else {
        FindBoundaryPosition(history);
        FixShapeBaseOnBoundary(history);
        FitCamera(TransformToCenter(history));
    }
    MoveDomino(laid, history.laidFrom());
}

void BoardLayout::RememberRotations(const HistoryController& history, const DominoController& laid) {
    std::erase_if(_laidRotations,
                  [&](const auto& entry) { return history.IndexOf(entry.first) == Dominoes::Rules::NoTile; });
    _laidRotations[&laid] = laid.GetTransform()->LocalEulerAngles();
}

void BoardLayout::FindBoundaryPosition(const HistoryController& history) {
    const auto main = history.horizontalDominoes();
    const auto arms = history.verticalDominoes();
    const auto& mainAt = history.horizontalPositions();
    const auto& armAt = history.verticalPositions();
    for (std::size_t i = 0; i < main.size() && !rightMost; ++i) {
        if (mainAt[i].x > rightBound && !main[i]->IsVertical()) {
            rightMost = mainAt[i];
        }
    }
    for (std::size_t i = main.size(); i-- > 0 && !leftMost;) {
        if (mainAt[i].x < leftBound && !main[i]->IsVertical()) {
            leftMost = mainAt[i];
        }
    }
    for (std::size_t i = 0; i < arms.size() && !downMost; ++i) {
        if (armAt[i].y < lowerBound && arms[i]->IsVertical()) {
            downMost = armAt[i];
        }
    }
    for (std::size_t i = arms.size(); i-- > 0 && !upMost;) {
        if (armAt[i].y > upperBound && arms[i]->IsVertical()) {
            upMost = armAt[i];
        }
    }
}

float BoardLayout::HalfWidth(const HistoryController& history) const {
    return history.GetLine().Geometry().dominoScale * 0.5F * Dominoes::Rules::LineGeometry::dominoWidth;
}

void BoardLayout::PlaceStraight(DominoController& tile, Vector3 position) {
    tile.StopFlight();
    auto& transform = *tile.GetTransform();
    transform.SetPosition(position);
    const auto stored = _laidRotations.find(&tile);
    if (stored != _laidRotations.end()) {
        transform.SetLocalEulerAngles(stored->second);
    }
}

void BoardLayout::BendAround(DominoController& tile, const Bend& bend) {
    auto& transform = *tile.GetTransform();
    const auto relative = transform.Position() - bend.pivot;
    const Vector3 turned = bend.clockwise ? Vector3{relative.y, -relative.x, relative.z}
                                          : Vector3{-relative.y, relative.x, relative.z};
    transform.SetPosition(bend.pivot + turned);
    auto angles = transform.LocalEulerAngles();
    angles.z += bend.clockwise ? -quarterTurn : quarterTurn;
    transform.SetLocalEulerAngles(angles);
    tile.UpdateAfterRotateAround(true, bend.clockwise);
    if (&tile == _spinner) {
        _spinnerBends.push_back(bend);
    }
}

// Arm tiles were laid out from the spinner's straight place; a spinner past a turn point takes them along.
void BoardLayout::FollowSpinner(const HistoryController& history) {
    const auto bends = std::move(_spinnerBends);
    _spinnerBends.clear();
    const auto* spinner = history.spinner();
    for (auto* tile : history.verticalDominoes()) {
        if (tile == spinner) {
            continue;
        }
        for (const auto& bend : bends) {
            BendAround(*tile, bend);
        }
    }
}

void BoardLayout::FixShapeBaseOnBoundary(HistoryController& history) {
    KeepArmsClear(history);
    leftMost.reset();
    rightMost.reset();
    upMost.reset();
    downMost.reset();
}

// The bends keep every side of the board to itself except where the spinner's arms reach into the
// others' room: an arm hanging from a spinner inside a side branch lies along the main line, and a
// branch's second bend runs back across the arms' columns. Only a board where that puts a tile on
// another is laid out again, first with the spinner kept in the straight part, then with each return
// that still runs onto an arm turned outward, where no other tile ever lies.
void BoardLayout::KeepArmsClear(HistoryController& history) {
    Tiles arms = history.verticalDominoes();
    std::erase(arms, history.spinner());
    Detours detours;
    auto returns = BendAll(history, detours);
    if (arms.empty()) {
        return;
    }
    if (SpinnerPastTurnPoint(history) && AnyOverlap(arms, history.horizontalDominoes())) {
        KeepSpinnerInLine(history);
        returns = BendAll(history, detours);
    }
    if (AnyOverlap(returns.left, arms)) {
        detours.leftReturnOutward = true;
        returns = BendAll(history, detours);
    }
    if (AnyOverlap(returns.right, arms)) {
        detours.rightReturnOutward = true;
        BendAll(history, detours);
    }
}

BoardLayout::Returns BoardLayout::BendAll(HistoryController& history, const Detours& detours) {
    for (auto* tile : history.horizontalDominoes()) {
        tile->SetRotateArround(false, 0);
    }
    for (auto* tile : history.verticalDominoes()) {
        tile->SetRotateArround(false, 0);
    }
    const float halfWidth = HalfWidth(history);
    Tiles left;
    Tiles right;
    Tiles upper;
    Tiles lower;
    _spinner = history.spinner();
    _spinnerBends.clear();
    BendMainLine(history, left, right);
    Returns returns{BendLeftBranch(left, halfWidth, detours.leftReturnOutward),
                    BendRightBranch(right, halfWidth, detours.rightReturnOutward)};
    BendArms(history, upper, lower);
    BendUpperBranch(upper, halfWidth);
    BendLowerBranch(lower, halfWidth);
    FollowSpinner(history);
    return returns;
}

bool BoardLayout::SpinnerPastTurnPoint(const HistoryController& history) const {
    const auto main = history.horizontalDominoes();
    const auto at = std::find(main.begin(), main.end(), history.spinner());
    if (at == main.end()) {
        return false;
    }
    const float spinnerX = history.horizontalPositions()[static_cast<std::size_t>(at - main.begin())].x;
    return (leftMost && spinnerX < leftMost->x) || (rightMost && spinnerX > rightMost->x);
}

// The turn point moves out to the first tile past the spinner that may turn, or away when there is none.
void BoardLayout::KeepSpinnerInLine(const HistoryController& history) {
    const auto main = history.horizontalDominoes();
    const auto& mainAt = history.horizontalPositions();
    const auto spinner =
        static_cast<std::size_t>(std::find(main.begin(), main.end(), history.spinner()) - main.begin());
    const float spinnerX = mainAt[spinner].x;
    if (leftMost && spinnerX < leftMost->x) {
        leftMost.reset();
        for (std::size_t i = spinner; i-- > 0 && !leftMost;) {
            if (!main[i]->IsVertical()) {
                leftMost = mainAt[i];
            }
        }
    }
    if (rightMost && spinnerX > rightMost->x) {
        rightMost.reset();
        for (std::size_t i = spinner + 1; i < main.size() && !rightMost; ++i) {
            if (!main[i]->IsVertical()) {
                rightMost = mainAt[i];
            }
        }
    }
}

// The chain turns upward beyond the left edge and downward beyond the right edge.
void BoardLayout::BendMainLine(HistoryController& history, std::vector<DominoController*>& left,
                               std::vector<DominoController*>& right) {
    const float halfWidth = HalfWidth(history);
    const auto main = history.horizontalDominoes();
    for (std::size_t i = 0; i < main.size(); ++i) {
        auto* tile = main[i];
        const auto at = history.horizontalPositions()[i];
        PlaceStraight(*tile, at);
        if (leftMost && at.x < leftMost->x) {
            BendAround(*tile, {{leftMost->x - halfWidth, leftMost->y, 0.0F}, true});
            left.push_back(tile);
        }
        if (rightMost && at.x > rightMost->x) {
            BendAround(*tile, {{rightMost->x + halfWidth, rightMost->y, 0.0F}, true});
            right.push_back(tile);
        }
    }
}

// The upper arm turns right at the top edge, the lower arm left at the bottom edge.
void BoardLayout::BendArms(HistoryController& history, std::vector<DominoController*>& upper,
                           std::vector<DominoController*>& lower) {
    const float halfWidth = HalfWidth(history);
    const auto arms = history.verticalDominoes();
    const auto* spinner = history.spinner();
    for (std::size_t i = 0; i < arms.size(); ++i) {
        auto* tile = arms[i];
        if (tile == spinner) {
            continue;
        }
        const auto at = history.verticalPositions()[i];
        PlaceStraight(*tile, at);
        if (upMost && at.y > upMost->y) {
            BendAround(*tile, {{upMost->x, upMost->y + halfWidth, 0.0F}, true});
            upper.push_back(tile);
        }
        if (downMost && at.y < downMost->y) {
            BendAround(*tile, {{downMost->x, downMost->y - halfWidth, 0.0F}, true});
            lower.push_back(tile);
        }
    }
}

BoardLayout::Tiles BoardLayout::BendLeftBranch(const Tiles& branch, float halfWidth, bool outward) {
    Tiles back;
    for (std::size_t i = branch.size(); i-- > 0;) {
        const auto turnAt = branch[i]->GetTransform()->Position();
        if (turnAt.y > upperBound * branchBendFactor && !branch[i]->IsVertical()) {
            for (auto* tile : branch) {
                if (tile->GetTransform()->Position().y > turnAt.y) {
                    BendAround(*tile, {{turnAt.x, turnAt.y + halfWidth, 0.0F}, !outward});
                    back.push_back(tile);
                }
            }
            break;
        }
    }
    return back;
}

BoardLayout::Tiles BoardLayout::BendRightBranch(const Tiles& branch, float halfWidth, bool outward) {
    Tiles sub;
    const auto turn = std::find_if(branch.begin(), branch.end(), [&](const DominoController* tile) {
        return tile->GetTransform()->Position().y < lowerBound * branchBendFactor && !tile->IsVertical();
    });
    if (turn == branch.end()) {
        return sub;
    }
    const auto turnAt = (*turn)->GetTransform()->Position();
    for (auto* tile : branch) {
        if (tile->GetTransform()->Position().y < turnAt.y) {
            BendAround(*tile, {{turnAt.x, turnAt.y - halfWidth, 0.0F}, !outward});
            sub.push_back(tile);
        }
    }
    // Run outward, the sub-branch never reaches the left edge; run back, it turns down there.
    const auto again = std::find_if(sub.begin(), sub.end(), [&](const DominoController* tile) {
        return tile->GetTransform()->Position().x < leftBound && !tile->IsVertical();
    });
    if (again == sub.end()) {
        return sub;
    }
    const auto againAt = (*again)->GetTransform()->Position();
    for (auto* tile : sub) {
        if (tile->GetTransform()->Position().x < againAt.x) {
            BendAround(*tile, {{againAt.x - halfWidth, againAt.y, 0.0F}, false});
        }
    }
    return sub;
}

void BoardLayout::BendUpperBranch(const std::vector<DominoController*>& branch, float halfWidth) {
    for (std::size_t i = branch.size(); i-- > 0;) {
        const auto turnAt = branch[i]->GetTransform()->Position();
        if (turnAt.x > rightBound && branch[i]->IsVertical()) {
            for (auto* tile : branch) {
                if (tile->GetTransform()->Position().x > turnAt.x) {
                    BendAround(*tile, {{turnAt.x + halfWidth, turnAt.y, 0.0F}, false});
                }
            }
            return;
        }
    }
}

void BoardLayout::BendLowerBranch(const std::vector<DominoController*>& branch, float halfWidth) {
    const auto turn = std::find_if(branch.begin(), branch.end(), [&](const DominoController* tile) {
        return tile->GetTransform()->Position().x < leftBound && tile->IsVertical();
    });
    if (turn == branch.end()) {
        return;
    }
    const auto turnAt = (*turn)->GetTransform()->Position();
    for (auto* tile : branch) {
        if (tile->GetTransform()->Position().x < turnAt.x) {
            BendAround(*tile, {{turnAt.x - halfWidth, turnAt.y, 0.0F}, false});
        }
    }
}

BoardLayout::Box BoardLayout::TransformToCenter(HistoryController& history) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    Box box{{inf, inf}, {-inf, -inf}};
    const auto grow = [&box](const DominoController* tile) {
        box.min = {std::min(box.min.x, tile->GetMinX()), std::min(box.min.y, tile->GetMinY())};
        box.max = {std::max(box.max.x, tile->GetMaxX()), std::max(box.max.y, tile->GetMaxY())};
    };
    const auto main = history.horizontalDominoes();
    const auto arms = history.verticalDominoes();
    std::for_each(main.begin(), main.end(), grow);
    std::for_each(arms.begin(), arms.end(), grow);
    if (box.min.x > box.max.x) {
        return {};
    }
    const auto centre = (box.min + box.max) / 2.0F;
    const Vector3 shift{-centre.x, -centre.y, 0.0F};
    const auto move = [&shift](DominoController* tile) {
        auto& transform = *tile->GetTransform();
        transform.SetPosition(transform.Position() + shift);
    };
    std::for_each(main.begin(), main.end(), move);
    for (auto* tile : arms) {
        if (tile != history.spinner()) {
            move(tile);
        }
    }
    return {box.min - centre, box.max - centre};
}

void BoardLayout::FitCamera(const Box& board) {
    if (mainCamera == nullptr || mainCamera->aspect() <= 0.0F) {
        return;
    }
    const auto leaves = [&](float size) {
        const float halfWidth = size * mainCamera->aspect() * VISIBLE_WIDTH_SHARE;
        const float halfHeight = BandHalfHeight(size);
        return board.min.x < -halfWidth || board.min.y < -halfHeight || board.max.x > halfWidth ||
               board.max.y > halfHeight;
    };
    float size = mainCamera->orthographicSize();
    const float before = size;
    while (leaves(size) && size < largestCameraSize) {
        size += CAMERA_STEP;
    }
    if (size != before) {
        mainCamera->SetOrthographicSize(size);
        if (background != nullptr) {
            background->UpdateBackground(size);
        }
    }
}

float BoardLayout::BandHalfHeight(float cameraSize) const {
    // The view is twice the camera's size high; the band is its middle half less what it gives up.
    constexpr float largestShare = 0.2F;
    return cameraSize * (0.5F - 2.0F * std::clamp(bottomShare, 0.0F, largestShare));
}

void BoardLayout::MoveDomino(DominoController& tile, const HistoryController::Pose& start) {
    auto& transform = *tile.GetTransform();
    const auto endPosition = transform.LocalPosition();
    const auto endRotation = transform.LocalEulerAngles();
    const auto endScale = transform.LocalScale();
    transform.SetLocalPosition(start.position);
    transform.SetLocalScale(start.scale);
    transform.SetLocalEulerAngles({start.eulerAngles.x, start.eulerAngles.y, 0.0F});
    tile.MoveAndRotateTo(endPosition, endRotation, endScale);
}
