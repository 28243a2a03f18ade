/*
 * Fetches one web address without holding up the frame. WebGet keeps a Transfer alive for as long
 * as the routine runs and advances it once a frame; curl hands the bytes to Receive on the way,
 * and TakeBody judges the outcome at the end. A refused address, a failed transfer or an
 * unsuccessful status all leave the caller's optional empty.
 */
#include "platform/web.h"

#include <curl/curl.h>

#include <memory>

#include "platform/address.h"

namespace kiru {
namespace {

constexpr long kMostRedirects = 5;

class Transfer {
 public:
  Transfer(const std::string& address, float timeoutSeconds, size_t mostBytes)
      : body_{.mostBytes = mostBytes} {
    CURL* const easy = easy_.get();
    if (!easy || !multi_) return;
    // A secure request is never redirected to a plain one.
    const bool secure = curl_strnequal(address.c_str(), "https", 5);
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Curl wants whole milliseconds, so 2.5 becomes 2500. The limit covers the whole transfer,
    // redirects included.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Else cancelling would hold up the frame until a slow name lookup has ended.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body_);
    // Refused before a byte of it is read when the server says how long it is.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mostBytes));
    added_ = curl_multi_add_handle(multi_.get(), easy) == CURLM_OK;
  }
  // Curl holds the address of body_, so a Transfer must stay where it was built.
  Transfer(const Transfer&) = delete;
  // The easy handle has to leave the multi handle before either is cleaned up. The members are
  // destroyed after this body, so both still exist here.
  ~Transfer() {
    if (added_) curl_multi_remove_handle(multi_.get(), easy_.get());
  }

  // Does what can be done without waiting. False once it is over.
  bool Advance() {
    int running = 0;
    // The count drops to 0 when the single transfer ends, well or badly; TakeBody finds out which.
    return added_ && curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0;
  }

  std::optional<std::string> TakeBody() {
    int queued = 0;
    const CURLMsg* const end = added_ ? curl_multi_info_read(multi_.get(), &queued) : nullptr;
    if (!end || end->data.result != CURLE_OK) return std::nullopt;
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    // Integer division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and does not.
    if (status / 100 != 2) return std::nullopt;
    return std::move(body_.bytes);
  }

 private:
  struct Body {
    size_t mostBytes = 0;
    std::string bytes;
  };

  static size_t Receive(char* bytes, size_t, size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    // Returning less than was offered makes curl abort with an error. This check also stops a body
    // whose length was not announced.
    if (body.bytes.size() + count > body.mostBytes) return 0;
    body.bytes.append(bytes, count);
    return count;
  }

  Body body_;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
  bool added_ = false;
};

}  // namespace

// The address is taken by value because the routine outlives the call. The target of `body` must
// live until the routine ends, as the result is written last.
Routine WebGet(std::string address, std::optional<std::string>* body, float timeoutSeconds,
               size_t mostBytes) {
  body->reset();
  if (!IsWebAddress(address)) co_return;
  Transfer transfer(address, timeoutSeconds, mostBytes);
  while (transfer.Advance()) co_await NextFrame{};
  *body = transfer.TakeBody();
}

}  // namespace kiru
