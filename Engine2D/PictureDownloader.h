// Downloads pictures over HTTPS on a worker thread, bounded in protocol, time, size and dimensions; the
// results wait until the main thread collects them, so every callback runs there.
#pragma once

#include "Engine2D/WebPicture.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Engine2D {

struct PictureDownloadLimits {
    double timeoutSeconds = 15.0;
    std::size_t maxBytes = 4U * 1024U * 1024U;
    std::int32_t maxDimension = 2048;
    std::int32_t maxRedirects = 3;
    // Trust only the certificates in this file instead of the system's (a test's own server); empty for
    // the system's.
    std::string certificateFile;
};

class PictureDownloader {
public:
    // A picture, or null with the error text.
    using Done = std::function<void(std::shared_ptr<const WebPicture> picture, const std::string& error)>;

    PictureDownloader(PictureDecoder decoder, PictureDownloadLimits limits = {});
    // Abandons the download under way and those queued; their callbacks never run.
    ~PictureDownloader();
    PictureDownloader(const PictureDownloader&) = delete;
    PictureDownloader& operator=(const PictureDownloader&) = delete;

    // Queues a GET of `url`; an address that is not https fails at the next collection without a request.
    void Download(const std::string& url, Done done);
    // Runs the callbacks of the downloads finished so far; the main thread's once per frame.
    void Collect();
    // Downloads queued, under way or waiting to be collected.
    std::size_t Pending() const;

private:
    struct Job {
        std::string url;
        Done done;
        std::shared_ptr<const WebPicture> picture;
        std::string error;
    };
    void Run();
    void Fetch(Job& job) const;

    PictureDecoder _decoder;
    PictureDownloadLimits _limits;
    mutable std::mutex _lock;
    std::condition_variable _wake;
    std::deque<Job> _queued;
    std::deque<Job> _finished;
    std::size_t _running = 0;
    bool _stopping = false;
    // Read by the transfer under way, so going away does not wait for its time-out.
    std::atomic<bool> _abort{false};
    // Last: stopped first, before the members it uses go.
    std::thread _worker;
};

} // namespace Engine2D
