// The store's payment sheet as the desktop store and the window share it: the purchase waiting for the
// player's word, and the player's Buy or Cancel. Thread-safe: the store opens it from its own thread and
// the player answers on the main one.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace Native {

struct SheetRequest {
    std::string productTitle;
    std::string productDescription;
    std::string price;
    // Tells one sheet from the next, so a late answer to an old sheet never settles a new one.
    std::uint64_t id = 0;
};

class StoreSheet {
public:
    using Answer = std::function<void(bool buy)>;

    // Puts `request` up and returns its id; `answer` hears the player's word once.
    std::uint64_t Open(SheetRequest request, Answer answer);
    // The player's Buy (true) or Cancel on sheet `id`; false when that sheet is no longer up.
    bool Respond(std::uint64_t id, bool buy);
    std::optional<SheetRequest> Current() const;
    // Takes the sheet down without an answer: its store is going.
    void Withdraw();

private:
    mutable std::mutex _lock;
    std::optional<SheetRequest> _current;
    Answer _answer;
    std::uint64_t _nextId = 1;
};

} // namespace Native
