#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "rules/online/server/param_map.h"
#include "rules/online/server/server_client_environment.h"

namespace lk {

class IHttpTransport;
class IWebRequestCallback;

// The signed request of the game-server client. Every request carries the common parameters before its own,
// is signed over the raw values, has each value URL-escaped once (a form POST escapes it once more), and ends
// in the caller's success callback with the envelope's data or in its failure callback with a code and a
// message: the HTTP status, the envelope's code, or -1 for an answer that could not be read.
class BaseServerMgr {
 public:
  static constexpr int REQUEST_TIMEOUT_SEC = 5;
  static constexpr const char* GAME_CHANNEL = "zelto_hw";

  using FailCallback = std::function<void(int, const std::string&)>;
  template <class T>
  using SuccessCallback = std::function<void(std::optional<T>)>;

  BaseServerMgr(std::shared_ptr<IHttpTransport> transport, ServerClientEnvironment environment);
  virtual ~BaseServerMgr();

  // The common parameters gameId, gameVersion, gamePlatform and gameChannel, then `own` (may be null): a key
  // already there takes the own value in place.
  ParamMap MergeCommonParam(const ParamMap* own) const;
  // The five signature headers, then `header` (may be null).
  ParamMap Sign(const ParamMap* header, const ParamMap& paramsDict) const;
  static ParamMap UrlEncode(const ParamMap& paramsDict);

 protected:
  // A non-zero envelope code. Both continuations end in the caller's failure callback with the envelope's code
  // and message.
  virtual void HandleHttpResultCode(int code, const std::string& msg, const std::function<void()>& successCallback,
                                    const FailCallback& failCallback);
  virtual std::optional<ParamMap> GetHeaderDict() const;

  // Defined in base_server_mgr_requests.h, which only the endpoints' .cpp includes.
  template <class T>
  void Get(const std::string& url, const ParamMap& originParamDict, SuccessCallback<T> success, FailCallback fail);
  template <class T>
  void Post(const std::string& url, const ParamMap& originParamDict, SuccessCallback<T> success, FailCallback fail);
  template <class T>
  std::shared_ptr<IWebRequestCallback> GetInnerRequestCallBack(SuccessCallback<T> success, FailCallback fail);

  bool urlEncodeParam = false;
  bool apiSign = false;
  std::string appId;
  std::string appSecret;
  ServerClientEnvironment environment;

 private:
  template <class T>
  void Send(bool post, const std::string& url, const ParamMap& originParamDict, SuccessCallback<T> success,
            FailCallback fail);
  void Dispatch(bool post, const std::string& url, const ParamMap& params, const ParamMap& headers,
                std::shared_ptr<IWebRequestCallback> callback);

  std::shared_ptr<IHttpTransport> transport;
  // Answers that arrive after this client is gone are dropped: their callbacks hold only a weak reference.
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace lk
