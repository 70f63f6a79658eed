// The test HTTPS server: OpenSSL with a certificate made at start, one thread per connection.
#include "support/LocalHttpsServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport {

namespace {

// Answers HTTPS requests from test clients on a loopback port. The constructor writes a fresh
// certificate to disk, loads it with its key into one TLS context, binds a port and starts the
// accepting thread last, once everything that thread reads is in place. That thread gives each
// connection a thread of its own, which reads one request, asks the route for a response, waits
// out its delay, writes it and closes. The route can therefore run on several threads at once. The
// destructor raises the shared stop flag and joins them all before the listener and context go.
constexpr int POLL_MILLISECONDS = 20;
constexpr long VALID_SECONDS = 24L * 60L * 60L;

void AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) {
        throw std::runtime_error("test certificate extension");
    }
    // The certificate stores a copy, so the local extension is still ours to free.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Self-signed for 127.0.0.1, and its own authority, so a client given this file trusts it.
X509* MakeCertificate(EVP_PKEY* key) {
    X509* certificate = X509_new();
    // The version field counts from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Dated a minute back, so the certificate is already valid when the first client checks it.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), VALID_SECONDS);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, NID_key_usage, "critical,digitalSignature,keyCertSign");
    // Clients connecting by address match it against this entry.
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes last because the signature covers every field set above.
    X509_sign(certificate, key, EVP_sha256());
    return certificate;
}

std::string StatusText(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

struct LocalHttpsServer::Tls {
    SSL_CTX* context = nullptr;
    // Freeing null does nothing, so a constructor that throws before creating the context still
    // cleans up.
    ~Tls() { SSL_CTX_free(context); }
};

LocalHttpsServer::LocalHttpsServer(const std::filesystem::path& folder, Route route)
    : _route(std::move(route)), _certificate(folder / "local-server.pem"), _tls(std::make_unique<Tls>()) {
    // A client that gives up mid-answer must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = MakeCertificate(key);
    if (FILE* out = std::fopen(_certificate.c_str(), "w")) {
        PEM_write_X509(out, certificate);
        std::fclose(out);
    }
    _tls->context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(_tls->context, certificate);
    SSL_CTX_use_PrivateKey(_tls->context, key);
    // The context holds its own references to both, so these can go.
    X509_free(certificate);
    EVP_PKEY_free(key);

    _listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at zero, so the system picks a free one, which getsockname then reads back
    // for the URLs.
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(_listener, 16) != 0) {
        throw std::runtime_error("the test server cannot listen");
    }
    socklen_t length = sizeof address;
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _acceptor = std::thread([this] { Accept(); });
}

LocalHttpsServer::~LocalHttpsServer() {
    _stopping = true;
    // Joined first: once the acceptor has ended, nothing can add to the list walked below.
    _acceptor.join();
    for (auto& connection : _connections) {
        connection.join();
    }
    close(_listener);
}

std::string LocalHttpsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_port) + path;
}

// Same port, but the server speaks only TLS, so a plain request fails the handshake and is not
// counted.
std::string LocalHttpsServer::PlainUrl(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LocalHttpsServer::Accept() {
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN, 0};
        // The timeout lets the loop notice a stop within about 20 ms when no client comes.
        if (poll(&waiting, 1, POLL_MILLISECONDS) <= 0) {
            continue;
        }
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection < 0) {
            continue;
        }
        std::lock_guard lock(_lock);
        _connections.emplace_back([this, connection] { Serve(connection); });
    }
}

void LocalHttpsServer::Serve(int connection) {
    SSL* tls = SSL_new(_tls->context);
    SSL_set_fd(tls, connection);
    std::string request;
    // After a failed handshake the request stays empty, so control falls through to the cleanup.
    if (SSL_accept(tls) == 1) {
        char buffer[1024];
        // Headers may arrive over several reads; the blank line ends them, and no request body is
        // awaited.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const int read = SSL_read(tls, buffer, sizeof buffer);
            if (read <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(read));
        }
    }
    const auto space = request.find(' ');
    if (space != std::string::npos) {
        ++_requests;
        // For "GET /a.zip HTTP/1.1" the spaces are at 3 and 10, so this takes 10 - 3 - 1 = 6
        // characters from index 4: "/a.zip".
        const std::string path = request.substr(space + 1, request.find(' ', space + 1) - space - 1);
        const Response response = _route(path);
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(response.delaySeconds);
        // Sleeps in short slices so that a long delay cannot hold up the destructor's join.
        while (!_stopping && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MILLISECONDS));
        }
        std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + StatusText(response.status) +
                           "\r\nContent-Length: " + std::to_string(response.body.size()) +
                           "\r\nConnection: close\r\n";
        if (!response.location.empty()) {
            head += "Location: " + response.location + "\r\n";
        }
        head += "\r\n";
        const std::string answer = head + response.body;
        for (std::size_t sent = 0; !_stopping && sent < answer.size();) {
            const int wrote = SSL_write(tls, answer.data() + sent, static_cast<int>(answer.size() - sent));
            if (wrote <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(wrote);
        }
        SSL_shutdown(tls);
    }
    SSL_free(tls);
    // SSL_set_fd leaves the socket with the caller, so SSL_free does not close it.
    close(connection);
}

} // namespace TestSupport
