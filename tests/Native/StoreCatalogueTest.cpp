// The desktop store's products file: what makes it unusable, which listings are left out, and prices.
#include "Native/Store/StoreCatalogue.h"

#include "Engine2D/Log.h"

#include <gtest/gtest.h>

namespace {

using Native::StoreCatalogue;
using Native::StoreCatalogueError;

TEST(StoreCatalogueTest, RefusesAFileThatIsNoCatalogue) {
    // Forty nested arrays are well-formed JSON, so this text is not refused for its syntax.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    // The padding alone fills the size limit, so the whole text is over it. Currency and products
    // are valid here, which leaves the size as the reason for the refusal.
    const std::string huge = R"({"currency": {"code": "USD"}, "products": [], "pad": ")" +
                             std::string(StoreCatalogue::MAX_BYTES, 'x') + "\"}";
    for (const std::string& text :
         {std::string(), std::string("not json"), std::string("[]"), deep, huge,
          std::string(R"({"products": []})"), std::string(R"({"currency": {"code": ""}, "products": []})"),
          std::string(R"({"currency": {"code": "USD"}, "products": {}})")}) {
        // Only the first 60 characters go into a failure message, or the huge text would flood it.
        EXPECT_THROW(StoreCatalogue::Parse(text), StoreCatalogueError) << text.substr(0, 60);
    }
}

TEST(StoreCatalogueTest, LeavesOutEachListingItCannotSellAndSaysWhich) {
    Engine2D::ScopedLogCapture capture;
    const auto catalogue = StoreCatalogue::Parse(R"({
        "currency": {"code": "USD", "symbol": "$"},
        "products": [
            {"id": "good", "title": "Good", "price": 1.5},
            {"id": "negative", "title": "Negative", "price": -0.01},
            {"id": "text", "title": "Text", "price": "0.99"},
            {"title": "No id", "price": 1},
            {"id": "untitled", "price": 1},
            {"id": "good", "title": "Twice", "price": 2},
            7,
            {"id": "free", "title": "Free", "price": 0}
        ]})");
    // Of the eight entries two remain. The other six each give one warning: a negative price, a
    // price given as text, a missing id, a missing title, a repeated id and a bare number.
    ASSERT_EQ(catalogue.Products().size(), 2U);
    // When an id is repeated the first listing wins, so the title is "Good" and not "Twice".
    EXPECT_EQ(catalogue.Products()[0].title, "Good");
    // A price of zero can be sold; only prices below zero are left out.
    EXPECT_EQ(catalogue.Products()[1].id, "free");
    EXPECT_EQ(capture->Count(Engine2D::LogLevel::Warning, "cannot sell"), 6U);
    EXPECT_TRUE(capture->Contains("its price is negative"));
}

TEST(StoreCatalogueTest, WritesPricesInItsCurrency) {
    struct PriceCase {
        const char* currency;
        double price;
        const char* text;
    };
    // Without a symbol the code follows the amount after a space, and without a decimals member
    // two places are written, so 0.5 euro reads "0.50 EUR". With zero decimals and symbol_after,
    // 22000 reads "22000 ₫".
    const PriceCase cases[] = {
        {R"({"code": "USD", "symbol": "$"})", 4.99, "$4.99"},
        {R"({"code": "USD", "symbol": "$"})", 40.0, "$40.00"},
        {R"({"code": "VND", "symbol": "₫", "decimals": 0, "symbol_after": true})", 22000.0, "22000 ₫"},
        {R"({"code": "EUR"})", 0.5, "0.50 EUR"},
        // Members of the wrong type are ignored, never a failure of the whole file.
        {R"({"code": "USD", "symbol": "$", "symbol_after": 1, "decimals": "0"})", 4.99, "$4.99"},
    };
    for (const auto& c : cases) {
        const auto catalogue =
            StoreCatalogue::Parse(std::string(R"({"currency": )") + c.currency + R"(, "products": []})");
        EXPECT_EQ(catalogue.PriceText(c.price), c.text);
    }
}

} // namespace
