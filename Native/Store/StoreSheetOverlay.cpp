// The store's sheet over the game.
#include "Native/Store/StoreSheetOverlay.h"

#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Native/Ads/OverlayParts.h"

namespace Native {

using namespace OverlayParts;
using Engine2D::Vector2;

namespace {

// Mirrors the shared sheet onto a canvas built once in Awake. Update polls the sheet each frame,
// Present fills in the texts when a new request id appears, and a press on either button travels
// through Respond back to the sheet under that same id. _shownId ties these together: it names the
// request on screen and is empty while the curtain is down.
constexpr Vector2 SHEET_SIZE{520.0F, 400.0F};
// The sheet rises from the bottom of the screen, a margin above its edge.
constexpr float SHEET_MARGIN = 10.0F;
constexpr Vector2 BUTTON_SIZE{200.0F, 70.0F};
// Half the distance between the button centres: at 110 either side with a width of 200, a gap of
// 20 stays between Buy and Cancel.
constexpr float BUTTON_X = 110.0F;
constexpr float BUTTON_Y = -130.0F;
constexpr float SHEET_CURTAIN_ALPHA = 0.7F;
constexpr const char* SHEET_STORE_NAME = "Desktop Store";
constexpr const char* BUY_PICTURE = "Images/NewImage/Button/btn_green";
constexpr const char* CANCEL_PICTURE = "Images/NewImage/Button/btn_orange";

} // namespace

StoreSheetOverlay& StoreSheetOverlay::Install(Engine2D::SceneGraph& scene, std::weak_ptr<StoreSheet> sheet) {
    return *OverlayCanvas(scene, "StoreSheetOverlay", SORTING_ORDER)
                .AddComponent<StoreSheetOverlay>(std::move(sheet));
}

void StoreSheetOverlay::Awake() {
    Build();
    // Only the curtain is switched, not this component's own object, so Update keeps running and
    // can notice the next sheet.
    _curtain->SetActive(false);
}

void StoreSheetOverlay::Build() {
    _curtain = &Curtain(*GetGameObject(), "StoreCurtain", SHEET_CURTAIN_ALPHA);

    Engine2D::GameObject& panel = Element(*_curtain, "StoreSheet", {}, SHEET_SIZE);
    auto& rect = Engine2D::RectTransform::Of(panel);
    rect.SetAnchors({0.5F, 0.0F}, {0.5F, 0.0F});
    // The anchor is the bottom centre of the screen, so the centre goes up by the margin plus half
    // the height: 10 + 200 = 210.
    rect.SetAnchoredPosition({0.0F, SHEET_MARGIN + SHEET_SIZE.y * 0.5F});
    panel.AddComponent<Engine2D::Image>(FRAME_PICTURE);
    AddText(Element(panel, "StoreName", {0.0F, 150.0F}, {440.0F, 36.0F}), 24, INK, SHEET_STORE_NAME);
    _title = &AddText(Element(panel, "StoreProduct", {0.0F, 95.0F}, {440.0F, 50.0F}), 34, TITLE_INK);
    _description = &AddText(Element(panel, "StoreDescription", {0.0F, 35.0F}, {440.0F, 60.0F}), 22, INK);
    _description->SetWrap(true);
    _price = &AddText(Element(panel, "StorePrice", {0.0F, -40.0F}, {440.0F, 60.0F}), 44, TITLE_INK);
    _buy = &SheetButton(panel, "StoreBuy", BUY_PICTURE, BUTTON_X, "Buy");
    _buy->AddOnClick([this] { OnBuyClicked(); });
    _cancel = &SheetButton(panel, "StoreCancel", CANCEL_PICTURE, -BUTTON_X, "Cancel");
    _cancel->AddOnClick([this] { OnCancelClicked(); });
}

Engine2D::Button& StoreSheetOverlay::SheetButton(Engine2D::GameObject& panel, const char* name,
                                                 const char* picture, float x, const char* caption) {
    Engine2D::GameObject& object = Element(panel, name, {x, BUTTON_Y}, BUTTON_SIZE);
    auto* face = object.AddComponent<Engine2D::Image>(picture);
    auto* button = object.AddComponent<Engine2D::Button>();
    button->SetTargetGraphic(face);
    Engine2D::GameObject& label = Element(object, "Label", {}, {});
    Stretch(label);
    AddText(label, 30, Engine2D::Color::White(), caption);
    return *button;
}

void StoreSheetOverlay::Update() {
    // The weak pointer lets the store go at any time; a sheet that is gone is treated like one
    // with no request.
    const auto sheet = _sheet.lock();
    const auto current = sheet ? sheet->Current() : std::nullopt;
    if (!current) {
        _shownId.reset();
        _curtain->SetActive(false);
        return;
    }
    // An empty _shownId differs from every id, so the first request passes too. While the id stays
    // the same the texts are left alone, and a new id replaces the old sheet without hiding the
    // curtain first.
    if (_shownId != current->id) {
        Present(*current);
    }
}

void StoreSheetOverlay::Present(const SheetRequest& request) {
    _shownId = request.id;
    _title->SetText(request.productTitle);
    _description->SetText(request.productDescription);
    _price->SetText(request.price);
    _curtain->SetActive(true);
}

void StoreSheetOverlay::OnBuyClicked() {
    Respond(true);
}

void StoreSheetOverlay::OnCancelClicked() {
    Respond(false);
}

void StoreSheetOverlay::Respond(bool buy) {
    // A second press before the next sheet is presented finds no id and does nothing.
    if (!_shownId) {
        return;
    }
    // The id is copied and the state cleared before the sheet is told, because its answer runs
    // inside the call and may open another sheet, which the next Update then presents. A false
    // return needs no handling: that sheet was already down.
    const std::uint64_t id = *_shownId;
    _shownId.reset();
    _curtain->SetActive(false);
    if (const auto sheet = _sheet.lock()) {
        sheet->Respond(id, buy);
    }
}

} // namespace Native
