/*
 * Serves HTTP on libmicrohttpd. bind opens the listening socket; serve hands that socket to a
 * pooled daemon and then, until stop(), checks every 100 ms for connections whose request has run
 * past the deadline and cuts them. On the engine threads, the access callback gathers the body in
 * a RequestState, refuses oversized bodies with 413, and passes a Request to the handler; queue()
 * then sends the handler's Reply with fixed security headers. The Connections table is shared by
 * libmicrohttpd's callbacks and the serving thread under its own mutex.
 */
#include "server/http_engine.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace scored {

namespace {

using Clock = std::chrono::steady_clock;

// What the engine keeps for one request between the calls of the access
// handler: the body as it arrives.
struct RequestState {
  std::string target;
  std::string body;
  // Once this is set, later chunks are still read but dropped, and the 413 goes out when the
  // request ends.
  bool tooLarge = false;
};

// Returns an empty string for a null address or for any family other than IPv4 and IPv6.
std::string addressText(const sockaddr* address) {
  char text[INET6_ADDRSTRLEN] = "";
  if (!address) return text;
  if (address->sa_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
  } else if (address->sa_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
  }
  return text;
}

std::string header(MHD_Connection* connection, const char* name) {
  const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
  return value ? value : "";
}

}  // namespace

// Every open connection with the time its current request began: when the
// connection was accepted, or when the previous answer on it was sent. The
// serving thread closes (shuts down) the ones whose request is still arriving
// past the deadline; the socket stays open until libmicrohttpd has been told
// the connection closed, which removes it here under the same lock.
struct HttpEngine::Connections {
  struct Open {
    int fd = -1;
    Clock::time_point requestStart;
    bool answering = false;  // the whole request is in; the answer is going out
    // Set when the connection is shut down, so cutLate shuts each connection down at most once.
    bool cut = false;
    std::string target;  // of the request being received
  };
  std::mutex mutex;
  std::unordered_map<MHD_Connection*, Open> open;

  void started(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    std::lock_guard lock(mutex);
    Open& entry = open[connection];
    entry.fd = info ? info->connect_fd : -1;
    entry.requestStart = Clock::now();
  }
  void closed(MHD_Connection* connection) {
    std::lock_guard lock(mutex);
    open.erase(connection);
  }
  // libmicrohttpd calls this before the access handler, which takes the target on its first call.
  // operator[] creates the entry if it does not exist yet.
  void requestLine(MHD_Connection* connection, const char* uri) {
    std::lock_guard lock(mutex);
    open[connection].target = uri ? uri : "";
  }
  // Moves the target out, leaving it empty for the next request on the connection. An unknown
  // connection gives an empty target.
  std::string takeTarget(MHD_Connection* connection) {
    std::lock_guard lock(mutex);
    auto found = open.find(connection);
    return found == open.end() ? std::string() : std::move(found->second.target);
  }
  // Until answered() runs, cutLate skips this connection, so a long answer is never cut by the
  // request deadline.
  void answering(MHD_Connection* connection) {
    std::lock_guard lock(mutex);
    auto found = open.find(connection);
    if (found != open.end()) found->second.answering = true;
  }
  // Restarting the clock gives the next request on a kept-alive connection a full deadline of its
  // own.
  void answered(MHD_Connection* connection) {
    std::lock_guard lock(mutex);
    auto found = open.find(connection);
    if (found == open.end()) return;
    found->second.answering = false;
    found->second.requestStart = Clock::now();
  }
  // Shuts down each entry that is still receiving and whose request began more than the deadline
  // ago. With a 10-second deadline, a request begun at t=0 is cut at the first check after t=10.
  void cutLate(Clock::duration deadline) {
    const Clock::time_point now = Clock::now();
    std::lock_guard lock(mutex);
    for (auto& [connection, entry] : open) {
      if (entry.answering || entry.cut || entry.fd < 0 || now - entry.requestStart <= deadline) continue;
      // The engine's thread sees the end of the stream and closes it.
      shutdown(entry.fd, SHUT_RDWR);
      entry.cut = true;
    }
  }
};

