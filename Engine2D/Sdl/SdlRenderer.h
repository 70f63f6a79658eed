// Draws a scene into the window: every camera's sprites (lowest depth first), then every canvas on top;
// only when the picture differs from the one on screen, so a still table costs no drawing.
#pragma once

#include "Engine2D/IRenderer.h"
#include "Engine2D/Sdl/FontSet.h"
#include "Engine2D/Sdl/PaintList.h"
#include "Engine2D/Sdl/ScaledPictureCache.h"
#include "Engine2D/Sdl/SdlPainter.h"
#include "Engine2D/Sdl/SdlWindow.h"
#include "Engine2D/Sdl/TextCache.h"
#include "Engine2D/Sdl/TextureCache.h"
#include "Engine2D/Sdl/WindowCanvas.h"

#include <cstdint>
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

    // Paints the scene's picture when it looks different from the last one painted (or after
    // Invalidate); otherwise leaves the window as it is.
    void Draw(SceneGraph& scene) override;
    // Whether the last Draw painted: only then is there a new picture to present.
    bool Painted() const { return _painted; }
    // Whether any picture was painted yet.
    bool HasPicture() const { return _paintedFrames > 0; }
    std::int64_t PaintedFrames() const { return _paintedFrames; }
    // The next Draw paints whatever it finds (the window lost its contents, or changed size).
    void Invalidate() { _invalid = true; }
    // Paints the picture on screen again, so the window's buffer holds it (to be read back).
    void Repaint();
    // After a painted frame is presented: lets the caches release what went unused.
    void EndFrame();

    TextureCache& Pictures() { return _pictures; }
    TextCache* Texts() { return _texts ? &*_texts : nullptr; }

private:
    void RecordCamera(const SceneGraph& scene, const Camera& camera);
    void RecordImage(const Image& image, const UiDrawItem& item);
    void RecordText(const Text& text, const UiDrawItem& item);
    void RecordQuad(const Picture& picture, const ScreenQuad& quad, const Rect& uv, Color tint,
                    const std::optional<Rect>& clip);
    // The shown picture, within `area` when only that changed.
    void PaintShown(const std::optional<Rect>& area);

    SdlWindow* _window;
    // The software renderer redoes on every draw what may be done once: sprites that lie at quarter
    // turns are drawn from pictures turned in advance, and pictures drawn at another size from copies
    // scaled in advance.
    bool _software;
    std::unique_ptr<ScaledPictureCache> _scaled;
    SdlPainter _painter;
    TextureCache _pictures;
    std::optional<TextCache> _texts;
    // The GL renderers paint the changed part into a kept canvas; the software one paints its window,
    // which it keeps, whole: its own scaling of a picture cut by a clip comes out a shade different.
    std::unique_ptr<WindowCanvas> _canvas;
    // The picture on screen, and this frame's, recorded into the other list so neither allocates anew.
    PaintList _shown;
    PaintList _next;
    bool _painted = false;
    bool _invalid = true;
    std::int64_t _paintedFrames = 0;
};

} // namespace Engine2D
