// Back-to-front ordering of the sprites one camera shows.
#include "Engine2D/SpriteDrawList.h"

#include "Engine2D/Camera.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SortingGroup.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/SpriteSortingLayers.h"

#include <algorithm>
#include <tuple>

namespace Engine2D {

namespace {

// A sprite, or a sorting group whose members sort among themselves.
struct Unit {
    std::int32_t layer = 0;
    std::int32_t order = 0;
    // Place in the walk, unique across the scene. It settles equal layer and order, so the later
    // sprite ends up on top.
    std::size_t sequence = 0;
    // Null marks a sorting group; `members` is filled only then.
    const SpriteRenderer* sprite = nullptr;
    std::vector<Unit> members;
};

// Walks the hierarchy parent first and builds a tree of units. An enabled group opens a new level
// for itself and everything beneath it; a disabled one leaves its sprites on the level outside.
class Gatherer {
public:
    explicit Gatherer(const Camera& camera) : _camera(camera) {}

    void Gather(const Transform& transform, std::vector<Unit>& into) {
        const GameObject& object = *transform.GetGameObject();
        if (!object.ActiveInHierarchy()) {
            return;
        }
        std::vector<Unit>* target = &into;
        if (auto* group = object.GetComponent<SortingGroup>(); group != nullptr && group->Enabled()) {
            into.push_back(Unit{SpriteSortingLayers::IndexOf(group->sortingLayerName()),
                                group->sortingOrder(),
                                _next++,
                                nullptr,
                                {}});
            // Points into the last element of `into`, which stays valid because nothing more is
            // pushed to `into` itself until this call returns.
            target = &into.back().members;
        }
        // The mask is tested per object: children of a hidden object are still visited, and a
        // group on a hidden layer still holds its sprites together.
        if (_camera.Shows(object.Layer())) {
            for (const SpriteRenderer* sprite : object.GetComponents<SpriteRenderer>()) {
                if (sprite->Enabled() && !sprite->sprite().empty()) {
                    target->push_back(Unit{SpriteSortingLayers::IndexOf(sprite->sortingLayerName()),
                                           sprite->sortingOrder(),
                                           _next++,
                                           sprite,
                                           {}});
                }
            }
        }
        for (const Transform* child : transform.Children()) {
            Gather(*child, *target);
        }
    }

private:
    const Camera& _camera;
    std::size_t _next = 0;
};

// Sorts one level, then writes it out, expanding each group where it stands. With equal layers, a
// group of order 5 holding a sprite of order 100 is drawn wholly before an outside sprite of order
// 6.
void Flatten(std::vector<Unit>& units, const Camera& camera, std::vector<SpriteDrawItem>& out) {
    std::sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
        return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
    });
    for (Unit& unit : units) {
        if (unit.sprite == nullptr) {
            Flatten(unit.members, camera, out);
            continue;
        }
        SpriteDrawItem item{
            unit.sprite, {}, unit.sprite->color(), unit.sprite->flipX(), unit.sprite->flipY()};
        const SpriteRenderer::Quad quad = unit.sprite->WorldQuad();
        for (int i = 0; i < 4; ++i) {
            item.corners[i] = camera.WorldToScreenPoint(Vector3(quad.corners[i])).XY();
        }
        out.push_back(item);
    }
}

} // namespace

std::vector<SpriteDrawItem> SpriteDrawList::Collect(const SceneGraph& scene, const Camera& camera) {
    std::vector<Unit> units;
    // One gatherer serves all roots, so sequence numbers run on from one root to the next.
    Gatherer gatherer(camera);
    for (const Transform* root : scene.Roots()) {
        gatherer.Gather(*root, units);
    }
    std::vector<SpriteDrawItem> items;
    Flatten(units, camera, items);
    return items;
}

} // namespace Engine2D
