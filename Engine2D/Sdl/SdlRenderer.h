// Draws a scene into the window: every camera's sprites (lowest depth first), then every canvas on top.
#pragma once

#include "Engine2D/IRenderer.h"
#include "Engine2D/Sdl/FontSet.h"
#include "Engine2D/Sdl/ScaledPictureCache.h"
#include "Engine2D/Sdl/SdlPainter.h"
#include "Engine2D/Sdl/SdlWindow.h"
#include "Engine2D/Sdl/TextCache.h"
#include "Engine2D/Sdl/TextureCache.h"

#include <memory>
#include <optional>

namespace Engine2D {

class Camera;
class Image;
class Text;
struct UiDrawItem;

class SdlRenderer final : public IRenderer {
public:
    // Without fonts texts are left out (the backend has said why).
    SdlRenderer(SdlWindow& window, const Resources& resources, std::shared_ptr<const FontSet> fonts);

    void Draw(SceneGraph& scene) override;
    // After the frame is presented: lets the text cache release what went unused.
    void EndFrame();

    TextureCache& Pictures() { return _pictures; }
    TextCache* Texts() { return _texts ? &*_texts : nullptr; }

private:
    void DrawCamera(const SceneGraph& scene, const Camera& camera);
    void DrawImage(const Image& image, const UiDrawItem& item);
    void DrawText(const Text& text, const UiDrawItem& item);

    SdlWindow* _window;
    // The software renderer redoes on every draw what may be done once: sprites that lie at quarter
    // turns are drawn from pictures turned in advance, and pictures drawn at another size from copies
    // scaled in advance.
    bool _software;
    std::unique_ptr<ScaledPictureCache> _scaled;
    SdlPainter _painter;
    TextureCache _pictures;
    std::optional<TextCache> _texts;
};

} // namespace Engine2D
