// Picture downloads with libcurl on one worker thread.
#include "Engine2D/PictureDownloader.h"

#include "Engine2D/PictureHeader.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace Engine2D {

namespace {

// Fetches queued https pictures one at a time on a worker thread and hands the outcomes back
// through a second queue. The worker checks the address, runs the transfer, reads the size
// declared in the header and only then decodes; the first step that fails leaves its error text in
// the job. A finished job waits until its callback is run by the thread that collects. One mutex
// guards both queues, the running count and the stop flag, while an atomic flag cuts a transfer
// short.
constexpr const char* HTTPS = "https://";
constexpr long MILLISECONDS = 1000;

// Shared by Fetch and the two curl callbacks, which get it as their user pointer; it must live
// until the transfer has ended.
struct Transfer {
    std::vector<std::uint8_t> body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* abort = nullptr;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Tested before the append, so the body stays within the limit even if the server declares no
    // length. With a limit of 4194304 and 4190000 bytes held, a block of 4304 still fits and one
    // of 4305 does not.
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0; // ends the transfer
    }
    transfer.body.insert(transfer.body.end(), data, data + bytes);
    return bytes;
}

int KeepGoing(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero result makes curl abort the transfer.
    return static_cast<Transfer*>(user)->abort->load() ? 1 : 0;
}

void StartCurlOnce() {
    // A local static runs curl's global set-up a single time, however many downloaders are made.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)started;
}

using Curl = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

void Configure(CURL* curl, const std::string& url, const PictureDownloadLimits& limits, Transfer& transfer,
               char* errors) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Redirects too stay on https.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
    // Covers the whole transfer, connecting included: 15.0 seconds become 15000. A value that
    // truncates to 0 means no time limit to curl.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutSeconds * MILLISECONDS));
    // Keeps curl from using signals for time-outs, which do not mix with a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Turns a status of 400 or above into an error, so an error page is not taken for a picture.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Refuses early when the declared length is too large; WriteBody catches the rest.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress reports are off by default, and KeepGoing would not be called without this.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, KeepGoing);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
    if (!limits.certificateFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, limits.certificateFile.c_str());
    }
}

} // namespace

PictureDownloader::PictureDownloader(PictureDecoder decoder, PictureDownloadLimits limits)
    : _decoder(std::move(decoder)), _limits(std::move(limits)) {
    // Before the thread starts, since the worker may use curl at once.
    StartCurlOnce();
    _worker = std::thread([this] { Run(); });
}

PictureDownloader::~PictureDownloader() {
    {
        // Set under the lock, so the worker cannot test its condition, miss the change and then
        // sleep through the wake-up.
        std::lock_guard lock(_lock);
        _stopping = true;
    }
    _abort = true;
    _wake.notify_all();
    _worker.join();
}

void PictureDownloader::Download(const std::string& url, Done done) {
    {
        std::lock_guard lock(_lock);
        _queued.push_back(Job{url, std::move(done), nullptr, {}});
    }
    _wake.notify_one();
}

void PictureDownloader::Collect() {
    std::deque<Job> finished;
    {
        std::lock_guard lock(_lock);
        // Taken out in one swap, so the callbacks run unlocked and may queue further downloads;
        // jobs that finish meanwhile wait for the next collection.
        finished.swap(_finished);
    }
    for (auto& job : finished) {
        if (job.done) {
            job.done(job.picture, job.error);
        }
    }
}

std::size_t PictureDownloader::Pending() const {
    std::lock_guard lock(_lock);
    return _queued.size() + _running + _finished.size();
}

void PictureDownloader::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_lock);
            _wake.wait(lock, [this] { return _stopping || !_queued.empty(); });
            // Stopping comes before the queue, so waiting jobs are dropped.
            if (_stopping) {
                return;
            }
            job = std::move(_queued.front());
            _queued.pop_front();
            ++_running;
        }
        Fetch(job);
        // The count and the queue change under one lock, so Pending never misses the job or counts
        // it twice.
        std::lock_guard lock(_lock);
        --_running;
        if (!_stopping) {
            _finished.push_back(std::move(job));
        }
    }
}

void PictureDownloader::Fetch(Job& job) const {
    if (job.url.rfind(HTTPS, 0) != 0) {
        job.error = "Only https pictures are downloaded";
        return;
    }
    const Curl curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        job.error = "The download could not be set up";
        return;
    }
    Transfer transfer;
    transfer.maxBytes = _limits.maxBytes;
    transfer.abort = &_abort;
    char errors[CURL_ERROR_SIZE] = {};
    Configure(curl.get(), job.url, _limits, transfer, errors);
    const CURLcode result = curl_easy_perform(curl.get());
    // Asked before the general result, because stopping in WriteBody reaches here as a mere write
    // error.
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        job.error = fmt::format("The picture is larger than {} bytes", _limits.maxBytes);
        return;
    }
    if (result != CURLE_OK) {
        // The buffer has the detailed text, but curl may leave it empty.
        job.error = errors[0] != '\0' ? std::string(errors) : std::string(curl_easy_strerror(result));
        return;
    }
    const auto size = PictureHeader::Dimensions(transfer.body);
    if (!size) {
        job.error = "The download is not a PNG or JPEG picture";
        return;
    }
    if (size->first > _limits.maxDimension || size->second > _limits.maxDimension) {
        job.error = fmt::format("The picture is {} x {} pixels, more than {} a side", size->first,
                                size->second, _limits.maxDimension);
        return;
    }
    std::string problem;
    job.picture = _decoder ? _decoder(transfer.body, problem) : nullptr;
    if (!job.picture) {
        job.error = "The picture cannot be decoded: " + (_decoder ? problem : std::string("no decoder"));
    }
}

} // namespace Engine2D
