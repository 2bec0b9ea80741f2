/*
 * Holds the parts of a request that do not depend on the answer's type: building parameters,
 * signing, escaping and handing over to the transport. The request templates call these in that
 * order and supply the callback that reads the answer.
 */
#include "rules/online/server/base_server_mgr.h"

#include <utility>

#include "foundation/util/log.h"
#include "rules/online/server/http_transport.h"
#include "rules/online/server/request_signer.h"
#include "rules/online/server/url_codec.h"
#include "rules/online/server/web_request_callback.h"

namespace lk {

BaseServerMgr::BaseServerMgr(std::shared_ptr<IHttpTransport> transport, ServerClientEnvironment environment)
    : environment(std::move(environment)), transport(std::move(transport)) {}

BaseServerMgr::~BaseServerMgr() = default;

ParamMap BaseServerMgr::MergeCommonParam(const ParamMap* own) const {
  ParamMap params;
  // An environment without a game id source sends an empty id, so the key is still present and
  // signed.
  params.Set("gameId", environment.gameId ? environment.gameId() : std::string());
  params.Set("gameVersion", environment.gameVersion);
  params.Set("gamePlatform", environment.gamePlatform);
  params.Set("gameChannel", GAME_CHANNEL);
  if (own != nullptr) {
    for (const auto& [key, value] : *own) {
      params.Set(key, value);
    }
  }
  return params;
}

ParamMap BaseServerMgr::Sign(const ParamMap* header, const ParamMap& paramsDict) const {
  // Without a clock or random source, the signature is made with timestamp 0 or an empty subject
  // rather than failing.
  const std::int64_t timestamp = environment.nowMs ? environment.nowMs() : 0;
  const std::string subject =
      environment.randomString ? environment.randomString(RequestSigner::SUBJECT_LENGTH) : std::string();
  return RequestSigner::Sign(header, paramsDict, appId, appSecret, timestamp, subject);
}

ParamMap BaseServerMgr::UrlEncode(const ParamMap& paramsDict) {
  ParamMap escaped;
  for (const auto& [key, value] : paramsDict) {
    // Values are escaped and keys are left as they are. It returns a new map, so the raw values
    // stay available to the caller.
    escaped.Set(key, UrlCodec::Escape(value));
  }
  return escaped;
}

// This default ignores the success continuation and reports failure. An override may choose either
// one.
void BaseServerMgr::HandleHttpResultCode(int code, const std::string& msg, const std::function<void()>&,
                                         const FailCallback& failCallback) {
  Log::Warning("Unknown http code=[{0}], handle failed.", code);
  if (failCallback) {
    failCallback(code, msg);
  }
}

std::optional<ParamMap> BaseServerMgr::GetHeaderDict() const { return std::nullopt; }

void BaseServerMgr::Dispatch(bool post, const std::string& url, const ParamMap& params, const ParamMap& headers,
                             std::shared_ptr<IWebRequestCallback> callback) {
  if (!transport) {
    Log::Error("Server request without a transport, url={0}", url);
    // Without a transport the failure is reported at once, before the request call returns to its
    // caller.
    callback->OnFail(-1, "no transport");
    return;
  }
  if (post) {
    // A POST carries the parameters separately, while a GET builds them into the URL. The headers
    // are passed by address and belong to the caller of Dispatch.
    transport->Post(url, params, std::move(callback), &headers, REQUEST_TIMEOUT_SEC);
  } else {
    transport->Get(UrlCodec::BuildUrl(url, &params), std::move(callback), &headers, REQUEST_TIMEOUT_SEC);
  }
}

}  // namespace lk
