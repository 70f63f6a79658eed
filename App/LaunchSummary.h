// What a headless launch reached, in one line: the menu or not, which services started, and what the
// menu shows.
#pragma once

#include <optional>
#include <string>

namespace Engine2D {
class SceneGraph;
}

class LaunchSummary {
public:
    // `menuAfter`: virtual seconds until the menu opened, or empty when it never did.
    static std::string Describe(const Engine2D::SceneGraph& scene, std::optional<double> menuAfter);
};
