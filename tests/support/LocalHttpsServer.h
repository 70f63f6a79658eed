// An HTTPS server on 127.0.0.1 for download tests: a self-signed certificate made for the run, written
// where only the test's own client is told to trust it, and answers from a table of routes.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

class LocalHttpsServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        // Set for a redirect.
        std::string location;
        // Waited before the answer (a slow server); cut short when the server stops.
        double delaySeconds = 0.0;
    };
    using Route = std::function<Response(const std::string& path)>;

    // Writes the certificate into `folder`.
    LocalHttpsServer(const std::filesystem::path& folder, Route route);
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    std::string Url(const std::string& path) const;
    std::string PlainUrl(const std::string& path) const;
    const std::filesystem::path& CertificateFile() const { return _certificate; }
    // Requests answered or under way so far.
    int Requests() const { return _requests; }

private:
    struct Tls;
    void Accept();
    void Serve(int connection);

    Route _route;
    std::filesystem::path _certificate;
    std::unique_ptr<Tls> _tls;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _requests{0};
    std::mutex _lock;
    std::vector<std::thread> _connections;
    std::thread _acceptor;
};

} // namespace TestSupport
