// An environment made of the test's own variables, so no test depends on (or reaches) the real one.
#pragma once

#include "Engine2D/Environment.h"

#include <map>
#include <string>

namespace TestSupport {

Engine2D::Environment::Lookup FakeEnvironment(std::map<std::string, std::string> variables);

} // namespace TestSupport
