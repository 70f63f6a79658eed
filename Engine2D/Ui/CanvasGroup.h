// Fades and switches off a whole branch of the UI: alpha multiplies down the tree, and a group that is
// not interactable or does not block raycasts lets the pointer through its branch.
#pragma once

#include "Engine2D/Component.h"

namespace Engine2D {

class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    // Buttons and toggles below ignore presses (they still block the pointer unless blocksRaycasts is off).
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    // Stops the walk up: groups above this one no longer apply to its branch.
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // What the groups on `object` and above say for it.
    static float AlphaFor(const GameObject& object);
    static bool InteractableFor(const GameObject& object);
    static bool BlocksRaycastsFor(const GameObject& object);

private:
    float _alpha = 1.0F;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine2D
