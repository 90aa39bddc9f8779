// A tiny HTTP/1.1 server on 127.0.0.1 for tests: an ephemeral port, one thread per connection,
// routes with canned answers, including the broken ones a download must survive (a body cut
// short, a stall after the headers, chunked and close-delimited bodies, a trickle). Link
// Threads::Threads.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace wm::test {

// One canned answer. CutShort and Stall claim promisedLength in place of the body's real size;
// CutShort then ends the connection, while Stall holds it open. NoLength sends no length at all,
// so the end of the connection marks the end of the body.
struct HttpRoute {
    enum class Body { Normal, CutShort, Stall, Chunked, NoLength };
    int status = 200;
    std::string body;
    Body mode = Body::Normal;
    size_t promisedLength = 0;   // CutShort: the Content-Length claimed; body is what is sent
    size_t pieceSize = 0;        // >0: send the body in pieces of this size...
    int pieceDelayMs = 0;        // ...with this pause between them
    std::vector<std::pair<std::string, std::string>> headers{};  // extra headers
};

// One thread accepts and each connection is served on a thread of its own. Routes, recorded
// requests and the thread list are shared under mutex_. No thread blocks for long without looking
// at stopping_, which lets the destructor join them all.
class HttpServer {
public:
    HttpServer() {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listenFd_ < 0) throw std::runtime_error("test server: socket failed");
        int one = 1;
        ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so tests running side by side do not collide;
        // getsockname below reads back which one it was.
        addr.sin_port = 0;
        if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listenFd_, 16) != 0) {
            ::close(listenFd_);
            throw std::runtime_error("test server: bind/listen failed");
        }
        socklen_t len = sizeof addr;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last in the constructor's body, when the socket is listening and every member
        // exists, including the mutex declared after the thread.
        acceptThread_ = std::thread([this] { acceptLoop(); });
    }

    ~HttpServer() {
        // The order matters. Once the accept thread is joined, no connection can be added, so the
        // list taken below is complete.
        stopping_ = true;
        acceptThread_.join();
        ::close(listenFd_);
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            // The threads are moved out and joined without the lock, because serve() takes the
            // same mutex: joining while holding it could wait for ever.
            threads.swap(connections_);
        }
        for (auto& t : threads) t.join();
    }

    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    void route(const std::string& path, HttpRoute r) {
        std::lock_guard lock(mutex_);
        // Replaces an earlier answer for the same path. A request already being answered keeps the
        // copy it took.
        routes_[path] = std::move(r);
    }

    // Request targets as received, query included.
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // A port on 127.0.0.1 with nothing listening (bound, then closed at once).
    static int unusedPort() {
        // The same port 0 method as in the constructor, but without listen, so a connection to the
        // port is refused. The number has to be read before the socket is closed.
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

private:
    static constexpr int kMaxConnections = 64;  // a runaway client cannot make the test spin

    void acceptLoop() {
        int accepted = 0;
        while (!stopping_ && accepted < kMaxConnections) {
            pollfd p{listenFd_, POLLIN, 0};
            // Waiting at most 20 ms at a time keeps the loop returning to its stopping_ check; a
            // plain accept would block until a client came.
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listenFd_, nullptr, nullptr);
            if (fd < 0) continue;
            ++accepted;
            std::lock_guard lock(mutex_);
            // Closing the socket here, after serve(), covers every early return inside it.
            connections_.emplace_back([this, fd] { serve(fd); ::close(fd); });
        }
    }

    // Waits up to ms for the client; false once the server stops or the peer closes.
    bool waitWhileOpen(int fd, int ms) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!stopping_) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now()).count();
            if (left <= 0) return true;
            pollfd p{fd, POLLIN, 0};
            // Sleeps in slices of at most 20 ms so that a stop is noticed soon: a wait of 50 ms
            // becomes about 20, 20 and 10.
            int n = ::poll(&p, 1, static_cast<int>(left < 20 ? left : 20));
            if (n > 0) {
                char c;
                // Peeking leaves the byte in the socket. A result of 0 means that the peer has
                // closed its side.
                if (::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) <= 0) return false;
                // the client sent more (a pipelined request): nothing to do but wait on
                return true;
            }
        }
        return false;
    }

    bool sendAll(int fd, const std::string& data) {
        size_t off = 0;
        while (off < data.size()) {
            // send may take only part of the data, so the loop goes on from off. MSG_NOSIGNAL
            // turns a write to a closed connection into an error result; without it SIGPIPE would
            // end the whole test run.
            ssize_t n = ::send(fd, data.data() + off, data.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return false;
            off += static_cast<size_t>(n);
        }
        return true;
    }

    bool sendBody(int fd, const std::string& body, const HttpRoute& r, bool chunked) {
        // With no pieceSize the whole body goes out as one piece. An empty body sends nothing and
        // counts as success.
        size_t piece = r.pieceSize ? r.pieceSize : (body.empty() ? 1 : body.size());
        for (size_t off = 0; off < body.size(); off += piece) {
            std::string part = body.substr(off, piece);
            if (chunked) {
                char size[32];
                // A chunk starts with its size in hexadecimal: a part of 26 bytes is preceded by
                // "1a" and a line end.
                std::snprintf(size, sizeof size, "%zx\r\n", part.size());
                part = size + part + "\r\n";
            }
            if (!sendAll(fd, part)) return false;
            // Pauses only between pieces. A body of 10 bytes in pieces of 4 goes out as 4, 4 and
            // 2, with two pauses. A client that leaves during a pause ends the sending.
            if (r.pieceDelayMs > 0 && off + piece < body.size() && !waitWhileOpen(fd, r.pieceDelayMs))
                return false;
        }
        return true;
    }

    void serve(int fd) {
        std::string request;
        char buf[4096];
        // Reads until the blank line that ends the headers, or until 64 KiB have come without one.
        // A request body is not waited for.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            pollfd p{fd, POLLIN, 0};
            if (stopping_) return;
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, static_cast<size_t>(n));
        }
        // The target lies between the first two spaces: "GET /a?x=1 HTTP/1.1" gives the target
        // "/a?x=1" and the path "/a". The target is recorded whole, while routes are looked up by
        // path alone.
        size_t sp1 = request.find(' ');
        size_t sp2 = request.find(' ', sp1 + 1);
        if (sp1 == std::string::npos || sp2 == std::string::npos) return;
        std::string target = request.substr(sp1 + 1, sp2 - sp1 - 1);
        std::string path = target.substr(0, target.find('?'));

        // The route is copied under the lock and sent after it is released, so a slow answer holds
        // up neither other connections nor the test's own calls.
        HttpRoute r;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(target);
            auto it = routes_.find(path);
            if (it == routes_.end()) {
                r.status = 404;
                r.body = "not found";
            } else {
                r = it->second;
            }
        }

        // Each connection serves one request, which the client is told by "Connection: close".
        std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " +
                           (r.status < 400 ? "OK" : "Error") + "\r\nConnection: close\r\n";
        for (auto& [k, v] : r.headers) head += k + ": " + v + "\r\n";
        switch (r.mode) {
        case HttpRoute::Body::Normal:
            head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n\r\n";
            if (sendAll(fd, head)) sendBody(fd, r.body, r, false);
            break;
        case HttpRoute::Body::CutShort:
            // With promisedLength 100 and a body of 40 bytes, the client sees the connection end
            // 60 bytes early.
            head += "Content-Length: " + std::to_string(r.promisedLength) + "\r\n\r\n";
            if (sendAll(fd, head)) sendBody(fd, r.body, r, false);
            break;
        case HttpRoute::Body::Stall:
            head += "Content-Length: " + std::to_string(r.promisedLength) + "\r\n\r\n";
            // After the headers and whatever body there is, nothing more is sent. The loop ends
            // only when a wait reports that the client has closed or the server is stopping.
            if (sendAll(fd, head + r.body))
                while (waitWhileOpen(fd, 1000)) {}
            break;
        case HttpRoute::Body::Chunked:
            head += "Transfer-Encoding: chunked\r\n\r\n";
            // The empty chunk marks a complete body, so it is sent only if every piece went out.
            if (sendAll(fd, head) && sendBody(fd, r.body, r, true)) sendAll(fd, "0\r\n\r\n");
            break;
        case HttpRoute::Body::NoLength:
            if (sendAll(fd, head + "\r\n")) sendBody(fd, r.body, r, false);
            break;
        }
        ::shutdown(fd, SHUT_WR);
    }

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptThread_;
    // Mutable so that the const requests() can lock it too.
    mutable std::mutex mutex_;
    std::vector<std::thread> connections_;
    std::map<std::string, HttpRoute> routes_;
    std::vector<std::string> requests_;
};

}  // namespace wm::test
