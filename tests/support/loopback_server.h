// A server on 127.0.0.1 for the tests of web requests. It answers by path: "/missing..." with 404, "/away..." with a
// redirect to the Location given after it ("/away?to=file:///etc/hostname"), anything else with 200 and "echo "
// followed by the method. It keeps every request it was sent. Each wait is bounded, and it stops with the test.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace popcomb {

// One background thread answers clients one after another. _requests is shared with the test and
// guarded by _mutex; the port and socket are set before the thread starts.
class LoopbackServer {
 public:
  LoopbackServer() {
    _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(_socket, 8), 0);
    // The port was left at 0, so the system picked a free one; getsockname reads back which.
    socklen_t length = sizeof address;
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    // The thread sees the flag after a poll of at most 20 ms, or after the client in hand. The
    // socket is closed only after the join, as the thread uses it until then.
    _isStopping = true;
    _thread.join();
    close(_socket);
  }

  int Port() const { return _port; }
  std::string Url(const std::string& path = "/") const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }
  std::vector<std::string> Requests() {
    const std::lock_guard lock(_mutex);
    return _requests;
  }

  // A port on the loopback where nobody listens.
  static int ClosedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Bound but never listening, then closed, so a connection to this port finds no server.
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
  }

 private:
  static constexpr int kMaxRequests = 64;

  void Serve() {
    int served = 0;
    while (!_isStopping && served < kMaxRequests) {
      pollfd waiting{_socket, POLLIN, 0};
      if (poll(&waiting, 1, 20) <= 0) continue;
      const int client = accept(_socket, nullptr, nullptr);
      if (client < 0) continue;
      ++served;
      const std::string request = Read(client);
      {
        const std::lock_guard lock(_mutex);
        // Stored before the answer is sent, so a test that has its answer also finds the request
        // in Requests().
        _requests.push_back(request);
      }
      const std::string answer = AnswerTo(request);
      // MSG_NOSIGNAL makes a client that hung up an error result instead of a signal that ends the
      // process.
      send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      close(client);
    }
  }

  static std::string AnswerTo(const std::string& request) {
    // In "GET /missing HTTP/1.1" the first space is at 3, so the path starts at 4 and runs 8
    // characters to the next space.
    const size_t pathStart = request.find(' ') + 1;
    const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
    if (path.rfind("/missing", 0) == 0) return Answer(404, "Not Found", "", "nothing here");
    // 9 is the length of "/away?to="; the rest goes into the Location header as it came.
    if (path.rfind("/away?to=", 0) == 0) return Answer(302, "Found", "Location: " + path.substr(9) + "\r\n", "");
    return Answer(200, "OK", "", "echo " + request.substr(0, request.find(' ')));
  }

  static std::string Answer(int status, const char* reason, const std::string& headers, const std::string& body) {
    return fmt::format("HTTP/1.1 {} {}\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", status, reason, headers,
                       body.size(), body);
  }

  static std::string Read(int client) {
    std::string request;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      const size_t headEnd = request.find("\r\n\r\n");
      if (headEnd != std::string::npos) {
        const size_t lengthAt = request.find("Content-Length: ");
        // A missing header gives npos, which is not below headEnd, so the length is 0. The same
        // test ignores the text if it stands only in the body.
        const size_t length = lengthAt < headEnd ? std::stoul(request.substr(lengthAt + 16)) : 0;
        // The 4 is the blank line's "\r\n\r\n": a head ending at 60 with a body of 5 is complete
        // at 69 bytes.
        if (request.size() >= headEnd + 4 + length) break;
      }
      pollfd waiting{client, POLLIN, 0};
      if (poll(&waiting, 1, 100) <= 0) continue;
      char buffer[4096];
      const ssize_t count = recv(client, buffer, sizeof buffer, 0);
      // The client closed or failed; what has arrived so far is returned.
      if (count <= 0) break;
      request.append(buffer, static_cast<size_t>(count));
    }
    return request;
  }

  int _socket = -1;
  int _port = 0;
  std::atomic<bool> _isStopping = false;
  std::mutex _mutex;
  std::vector<std::string> _requests;
  std::thread _thread;
};

}  // namespace popcomb
