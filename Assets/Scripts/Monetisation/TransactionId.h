// The id shared by the events of one chip movement or purchase.
#pragma once

#include <cstdint>
#include <string>

namespace Dominoes {

class TransactionId {
public:
    // Whole Unix seconds now plus a random fraction in [0, 1] rounded to 3 decimals, as decimal text.
    static std::string Create();
    static std::string Create(std::int64_t unixSeconds, float fraction);
};

} // namespace Dominoes
