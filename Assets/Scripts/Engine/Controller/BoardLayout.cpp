// The board layout's steps, in the order every tile laid runs them.
#include "Engine/Controller/BoardLayout.h"

#include "Engine/Controller/DominoController.h"
#include "Engine/Rules/Line.h"
#include "Engine2D/Camera.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Transform.h"
#include "UI/Widgets/FullscreenSprite.h"

#include <algorithm>
#include <limits>

using Engine2D::Vector3;

namespace {

constexpr float quarterTurn = 90.0F;
// The second bend of a side branch waits until it is well past the edge.
constexpr float branchBendFactor = 1.3F;
// No board of 28 tiles needs more; a broken screen size must not hang the frame.
constexpr float largestCameraSize = 200.0F;

} // namespace

void BoardLayout::Attach(HistoryController& history) {
    history.layoutBoard = [this](HistoryController& line, DominoController& laid) {
        LayoutBoard(line, laid);
    };
}

void BoardLayout::LayoutBoard(HistoryController& history, DominoController& laid) {
    RememberRotations(history, laid);
    // The line rescales its main chain only; a tile laid on an arm would keep its hand's scale (half of
    // it in rows of six), so the arms are brought to the board's scale here.
    const float scale = history.GetLine().Geometry().dominoScale;
    for (auto* tile : history.verticalDominoes) {
        tile->GetTransform()->SetLocalScale({scale, scale, 0.0F});
    }
    const bool first = history.horizontalDominoes.size() == 1 && history.verticalDominoes.empty();
    if (first) {
        PlaceStraight(laid, history.horizontalPositions.front());
    } else {
        FindBoundaryPosition(history);
        FixShapeBaseOnBoundary(history);
        FitCamera(TransformToCenter(history));
    }
    MoveDomino(laid, history.laidFrom);
}

void BoardLayout::RememberRotations(const HistoryController& history, const DominoController& laid) {
    std::erase_if(_laidRotations, [&](const auto& entry) {
        const auto* tile = entry.first;
        return std::find(history.horizontalDominoes.begin(), history.horizontalDominoes.end(), tile) ==
                   history.horizontalDominoes.end() &&
               std::find(history.verticalDominoes.begin(), history.verticalDominoes.end(), tile) ==
                   history.verticalDominoes.end();
    });
    _laidRotations[&laid] = laid.GetTransform()->LocalEulerAngles();
}

void BoardLayout::FindBoundaryPosition(const HistoryController& history) {
    const auto& main = history.horizontalDominoes;
    const auto& arms = history.verticalDominoes;
    const auto& mainAt = history.horizontalPositions;
    const auto& armAt = history.verticalPositions;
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
    for (auto* tile : history.verticalDominoes) {
        if (tile == history.spinner) {
            continue;
        }
        for (const auto& bend : bends) {
            BendAround(*tile, bend);
        }
    }
}

void BoardLayout::FixShapeBaseOnBoundary(HistoryController& history) {
    for (auto* tile : history.horizontalDominoes) {
        tile->SetRotateArround(false, 0);
    }
    for (auto* tile : history.verticalDominoes) {
        tile->SetRotateArround(false, 0);
    }
    const float h = HalfWidth(history);
    std::vector<DominoController*> left;
    std::vector<DominoController*> right;
    std::vector<DominoController*> upper;
    std::vector<DominoController*> lower;
    _spinner = history.spinner;
    _spinnerBends.clear();
    BendMainLine(history, left, right);
    BendLeftBranch(left, h);
    BendRightBranch(right, h);
    BendArms(history, upper, lower);
    BendUpperBranch(upper, h);
    BendLowerBranch(lower, h);
    FollowSpinner(history);
    leftMost.reset();
    rightMost.reset();
    upMost.reset();
    downMost.reset();
}

// The chain turns upward beyond the left edge and downward beyond the right edge.
void BoardLayout::BendMainLine(HistoryController& history, std::vector<DominoController*>& left,
                               std::vector<DominoController*>& right) {
    const float h = HalfWidth(history);
    for (std::size_t i = 0; i < history.horizontalDominoes.size(); ++i) {
        auto* tile = history.horizontalDominoes[i];
        const auto at = history.horizontalPositions[i];
        PlaceStraight(*tile, at);
        if (leftMost && at.x < leftMost->x) {
            BendAround(*tile, {{leftMost->x - h, leftMost->y, 0.0F}, true});
            left.push_back(tile);
        }
        if (rightMost && at.x > rightMost->x) {
            BendAround(*tile, {{rightMost->x + h, rightMost->y, 0.0F}, true});
            right.push_back(tile);
        }
    }
}

