// A headless board in one line: the table camera, the line of play with its board layout, and helpers that
// lay tiles as a seat turns them, for the layout tests and the table benchmark.
#pragma once

#include "Engine/Controller/BoardLayout.h"
#include "Engine/Controller/DominoController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Rules/Placement.h"
#include "Engine/Rules/Stock.h"
#include "Engine2D/Camera.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Random.h"
#include "Engine2D/SceneGraph.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace TestSupport {

struct BoardFixture {
    explicit BoardFixture(Dominoes::Rules::GameMode mode = Dominoes::Rules::GameMode::Block) {
        auto& graph = headless.GetEngine().GetSceneGraph();
        auto* cameraObject = graph.CreateObject("Main Camera");
        cameraObject->SetTag(Engine2D::Camera::MainCameraTag);
        cameraObject->GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
        camera = cameraObject->AddComponent<Engine2D::Camera>();
        camera->SetOrthographicSize(6.0F);
        auto* line = graph.CreateObject("History");
        history = line->AddComponent<HistoryController>();
        history->SetMode(mode);
        layout = line->AddComponent<BoardLayout>();
        layout->Attach(*history);
        layout->mainCamera = camera;
        tiles = &graph.CreateObject("Tiles")->GetTransform();
    }

    DominoController* NewTile(int a, int b) {
        auto* object = headless.GetEngine().GetSceneGraph().CreateObject("Domino", tiles);
        auto* tile = object->AddComponent<DominoController>();
        tile->SetUpperLowerValues(a, b);
        return tile;
    }

    // The opening tile, turned as a seat turns it.
    DominoController* Open(int a, int b, bool animation = true) {
        auto* tile = NewTile(a, b);
        PlaceOpening(*tile);
        history->Add(tile, nullptr, animation);
        return tile;
    }

    // [a|b] laid at `end`, turned by the seat's orientation rules.
    DominoController* Lay(int a, int b, Dominoes::Rules::PositionInHistory end, bool animation = true) {
        auto* tile = NewTile(a, b);
        const auto place = history->GetLine().EndTile(end);
        auto turned = tile->GetTile();
        if (!Dominoes::Rules::OrientForEnd(turned, history->GetLine(), place, end)) {
            throw std::logic_error("test tile does not fit that end");
        }
        tile->SetTile(turned);
        history->Add(tile, history->TileAt(place), animation);
        return tile;
    }

    // A shuffled set whose last tile is already laid as the opening one; the rest is the pool to play.
    std::vector<Dominoes::Rules::Tile> OpenShuffled(Engine2D::Random& random) {
        Dominoes::Rules::Stock stock;
        stock.Shuffle(random);
        std::vector<Dominoes::Rules::Tile> pool(stock.Entries().begin(), stock.Entries().end());
        Open(pool.back().upperValue, pool.back().lowerValue);
        pool.pop_back();
        return pool;
    }

    // Lays the first tile of `pool` that fits at a random one of its valid places, lets it land and
    // takes it out of the pool; false when no tile fits.
    bool LayRandomPlay(Engine2D::Random& random, std::vector<Dominoes::Rules::Tile>& pool) {
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            const auto places = Dominoes::Rules::ListOfValidPlaces(history->GetLine(), *it);
            if (places.empty()) {
                continue;
            }
            auto* tile = NewTile(it->upperValue, it->lowerValue);
            const auto pick = random.Range(0, static_cast<std::int32_t>(places.size()));
            const auto place = places[static_cast<std::size_t>(pick)];
            auto turned = tile->GetTile();
            Dominoes::Rules::PlaceDomino(turned, history->GetLine(), place);
            tile->SetTile(turned);
            history->Add(tile, history->TileAt(place), true);
            Settle();
            pool.erase(it);
            return true;
        }
        return false;
    }

    // Lets every flight land.
    void Settle() { headless.RunFor(0.5); }

    static Engine2D::Vector3 At(const DominoController* tile) { return tile->GetTransform()->Position(); }

    // The board's extents by the tiles' own fitting bounds, over both lists.
    struct Box {
        float minX = std::numeric_limits<float>::infinity(), minY = minX;
        float maxX = -minX, maxY = -minX;
    };
    static Box BoxOf(const HistoryController& history) {
        Box box;
        for (const auto& list : {history.horizontalDominoes(), history.verticalDominoes()}) {
            for (const auto* tile : list) {
                box.minX = std::min(box.minX, tile->GetMinX());
                box.minY = std::min(box.minY, tile->GetMinY());
                box.maxX = std::max(box.maxX, tile->GetMaxX());
                box.maxY = std::max(box.maxY, tile->GetMaxY());
            }
        }
        return box;
    }

    // Whether the table camera at orthographic size `size` shows all of `box`.
    bool Fits(const Box& box, float size) const {
        const float halfWidth = size * camera->aspect() * BoardLayout::VISIBLE_WIDTH_SHARE;
        return box.minX >= -halfWidth && box.maxX <= halfWidth && box.minY >= -size / 2 &&
               box.maxY <= size / 2;
    }

    // All 28 tiles of the set in an order where each joins the previous one's open value, from 0.
    static std::vector<std::pair<int, int>> WholeSetChain() {
        std::array<std::array<bool, 7>, 7> used{};
        std::vector<int> stack{0};
        std::vector<int> path;
        while (!stack.empty()) {
            const int v = stack.back();
            int next = -1;
            for (int w = 0; w < 7 && next < 0; ++w) {
                if (!used[static_cast<std::size_t>(v)][static_cast<std::size_t>(w)]) {
                    next = w;
                }
            }
            if (next < 0) {
                path.push_back(v);
                stack.pop_back();
                continue;
            }
            used[static_cast<std::size_t>(v)][static_cast<std::size_t>(next)] = true;
            used[static_cast<std::size_t>(next)][static_cast<std::size_t>(v)] = true;
            stack.push_back(next);
        }
        std::vector<std::pair<int, int>> chain;
        for (std::size_t i = 1; i < path.size(); ++i) {
            chain.emplace_back(path[i - 1], path[i]);
        }
        return chain;
    }

    Engine2D::Headless headless;
    Engine2D::Camera* camera = nullptr;
    HistoryController* history = nullptr;
    BoardLayout* layout = nullptr;
    Engine2D::Transform* tiles = nullptr;

private:
    void PlaceOpening(DominoController& tile) {
        auto turned = tile.GetTile();
        Dominoes::Rules::PlaceDomino(turned, history->GetLine(), Dominoes::Rules::NoTile);
        tile.SetTile(turned);
    }
};

} // namespace TestSupport
