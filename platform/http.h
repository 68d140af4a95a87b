// HTTP GET for the score upload and the world boards, and POST for a replay
// sent to the verified boards, over libcurl.
//
// Requests are bounded: a connect time-out, a deadline, a cap on the reply,
// http and https only, no proxy and no redirects (a redirect is a failed
// request, so a reply can never come from another host). The call blocks the
// game's thread; while it waits, the wait hook runs every few milliseconds so
// the window keeps answering the system.
//
// A network operation of several requests (the score upload's three) shares
// one HttpDeadline, so the player waits at most that long for the whole of
// it, however slowly each request is answered.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

constexpr long kHttpConnectTimeoutMs = 3000;
// The longest a whole network operation may take.
constexpr long kHttpDeadlineMs = 6000;
// Largest reply kept by default; a longer one fails the request.
constexpr size_t kHttpMaxReplyBytes = 64 * 1024;

// The time a network operation has, counted from the moment this is made:
// httpDeadlineMs(). The clock is the host's real one, even headless, since the
// server answers in real time.
class HttpDeadline {
 public:
  HttpDeadline();
  explicit HttpDeadline(long milliseconds);
  // Milliseconds left, 0 once the deadline has passed.
  long remainingMs() const;

 private:
  std::chrono::steady_clock::time_point end_;
};

// The deadline of a network operation in milliseconds: kHttpDeadlineMs, or the
// environment variable VELKARO_HTTP_TIMEOUT_MS (a number of milliseconds from
// 1 to 600000) when it is set; the tests use it for short deadlines.
long httpDeadlineMs();

enum class HttpResult {
  ok,         // a 2xx answer, body complete and within the cap
  noSession,  // the HTTP machinery itself could not be set up
  failed,     // bad URL, no connection, time-out, reset, wrong status, too long, aborted
};

struct HttpRequest {
  std::string url;
  std::string userAgent;
  size_t maxReplyBytes = kHttpMaxReplyBytes;
  // The deadline of the operation this request belongs to; none: the request
  // has a deadline of its own, starting when it is sent.
  const HttpDeadline* deadline = nullptr;
};

// Runs one GET. The body goes to `body` only on success (it is cleared first).
// A request whose deadline has passed fails without being sent.
HttpResult httpGet(const HttpRequest& request, std::string& body);
// The same with the default agent and cap; true on success.
bool httpGet(const std::string& url, std::string& body);

// Runs one POST of `payload`, sent with the given content type, under the same
// bounds as a GET (connect time-out, deadline, reply cap, http and https only,
// no redirects).
// `status`, if given, gets the answer's HTTP status (0 without one); the body
// goes to `body` on a 2xx answer within the cap.
HttpResult httpPost(const HttpRequest& request, std::string_view contentType, std::string_view payload,
                    std::string& body, long* status = nullptr);

// Called repeatedly while a request waits (about every 15 ms). Returning
// false abandons the request, which then fails. The default pumps the
// window's messages and abandons the request once the window is being
// closed. An empty function waits without calling anything.
using HttpWaitHook = std::function<bool()>;
void setHttpWaitHook(HttpWaitHook hook);
// Puts the default hook back.
void resetHttpWaitHook();

// Percent-encodes every byte of a query value except ASCII letters, digits,
// '@' and : ; < = > ? _ / ("%" and two upper-case hex digits), so a value can
// never add or shift the '&'-separated values of a query.
std::string urlEncode(std::string_view value);

}  // namespace plat
