// A small HTTP server on 127.0.0.1 that a test starts to serve fixed replies.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace kestu::test {

// Serves one reply per path, one connection at a time, until destroyed. A
// reply's text is sent as it stands (status line, headers and body), with
// "{port}" replaced by the server's port; a silent path accepts the request
// and never answers. Only this machine's loopback address is bound.
class LocalHttpServer {
public:
    struct Reply {
        std::string raw;
        bool silent = false;
    };

    // "HTTP/1.1 200 OK" with a Content-Length that fits `body`.
    static Reply Ok(const std::string& body) {
        return {"HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body,
                false};
    }
    // A reply that announces more than it sends, then closes: a cut transfer.
    static Reply Cut(const std::string& body) {
        return {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size() * 2) +
                    "\r\nConnection: close\r\n\r\n" + body,
                false};
    }
    // A body ended only by closing, with no length to check beforehand.
    static Reply Unsized(const std::string& body) {
        return {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body, false};
    }
    static Reply Status(int code, const std::string& reason, const std::string& headers = "") {
        return {"HTTP/1.1 " + std::to_string(code) + " " + reason + "\r\n" + headers +
                    "Content-Length: 0\r\nConnection: close\r\n\r\n",
                false};
    }
    static Reply Silent() { return {"", true}; }

    explicit LocalHttpServer(std::map<std::string, Reply> replies) : replies_(std::move(replies)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (int connection : silent_) ::close(connection);
        if (listener_ >= 0) ::close(listener_);
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // How many requests have been answered or left silent so far.
    int Requests() const { return requests_; }

private:
    void Serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            Answer(connection);
        }
    }

    // Reads the request head (for at most two seconds) and sends the reply of its path.
    void Answer(int connection) {
        std::string request;
        char buffer[4096];
        for (int waits = 0; request.find("\r\n\r\n") == std::string::npos && waits < 40 && !stop_; ++waits) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 50) <= 0) continue;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        ++requests_;
        const std::size_t start = request.find(' ');
        const std::size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
        const std::string path = end == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
        const auto found = replies_.find(path);
        if (found != replies_.end() && found->second.silent) {
            silent_.push_back(connection);
            return;
        }
        std::string reply = found != replies_.end() ? found->second.raw
                                                    : "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
        for (std::size_t at = reply.find("{port}"); at != std::string::npos; at = reply.find("{port}"))
            reply.replace(at, 6, std::to_string(port_));
        std::size_t sent = 0;
        while (sent < reply.size()) {
            const ssize_t wrote = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) break;  // the client gave up, as it should past its limits
            sent += static_cast<std::size_t>(wrote);
        }
        ::shutdown(connection, SHUT_WR);
        ::close(connection);
    }

    std::map<std::string, Reply> replies_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::vector<int> silent_;
    std::thread thread_;
};

}  // namespace kestu::test
