// Environment lookups over a fixed map of variables.
#include "support/FakeEnvironment.h"

namespace TestSupport {

Engine2D::Environment::Lookup FakeEnvironment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
        const auto it = variables.find(std::string(name));
        return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

} // namespace TestSupport
