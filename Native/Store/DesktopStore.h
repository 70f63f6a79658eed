// The desktop's store: it sells what its products file lists, answers after a latency from its own
// thread, asks the player on its sheet (or answers as its settings say), and keeps every purchase it has
// charged for in a file until the game acknowledges it, delivering it again at each start until then.
#pragma once

#include "Engine2D/Purchasing/IPurchaseService.h"
#include "Native/Store/DesktopStoreSettings.h"
#include "Native/Store/StoreCatalogue.h"
#include "Native/Store/StorePurchaseFile.h"
#include "Native/Store/StoreSheet.h"
#include "Native/Store/StoreTimeline.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Native {

class DesktopStore final : public Engine2D::IPurchaseService {
public:
    // `productsPath`: the products file, read at each initialisation (empty: there is none).
    DesktopStore(std::string productsPath, StorePurchaseFile purchases, DesktopStoreSettings settings,
                 std::unique_ptr<StoreTimeline> timeline);
    ~DesktopStore() override;
    DesktopStore(const DesktopStore&) = delete;
    DesktopStore& operator=(const DesktopStore&) = delete;

    void Initialize(const std::vector<std::string>& consumableIds,
                    Engine2D::PurchaseServiceEvents events) override;
    std::vector<Engine2D::StoreProduct> Products() const override;
    void Purchase(const std::string& productId) override;
    void Acknowledge(const std::string& orderId) override;

    DesktopStoreSettings Settings() const;
    void SetSettings(const DesktopStoreSettings& settings);
    const std::shared_ptr<StoreSheet>& Sheet() const { return _sheet; }
    // The purchases the store holds open, as its file has them.
    std::vector<OpenPurchase> OpenPurchases() const;

private:
    void Start(const std::vector<std::string>& consumableIds);
    void StartPurchase(const Engine2D::StoreProduct& product, const DesktopStoreSettings& settings);
    void AskThePlayer(const Engine2D::StoreProduct& product, double latency);
    void Complete(const std::string& productId);
    void Defer(const std::string& productId);
    void Refuse(const std::string& productId, Engine2D::PurchaseFailureReason reason,
                const std::string& message);
    void DeliverOpenPurchases();
    // False (with the reason in the log) when the file could not be replaced.
    bool SaveRecord();
    // Takes a copy of the event and runs it on the main thread with the listener of the moment.
    template <class Call>
    void Tell(Call call);

    std::string _productsPath;
    StorePurchaseFile _file;
    std::shared_ptr<StoreSheet> _sheet = std::make_shared<StoreSheet>();
    mutable std::mutex _lock;
    DesktopStoreSettings _settings;
    Engine2D::PurchaseServiceEvents _events;
    std::vector<Engine2D::StoreProduct> _products;
    bool _initialized = false;
    // The one purchase under way: a store charges for one thing at a time.
    std::optional<std::string> _purchasing;
    std::vector<OpenPurchase> _open;
    // Last: stopped first, so no job runs against the members above once the store goes.
    std::unique_ptr<StoreTimeline> _timeline;
};

} // namespace Native
