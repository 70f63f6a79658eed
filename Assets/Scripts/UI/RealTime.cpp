// Real-time delays.
#include "UI/RealTime.h"

#include "Engine2D/GameObject.h"
#include "Engine2D/Sequence.h"
#include "Engine2D/Tweens.h"

namespace Dominoes::UI {

// Builds a sequence of one interval that counts unscaled time and runs the callback on completion,
// linked to the owner's life token so that it ends with the owner.
void RealTime::After(Engine2D::GameObject& owner, float seconds, std::function<void()> call) {
    auto wait = Engine2D::Tweens::Manager().CreateSequence();
    wait->AppendInterval(seconds);
    wait->SetUnscaledTime(true).SetLink(std::weak_ptr<const void>(owner.LifeToken()));
    wait->OnComplete(std::move(call));
}

} // namespace Dominoes::UI
