// A set of tile models of the double-six set, held as one bit per tile so snapshots copy and compare
// without touching the heap.
#pragma once

#include "Players/Model/DominoModel.h"

#include <cstdint>

namespace Model {

class DominoModelSet {
public:
    // Throws std::invalid_argument for a model outside the double-six set.
    void Add(const DominoModel& model);
    bool Contains(const DominoModel& model) const;
    std::int32_t Count() const;
    bool Empty() const { return _bits == 0; }

    // The sum of the members' hashes: the same for the same members, whatever order they were added in.
    std::int32_t GetHashCode() const;

    friend bool operator==(const DominoModelSet&, const DominoModelSet&) = default;

private:
    std::uint32_t _bits = 0;
};

} // namespace Model
