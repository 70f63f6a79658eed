// Process-wide full-screen displayer.
#include "Runtime/Bridge/MediationManager.h"

namespace Ovra::Internal {

MediationManager& MediationManager::Instance() {
    static MediationManager instance;
    return instance;
}

} // namespace Ovra::Internal
