// Clip rectangles from the masks above an element.
#include "Engine2D/Ui/Mask.h"

#include "Engine2D/GameObject.h"

namespace Engine2D {

// Walks from the object up to the root and intersects the screen rects of the enabled masks it
// meets. No value means unclipped, whereas masks that do not overlap give a zero-size rect, so
// callers must tell the two apart.
std::optional<Rect> Mask::ClipFor(const GameObject& object) {
    std::optional<Rect> clip;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        const GameObject& holder = *t->GetGameObject();
        const Mask* mask = holder.GetComponent<Mask>();
        const RectTransform* rect = holder.GetComponent<RectTransform>();
        if (mask != nullptr && mask->Enabled() && rect != nullptr) {
            const Rect area = rect->ScreenRect();
            clip = clip ? clip->Intersect(area) : area;
        }
    }
    return clip;
}

} // namespace Engine2D