namespace {

struct Callbacks {
  static void notifyConnection(void* cls, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
    auto* connections = static_cast<HttpEngine::Connections*>(cls);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
      connections->started(connection);
    } else {
      connections->closed(connection);
    }
  }

  // libmicrohttpd passes this return value to the access handler as its per-request state;
  // returning null lets the handler recognize its first call.
  static void* uriLog(void* cls, const char* uri, MHD_Connection* connection) {
    static_cast<HttpEngine::Connections*>(cls)->requestLine(connection, uri);
    return nullptr;
  }

  // Runs once per request, however the request ended.
  static void completed(void* cls, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
    static_cast<HttpEngine::Connections*>(cls)->answered(connection);
    delete static_cast<RequestState*>(*state);
    *state = nullptr;
  }
};

// MUST_COPY lets the Reply be destroyed once this returns. The default policy is added only when
// the handler set no Content-Security-Policy, matched without regard to case. Destroying the
// response drops only this function's reference; the connection keeps the queued one.
MHD_Result queue(MHD_Connection* connection, const Reply& reply, bool close) {
  MHD_Response* response = MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()),
                                                           MHD_RESPMEM_MUST_COPY);
  if (!response) return MHD_NO;
  MHD_add_response_header(response, "Content-Type", reply.contentType.c_str());
  MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
  MHD_add_response_header(response, "X-Frame-Options", "DENY");
  MHD_add_response_header(response, "Cache-Control", "no-store");
  bool policy = false;
  for (const auto& [name, value] : reply.headers) {
    MHD_add_response_header(response, name.c_str(), value.c_str());
    policy = policy || strcasecmp(name.c_str(), "Content-Security-Policy") == 0;
  }
  if (!policy) MHD_add_response_header(response, "Content-Security-Policy", kSecurityPolicy);
  if (close) MHD_add_response_header(response, "Connection", "close");
  const MHD_Result result = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
  MHD_destroy_response(response);
  return result;
}

}  // namespace

Reply textReply(int status, std::string text) {
  Reply reply;
  reply.status = status;
  reply.body = std::move(text);
  return reply;
}

HttpEngine::HttpEngine(EngineSettings settings, Handler handler)
    : settings_(settings), handler_(std::move(handler)), connections_(std::make_unique<Connections>()) {}

HttpEngine::~HttpEngine() {
  if (listenFd_ >= 0) close(listenFd_);
}

// The numeric flags keep getaddrinfo from doing any name lookup, and an empty host with AI_PASSIVE
// gives the wildcard address. Candidates are tried until one both binds and listens; only then is
// the old listening socket replaced.
int HttpEngine::bind(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.empty() ? nullptr : host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
  int fd = -1;
  for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
    fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || listen(fd, 1024) != 0) {
      close(fd);
      fd = -1;
    }
  }
  freeaddrinfo(found);
  if (fd < 0) return -1;
  sockaddr_storage bound{};
  socklen_t size = sizeof bound;
  getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &size);
  if (listenFd_ >= 0) close(listenFd_);
  listenFd_ = fd;
  return bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                     : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
}

