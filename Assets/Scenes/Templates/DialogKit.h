// The one look of every dialog: backdrop, framed panel, title, close button, labelled buttons, chip
// counter and texts, so that each dialog's template is a short builder of these parts.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "Engine2D/Vector2.h"
#include "Engine2D/WeakRef.h"
#include "UI/Dialog.h"
#include "UI/MultilingualText.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Dominoes::Scenes {

class DialogKit {
public:
    // Canvas units (the 540 x 960 portrait reference), y up, from the parent's centre.
    static constexpr Engine2D::Vector2 NOTICE_SIZE{440.0F, 180.0F};
    static constexpr Engine2D::Vector2 BUTTON_SIZE{200.0F, 70.0F};
    static constexpr Engine2D::Vector2 CLOSE_SIZE{56.0F, 52.0F};
    static constexpr Engine2D::Vector2 COUNTER_SIZE{190.0F, 54.0F};
    static constexpr float BACKDROP_ALPHA = 0.6F;
    static constexpr std::int32_t TITLE_FONT = 38;
    static constexpr std::int32_t BODY_FONT = 28;
    static constexpr std::int32_t BUTTON_FONT = 30;
    static constexpr Engine2D::Color INK{0.30F, 0.17F, 0.07F, 1.0F};
    static constexpr Engine2D::Color TITLE_INK{0.55F, 0.27F, 0.05F, 1.0F};
    static constexpr Engine2D::Color BUTTON_INK = Engine2D::Color::White();
    static constexpr Engine2D::Color COUNTER_BACK{0.16F, 0.09F, 0.03F, 0.85F};
    static constexpr Engine2D::Color COUNTER_INK{1.0F, 0.86F, 0.35F, 1.0F};

    enum class ButtonStyle {
        Primary,   // the way forward: green
        Secondary, // the other choice: orange
    };

    struct ChipCounter {
        Engine2D::GameObject* root = nullptr;
        // The chip picture: where a chip shower should land.
        Engine2D::GameObject* icon = nullptr;
        Engine2D::Text* value = nullptr;
    };

    // The template's root, stretched over its parent, carrying the dialog component D.
    template <class D>
    static D& Root(Engine2D::SceneGraph& scene, std::string_view name) {
        Engine2D::GameObject* root = scene.CreateObject(std::string(name));
        Stretch(*root);
        return *root->AddComponent<D>();
    }

    // A dimmed full-screen backdrop whose press calls the dialog's OnTouchOutside; it becomes the
    // dialog's blurBackground.
    static Engine2D::GameObject& Backdrop(Dialog& dialog);
    // The framed panel the dialog's content sits on, centred.
    static Engine2D::GameObject& Panel(Dialog& dialog, Engine2D::Vector2 size);
    // The panel's title along its top edge.
    static MultilingualText& Title(Engine2D::GameObject& panel, const std::string& key);
    // A wrapped, translated text.
    static MultilingualText& Label(Engine2D::GameObject& parent, const std::string& key,
                                   Engine2D::Vector2 position, Engine2D::Vector2 size,
                                   std::int32_t fontSize = BODY_FONT, Engine2D::Color color = INK);
    // The close button at the panel's top-right corner, calling the dialog's OnCloseClicked.
    static Engine2D::Button& CloseButton(Dialog& dialog, Engine2D::GameObject& panel);
    // A labelled button that calls `handler`; bind a dialog's handler with Handler().
    static Engine2D::Button& ActionButton(Engine2D::GameObject& parent, const std::string& key,
                                          Engine2D::Vector2 position, std::function<void()> handler,
                                          ButtonStyle style = ButtonStyle::Primary);
    // A button of `size` whose caption is set by code (a price), not translated.
    static Engine2D::Button& CaptionButton(Engine2D::GameObject& parent, std::string_view name,
                                           Engine2D::Vector2 position, Engine2D::Vector2 size,
                                           Engine2D::Text*& caption,
                                           ButtonStyle style = ButtonStyle::Primary);
    // The player's chips: the chip picture and the amount beside it.
    static ChipCounter Counter(Engine2D::GameObject& parent, Engine2D::Vector2 position);

    // A call of `dialog`'s public handler that does nothing once the dialog is gone.
    template <class D, class Base>
    static std::function<void()> Handler(D& dialog, void (Base::*handler)()) {
        return [target = Engine2D::WeakRef<D>(&dialog), handler] {
            if (D* alive = target.Get()) {
                (alive->*handler)();
            }
        };
    }

    // An element under `parent` at `position` with `size`.
    static Engine2D::GameObject& Element(Engine2D::GameObject& parent, std::string_view name,
                                         Engine2D::Vector2 position, Engine2D::Vector2 size);
    static void Stretch(Engine2D::GameObject& object);
};

} // namespace Dominoes::Scenes
