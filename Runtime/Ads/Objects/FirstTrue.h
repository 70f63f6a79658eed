// Races load attempts: true as soon as one yields true, false once all have yielded false.
#pragma once

#include "Runtime/Core/Task.h"

#include <vector>

namespace Ovra::Internal {

class FirstTrue {
public:
    // False at once for no attempts. The attempts that are still running go on in the background. When
    // none yields true and one failed, the first failure in list order is passed on rather than hidden.
    static Task<bool> Of(const std::vector<Task<bool>>& attempts);
};

} // namespace Ovra::Internal