// The upper arm turns right at the top edge, the lower arm left at the bottom edge.
void BoardLayout::BendArms(HistoryController& history, std::vector<DominoController*>& upper,
                           std::vector<DominoController*>& lower) {
    const float h = HalfWidth(history);
    for (std::size_t i = 0; i < history.verticalDominoes.size(); ++i) {
        auto* tile = history.verticalDominoes[i];
        if (tile == history.spinner) {
            continue;
        }
        const auto at = history.verticalPositions[i];
        PlaceStraight(*tile, at);
        if (upMost && at.y > upMost->y) {
            BendAround(*tile, {{upMost->x, upMost->y + h, 0.0F}, true});
            upper.push_back(tile);
        }
        if (downMost && at.y < downMost->y) {
            BendAround(*tile, {{downMost->x, downMost->y - h, 0.0F}, true});
            lower.push_back(tile);
        }
    }
}

void BoardLayout::BendLeftBranch(const std::vector<DominoController*>& branch, float h) {
    for (std::size_t i = branch.size(); i-- > 0;) {
        const auto p = branch[i]->GetTransform()->Position();
        if (p.y > upperBound * branchBendFactor && !branch[i]->IsVertical()) {
            for (auto* tile : branch) {
                if (tile->GetTransform()->Position().y > p.y) {
                    BendAround(*tile, {{p.x, p.y + h, 0.0F}, true});
                }
            }
            return;
        }
    }
}

void BoardLayout::BendRightBranch(const std::vector<DominoController*>& branch, float h) {
    const auto turn = std::find_if(branch.begin(), branch.end(), [&](const DominoController* tile) {
        return tile->GetTransform()->Position().y < lowerBound * branchBendFactor && !tile->IsVertical();
    });
    if (turn == branch.end()) {
        return;
    }
    const auto p = (*turn)->GetTransform()->Position();
    std::vector<DominoController*> sub;
    for (auto* tile : branch) {
        if (tile->GetTransform()->Position().y < p.y) {
            BendAround(*tile, {{p.x, p.y - h, 0.0F}, true});
            sub.push_back(tile);
        }
    }
    const auto again = std::find_if(sub.begin(), sub.end(), [&](const DominoController* tile) {
        return tile->GetTransform()->Position().x < leftBound && !tile->IsVertical();
    });
    if (again == sub.end()) {
        return;
    }
    const auto q = (*again)->GetTransform()->Position();
    for (auto* tile : sub) {
        if (tile->GetTransform()->Position().x < q.x) {
            BendAround(*tile, {{q.x - h, q.y, 0.0F}, false});
        }
    }
}

void BoardLayout::BendUpperBranch(const std::vector<DominoController*>& branch, float h) {
    for (std::size_t i = branch.size(); i-- > 0;) {
        const auto p = branch[i]->GetTransform()->Position();
        if (p.x > rightBound && branch[i]->IsVertical()) {
            for (auto* tile : branch) {
                if (tile->GetTransform()->Position().x > p.x) {
                    BendAround(*tile, {{p.x + h, p.y, 0.0F}, false});
                }
            }
            return;
        }
    }
}

void BoardLayout::BendLowerBranch(const std::vector<DominoController*>& branch, float h) {
    const auto turn = std::find_if(branch.begin(), branch.end(), [&](const DominoController* tile) {
        return tile->GetTransform()->Position().x < leftBound && tile->IsVertical();
    });
    if (turn == branch.end()) {
        return;
    }
    const auto p = (*turn)->GetTransform()->Position();
    for (auto* tile : branch) {
        if (tile->GetTransform()->Position().x < p.x) {
            BendAround(*tile, {{p.x - h, p.y, 0.0F}, false});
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
    std::for_each(history.horizontalDominoes.begin(), history.horizontalDominoes.end(), grow);
    std::for_each(history.verticalDominoes.begin(), history.verticalDominoes.end(), grow);
    if (box.min.x > box.max.x) {
        return {};
    }
    const auto centre = (box.min + box.max) / 2.0F;
    const Vector3 shift{-centre.x, -centre.y, 0.0F};
    const auto move = [&shift](DominoController* tile) {
        auto& transform = *tile->GetTransform();
        transform.SetPosition(transform.Position() + shift);
    };
    std::for_each(history.horizontalDominoes.begin(), history.horizontalDominoes.end(), move);
    for (auto* tile : history.verticalDominoes) {
        if (tile != history.spinner) {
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
        const float halfHeight = size / 2.0F;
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
