// The default pointer router: offers each event to the UI handlers, then, if none took it, to the world
// handlers, each list in registration order; the first handler that returns true takes the event.
#pragma once

#include "Engine2D/IPointerRouter.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine2D {

class PointerRouter final : public IPointerRouter {
public:
    using Handler = std::function<bool(const PointerEvent&)>;
    using HandlerId = std::uint64_t;
    enum class Layer {
        Ui,
        World
    };

    HandlerId AddHandler(Layer layer, Handler handler);
    bool RemoveHandler(HandlerId id);
    // A handler that throws is logged and counts as not having taken the event.
    void Route(const PointerEvent& event) override;

private:
    struct Entry {
        HandlerId id;
        Layer layer;
        Handler handler;
    };
    bool Offer(Layer layer, const PointerEvent& event);

    std::vector<Entry> _handlers;
    HandlerId _nextId = 1;
};

} // namespace Engine2D
