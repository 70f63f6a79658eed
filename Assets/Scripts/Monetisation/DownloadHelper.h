// Downloads pictures by address for the screens, one waiting callback per address, and keeps every picture
// that was waited for, for the rest of the run.
#pragma once

#include "Data/Singleton.h"
#include "Engine2D/PictureDownloader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Dominoes {

class DownloadHelper : public Singleton<DownloadHelper> {
public:
    // A picture, or null when the download failed.
    using Callback = std::function<void(std::shared_ptr<const Engine2D::WebPicture> picture)>;

    // How pictures are decoded and bounded; the program's at start, or a test's. Takes effect for an
    // instance made afterwards.
    static void Configure(Engine2D::PictureDecoder decoder, Engine2D::PictureDownloadLimits limits = {});

    // Ignored without a callback. The callback replaces any earlier one for the address; a cached picture
    // answers at once, otherwise a download starts.
    void Download(const std::string& imageUrl, Callback callback);
    // Kept for the screens that call them; they do nothing.
    void AddDownloadListener() {}
    void RemoveDownloadListener() {}

    bool IsCached(const std::string& imageUrl) const { return cacheImage.count(imageUrl) != 0; }

protected:
    void Update() override;

private:
    void OnDownloaded(const std::string& imageUrl, std::shared_ptr<const Engine2D::WebPicture> picture,
                      const std::string& error);

    std::map<std::string, std::shared_ptr<const Engine2D::WebPicture>> cacheImage;
    std::map<std::string, Callback> callbacks;
    std::unique_ptr<Engine2D::PictureDownloader> _downloader;
};

} // namespace Dominoes
