// Group settings combined down the UI tree.
#include "Engine2D/Ui/CanvasGroup.h"

#include "Engine2D/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine2D {

namespace {

// Calls `visit` for each enabled group from `object` up, until one ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group neither counts nor ends the walk.
            if (group->Enabled()) {
                visit(*group);
                // Only noted here, so the ignoring group and any others on the same object are
                // still visited before the walk ends.
                stop = stop || group->ignoreParentGroups();
            }
        }
        if (stop) {
            return;
        }
    }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // NaN needs its own test: clamp would hand it back, and it would spoil every product in
    // AlphaFor.
    _alpha = std::isnan(alpha) ? 0.0F : std::clamp(alpha, 0.0F, 1.0F);
}

float CanvasGroup::AlphaFor(const GameObject& object) {
    // With no group the result stays 1; groups of 0.5 on the object and its parent give 0.25.
    float alpha = 1.0F;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::InteractableFor(const GameObject& object) {
    bool interactable = true;
    // One false group settles it; a true one higher up cannot undo that.
    ForEachGroup(object, [&](const CanvasGroup& g) { interactable = interactable && g.interactable(); });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject& object) {
    // Without an enabled group in reach, the object blocks.
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts(); });
    return blocks;
}

} // namespace Engine2D
