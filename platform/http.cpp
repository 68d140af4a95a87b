// HTTP GET for the score upload and the world boards.
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <mutex>

#include "platform/platform.h"

namespace plat {

namespace {

// How long one wait for network activity lasts before the wait hook runs.
constexpr int kWaitSliceMs = 15;
// Sent when the request names no user agent.
constexpr const char* kDefaultAgent = "velkaro";

// Keeps window events flowing during a wait; a close request makes pumpMessages true, so the hook
// returns false and the transfer is dropped.
bool defaultWaitHook() { return !pumpMessages(); }

// A function-local static exists on first use, whatever the order of static start-up.
HttpWaitHook& waitHook() {
  static HttpWaitHook hook = defaultWaitHook;
  return hook;
}

struct Reply {
  std::string body;
  size_t cap = 0;
  bool overCap = false;
};

// libcurl write callback. Returning fewer bytes than offered makes libcurl stop the transfer, and
// overCap makes exchange refuse the reply, e.g. cap 1000, body 900 and a 200-byte chunk.
size_t collect(char* data, size_t size, size_t count, void* user) {
  auto* reply = static_cast<Reply*>(user);
  const size_t n = size * count;
  if (reply->body.size() + n > reply->cap) {
    reply->overCap = true;
    return 0;  // a short count aborts the transfer
  }
  reply->body.append(data, n);
  return n;
}

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() <= prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool isHttpUrl(const std::string& url) { return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://"); }

void startCurl() {
  static std::once_flag started;
  // call_once runs the global set-up once, even when requests start on several threads.
  std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void configure(CURL* easy, const HttpRequest& request, long remainingMs, Reply& reply) {
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // The connect limit never exceeds what remains of the deadline. NOSIGNAL keeps libcurl's
  // timeouts from using signals.
  curl_easy_setopt(easy, CURLOPT_PROXY, "");  // direct: ignore proxy variables
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(kHttpConnectTimeoutMs, remainingMs));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, remainingMs);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, request.userAgent.empty() ? kDefaultAgent : request.userAgent.c_str());
  // libcurl can refuse a reply whose declared size is too large before its body arrives; collect
  // covers replies with no declared size.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
}

// Runs the transfer on a multi handle so the wait hook gets its turns.
// Returns the transfer's result, or CURLE_ABORTED_BY_CALLBACK when the hook
// gave up on it or the deadline passed.
CURLcode perform(CURLM* multi, CURL* easy, const HttpDeadline& deadline) {
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) return CURLE_FAILED_INIT;
  // Starts as aborted, so every break without a finished message reports aborted.
  CURLcode result = CURLE_ABORTED_BY_CALLBACK;
  for (;;) {
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) break;
    if (running == 0) {
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) result = message->data.result;
      }
      break;
    }
    const long leftMs = deadline.remainingMs();
    if (leftMs == 0) break;
    // Waits at most one slice or what is left, so the hook runs at least every 15 ms even on a
    // silent connection.
    if (curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min<long>(kWaitSliceMs, leftMs)), nullptr) != CURLM_OK)
      break;
    const HttpWaitHook& hook = waitHook();
    if (hook && !hook()) break;
  }
  // Detached before the caller cleans up the easy handle.
  curl_multi_remove_handle(multi, easy);
  return result;
}

}  // namespace

HttpDeadline::HttpDeadline() : HttpDeadline(httpDeadlineMs()) {}

// A negative length is clamped to 0, so the deadline has already passed.
HttpDeadline::HttpDeadline(long milliseconds)
    : end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0L, milliseconds))) {}

long HttpDeadline::remainingMs() const {
  // Rounds up, so 0.4 ms left counts as 1 and the wait does not end early.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(end_ - std::chrono::steady_clock::now()).count();
  return left > 0 ? static_cast<long>(left) : 0;
}

long httpDeadlineMs() {
  const char* text = std::getenv("VELKARO_HTTP_TIMEOUT_MS");
  if (!text || !*text) return kHttpDeadlineMs;
  char* end = nullptr;
  const long ms = std::strtol(text, &end, 10);
  // Only a whole decimal from 1 to 600000 is taken; "12x", "0" or "-5" give the default.
  return (*end == '\0' && ms > 0 && ms <= 600000) ? ms : kHttpDeadlineMs;
}

namespace {

// One bounded request on fresh handles under the request's deadline (or one
// of its own); `addBody`, when set, adds what a POST sends. `status` gets the
// answer's status code (0 when none came).
HttpResult exchange(const HttpRequest& request, std::string& body, long* status,
                    const std::function<void(CURL*)>& addBody) {
  body.clear();
  if (status) *status = 0;
  startCurl();
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  if (!easy || !multi) {
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
    return HttpResult::noSession;
  }
  HttpResult outcome = HttpResult::failed;
  const HttpDeadline ownDeadline;
  const HttpDeadline& deadline = request.deadline ? *request.deadline : ownDeadline;
  const long remainingMs = deadline.remainingMs();
  // A non-HTTP URL or a spent deadline skips the transfer, and the result stays failed.
  if (isHttpUrl(request.url) && remainingMs > 0) {
    Reply reply;
    reply.cap = request.maxReplyBytes;
    configure(easy, request, remainingMs, reply);
    if (addBody) addBody(easy);
    const CURLcode result = perform(multi, easy, deadline);
    long answered = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &answered);
    // A finished transfer reports any status, so a 404 sets status to 404 while the outcome stays
    // failed.
    if (status) *status = result == CURLE_OK ? answered : 0;
    if (result == CURLE_OK && !reply.overCap && answered >= 200 && answered < 300) {
      body = std::move(reply.body);
      outcome = HttpResult::ok;
    }
  }
  curl_easy_cleanup(easy);
  curl_multi_cleanup(multi);
  return outcome;
}

}  // namespace

HttpResult httpGet(const HttpRequest& request, std::string& body) { return exchange(request, body, nullptr, {}); }

bool httpGet(const std::string& url, std::string& body) {
  HttpRequest request;
  request.url = url;
  return httpGet(request, body) == HttpResult::ok;
}

HttpResult httpPost(const HttpRequest& request, std::string_view contentType, std::string_view payload,
                    std::string& body, long* status) {
  const std::string typeHeader = "Content-Type: " + std::string(contentType);
  curl_slist* headers = curl_slist_append(nullptr, typeHeader.c_str());
  // The body goes at once, without waiting for a "100 Continue".
  if (headers) headers = curl_slist_append(headers, "Expect:");
  if (!headers) {
    body.clear();
    if (status) *status = 0;
    return HttpResult::noSession;
  }
  const HttpResult outcome = exchange(request, body, status, [&](CURL* easy) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl does not copy POSTFIELDS; payload stays valid because exchange finishes the transfer
    // before it returns.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, payload.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  });
  // Freed only after exchange, which has already cleaned up the easy handle that referred to the
  // list.
  curl_slist_free_all(headers);
  return outcome;
}

void setHttpWaitHook(HttpWaitHook hook) { waitHook() = std::move(hook); }

// Restores the event-pumping hook after a custom one was set.
void resetHttpWaitHook() { waitHook() = defaultWaitHook; }

std::string urlEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Characters outside this list, including space, '-', '.' and '~', are percent-encoded; a space
  // becomes "%20".
  auto keeps = [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '@' || c == ':' ||
           c == ';' || c == '<' || c == '=' || c == '>' || c == '?' || c == '_' || c == '/';
  };
  std::string out;
  out.reserve(value.size());
  for (unsigned char c : value) {
    if (keeps(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The upper four bits come first, then the lower four, as uppercase hex digits.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace plat
