// A button: a click (press and release over it, no drag between) runs its onClick hooks in order.
#pragma once

#include "Engine2D/Ui/Selectable.h"

#include <functional>
#include <vector>

namespace Engine2D {

class Button : public Selectable {
public:
    using Action = std::function<void()>;

    void AddOnClick(Action action) { _onClick.push_back(std::move(action)); }
    void RemoveAllOnClick() { _onClick.clear(); }

    void OnPointerClick(const UiPointerEvent& event) override;

private:
    std::vector<Action> _onClick;
};

} // namespace Engine2D
