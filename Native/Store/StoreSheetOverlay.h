// The desktop store's payment sheet drawn over the game: the product, its price, Buy and Cancel, on a
// dimmed screen that takes every press, as a phone's store sheet lies over the app that opened it.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Text.h"
#include "Native/Store/StoreSheet.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Native {

class StoreSheetOverlay final : public Engine2D::Component {
public:
    // Above the game's canvases and the ad overlay: the store's sheet covers everything.
    static constexpr std::int32_t SORTING_ORDER = 10001;

    explicit StoreSheetOverlay(std::weak_ptr<StoreSheet> sheet) : _sheet(std::move(sheet)) {}

    // The sheet's own canvas, kept across scene loads.
    static StoreSheetOverlay& Install(Engine2D::SceneGraph& scene, std::weak_ptr<StoreSheet> sheet);

    bool IsShowing() const { return _shownId.has_value(); }
    const Engine2D::Text& Title() const { return *_title; }
    const Engine2D::Text& Price() const { return *_price; }
    Engine2D::Button& BuyButton() const { return *_buy; }
    Engine2D::Button& CancelButton() const { return *_cancel; }
    void OnBuyClicked();
    void OnCancelClicked();

protected:
    void Awake() override;
    void Update() override;

private:
    void Build();
    Engine2D::Button& SheetButton(Engine2D::GameObject& panel, const char* name, const char* picture, float x,
                                  const char* caption);
    void Present(const SheetRequest& request);
    void Respond(bool buy);

    std::weak_ptr<StoreSheet> _sheet;
    std::optional<std::uint64_t> _shownId;
    Engine2D::GameObject* _curtain = nullptr;
    Engine2D::Text* _title = nullptr;
    Engine2D::Text* _description = nullptr;
    Engine2D::Text* _price = nullptr;
    Engine2D::Button* _buy = nullptr;
    Engine2D::Button* _cancel = nullptr;
};

} // namespace Native
