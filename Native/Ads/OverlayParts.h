// The building blocks the ad overlay is drawn with, in the look of the game's dialogs.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"
#include "Engine2D/Vector2.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Native::OverlayParts {

inline constexpr const char* FRAME_PICTURE = "Images/NewImage/Frame/dialog";
inline constexpr const char* CLOSE_PICTURE = "Images/NewImage/Button/btn_orange";
inline constexpr Engine2D::Color INK{0.30F, 0.17F, 0.07F, 1.0F};
inline constexpr Engine2D::Color TITLE_INK{0.55F, 0.27F, 0.05F, 1.0F};

// A canvas of its own, drawn over the game's at `sortingOrder` and kept across scene loads.
Engine2D::GameObject& OverlayCanvas(Engine2D::SceneGraph& scene, std::string_view name,
                                    std::int32_t sortingOrder);
// A dimmed layer over the whole of `parent` that catches every press, so nothing of the game under it can
// be touched.
Engine2D::GameObject& Curtain(Engine2D::GameObject& parent, std::string_view name, float alpha);
// A child of `parent` centred at `position` (canvas units from the parent's centre) with `size`.
Engine2D::GameObject& Element(Engine2D::GameObject& parent, std::string_view name, Engine2D::Vector2 position,
                              Engine2D::Vector2 size);
// Anchored to every edge of its parent.
void Stretch(Engine2D::GameObject& object);
// A text that lets the pointer through to what lies under it.
Engine2D::Text& AddText(Engine2D::GameObject& object, std::int32_t fontSize, Engine2D::Color color,
                        std::string text = {});

} // namespace Native::OverlayParts