// mutex_ is held except inside wait_for. A stop() therefore either comes before the check below,
// making serve() return true at once, or wakes the wait.
bool HttpEngine::serve() {
  std::unique_lock lock(mutex_);
  if (stopRequested_) return true;
  if (listenFd_ < 0) return false;

  // The access handler, called on the engine's threads: first when the
  // headers are in, then with each piece of the body, then once more to answer.
  auto access = [](void* cls, MHD_Connection* connection, const char*, const char* method, const char*,
                   const char* upload, size_t* uploadSize, void** stateSlot) -> MHD_Result {
    // This is called first with null state once the headers are in, then once per body chunk, then
    // once more with no data to answer. The lambda captures nothing, so it converts to
    // libmicrohttpd's function pointer; the engine arrives through cls.
    auto* engine = static_cast<HttpEngine*>(cls);
    auto* state = static_cast<RequestState*>(*stateSlot);
    if (!state) {
      state = new RequestState();
      *stateSlot = state;
      state->target = engine->connections_->takeTarget(connection);
      const std::string length = header(connection, "Content-Length");
      // A missing or non-numeric Content-Length reads as 0 and passes here, leaving the per-chunk
      // check below to enforce the limit.
      if (!length.empty() && std::strtoull(length.c_str(), nullptr, 10) > engine->settings_.maxBodyBytes) {
        engine->connections_->answering(connection);
        return queue(connection, textReply(413, "refused: too large\n"), true);
      }
      return MHD_YES;
    }
    // *uploadSize is zeroed either way to mark the chunk consumed. With a 262144-byte limit,
    // 200000 bytes held and a 70000-byte chunk arriving, tooLarge is set and the chunk is dropped.
    if (*uploadSize != 0) {
      if (state->body.size() + *uploadSize > engine->settings_.maxBodyBytes) {
        state->tooLarge = true;
      } else {
        state->body.append(upload, *uploadSize);
      }
      *uploadSize = 0;
      return MHD_YES;
    }
    engine->connections_->answering(connection);
    if (state->tooLarge) return queue(connection, textReply(413, "refused: too large\n"), true);
    Request request;
    request.method = method;
    request.target = std::move(state->target);
    // "/boards/0.json?x=1" gives "/boards/0.json"; with no '?', find returns npos and the whole
    // target is kept.
    request.path = request.target.substr(0, request.target.find('?'));
    request.contentType = header(connection, "Content-Type");
    request.body = std::move(state->body);
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    request.address = addressText(info ? info->client_addr : nullptr);
    return queue(connection, engine->handler_(request), false);
  };

  const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC;
  MHD_Daemon* daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, access, this,                             //
                                        MHD_OPTION_LISTEN_SOCKET, static_cast<MHD_socket>(listenFd_),         //
                                        MHD_OPTION_THREAD_POOL_SIZE, settings_.threads,                       //
                                        MHD_OPTION_CONNECTION_LIMIT, settings_.maxConnections,                //
                                        MHD_OPTION_PER_IP_CONNECTION_LIMIT, settings_.connectionsPerAddress,  //
                                        // An answer that the client stops reading is dropped after this long.
                                        MHD_OPTION_CONNECTION_TIMEOUT, settings_.deadlineSeconds,                //
                                        MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(64 * 1024),      //
                                        MHD_OPTION_URI_LOG_CALLBACK, &Callbacks::uriLog, connections_.get(),     //
                                        MHD_OPTION_NOTIFY_COMPLETED, &Callbacks::completed, connections_.get(),  //
                                        MHD_OPTION_NOTIFY_CONNECTION, &Callbacks::notifyConnection,
                                        connections_.get(),  //
                                        MHD_OPTION_END);
  if (!daemon) return false;
  // The daemon now owns the socket, so the destructor must not close it.
  listenFd_ = -1;  // the daemon closes it when it stops

  const auto deadline = std::chrono::seconds(settings_.deadlineSeconds);
  // Each wait ends after 100 ms or at stop()'s notify, so a late request is cut within about 100
  // ms after its deadline.
  while (!stopRequested_) {
    wake_.wait_for(lock, std::chrono::milliseconds(100));
    connections_->cutLate(deadline);
  }
  // The lock is released first so that callers taking mutex_ do not wait through the daemon's
  // shutdown.
  lock.unlock();
  MHD_stop_daemon(daemon);
  return true;
}

void HttpEngine::stop() {
  std::lock_guard lock(mutex_);
  stopRequested_ = true;
  wake_.notify_all();
}

}  // namespace scored
