// Picture cache and waiting callbacks over the engine's downloader.
#include "Monetisation/DownloadHelper.h"

#include "Engine2D/Log.h"

namespace Dominoes {

namespace {

// Serves pictures by address from a cache, or through a downloader made at the first miss.
// Download files the callback under its address before it looks in the cache. OnDownloaded finds
// the callback again by address, so the one filed last is told. The setup is shared by the whole
// program and read only when a downloader is made.
struct Setup {
    Engine2D::PictureDecoder decoder;
    Engine2D::PictureDownloadLimits limits;
};

Setup& CurrentSetup() {
    static Setup setup;
    return setup;
}

} // namespace

void DownloadHelper::Configure(Engine2D::PictureDecoder decoder, Engine2D::PictureDownloadLimits limits) {
    CurrentSetup() = Setup{std::move(decoder), std::move(limits)};
}

void DownloadHelper::Download(const std::string& imageUrl, Callback callback) {
    if (!callback) {
        return;
    }
    callbacks[imageUrl] = std::move(callback);
    if (const auto cached = cacheImage.find(imageUrl); cached != cacheImage.end()) {
        // Runs a copy, since the callback may call Download for the same address and so replace
        // the stored function while it runs.
        const auto waiting = callbacks[imageUrl];
        waiting(cached->second);
        return;
    }
    if (!_downloader) {
        _downloader =
            std::make_unique<Engine2D::PictureDownloader>(CurrentSetup().decoder, CurrentSetup().limits);
    }
    // The weak token tells whether this instance still exists when the answer comes; without that
    // check the captured pointer could dangle.
    _downloader->Download(imageUrl,
                          [this, imageUrl, alive = std::weak_ptr<const void>(LifeToken())](
                              std::shared_ptr<const Engine2D::WebPicture> picture, const std::string& error) {
                              if (!alive.expired()) {
                                  OnDownloaded(imageUrl, std::move(picture), error);
                              }
                          });
}

void DownloadHelper::Update() {
    if (_downloader) {
        _downloader->Collect();
    }
}

// A picture nobody waits for is not kept.
void DownloadHelper::OnDownloaded(const std::string& imageUrl,
                                  std::shared_ptr<const Engine2D::WebPicture> picture,
                                  const std::string& error) {
    const auto waiting = callbacks.find(imageUrl);
    // A failure is not cached, so the next Download for the address tries again.
    if (!picture) {
        Engine2D::Log::Warning("A picture download failed: " + error);
        if (waiting != callbacks.end()) {
            const auto callback = waiting->second;
            callback(nullptr);
        }
        return;
    }
    if (waiting == callbacks.end()) {
        return;
    }
    // Cached before the callback runs, so a callback that asks for the same address again is
    // answered from the cache.
    cacheImage[imageUrl] = picture;
    const auto callback = waiting->second;
    callback(picture);
}

} // namespace Dominoes
