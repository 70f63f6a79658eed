// Default pointer routing: UI handlers before world handlers.
#include "Engine2D/PointerRouter.h"

#include "Engine2D/Log.h"

#include <exception>
#include <string>

namespace Engine2D {

// Offers each pointer event to the UI handlers and, if none takes it, to the world handlers, in
// the order they were added. The first handler to return true ends the round. One that throws is
// logged and counts as not having taken the event, so the next is asked.
PointerRouter::HandlerId PointerRouter::AddHandler(Layer layer, Handler handler) {
    _handlers.push_back(Entry{_nextId, layer, std::move(handler)});
    return _nextId++;
}

bool PointerRouter::RemoveHandler(HandlerId id) {
    // Gives false for an id that is unknown or already removed.
    return std::erase_if(_handlers, [id](const Entry& e) { return e.id == id; }) > 0;
}

void PointerRouter::Route(const PointerEvent& event) {
    if (!Offer(Layer::Ui, event)) {
        Offer(Layer::World, event);
    }
}

bool PointerRouter::Offer(Layer layer, const PointerEvent& event) {
    // A copy: a handler may add or remove handlers.
    for (const Entry& entry : std::vector<Entry>(_handlers)) {
        if (entry.layer != layer) {
            continue;
        }
        try {
            if (entry.handler(event)) {
                return true;
            }
        } catch (const std::exception& e) {
            Log::Error(std::string("Pointer handler failed: ") + e.what());
        } catch (...) {
            Log::Error("Pointer handler failed: unknown exception");
        }
    }
    return false;
}

} // namespace Engine2D
