// The payment sheet shared by the store and the window.
#include "Native/Store/StoreSheet.h"

namespace Native {

std::uint64_t StoreSheet::Open(SheetRequest request, Answer answer) {
    std::lock_guard lock(_lock);
    request.id = _nextId++;
    _current = std::move(request);
    _answer = std::move(answer);
    return _current->id;
}

bool StoreSheet::Respond(std::uint64_t id, bool buy) {
    Answer answer;
    {
        std::lock_guard lock(_lock);
        if (!_current || _current->id != id) {
            return false;
        }
        _current.reset();
        answer = std::move(_answer);
        _answer = nullptr;
    }
    // Outside the lock: the store may open the next sheet while it answers.
    if (answer) {
        answer(buy);
    }
    return true;
}

std::optional<SheetRequest> StoreSheet::Current() const {
    std::lock_guard lock(_lock);
    return _current;
}

void StoreSheet::Withdraw() {
    std::lock_guard lock(_lock);
    _current.reset();
    _answer = nullptr;
}

} // namespace Native
