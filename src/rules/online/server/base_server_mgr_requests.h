/*
 * Builds, sends and answers a typed request. Get and Post differ in one flag to Send, which
 * prepares parameters and headers and passes Dispatch a callback made for the record type. That
 * callback parses the answer into an envelope, then runs the caller's success or failure function.
 */
#pragma once

// The request templates of BaseServerMgr. Include only from .cpp files: it brings in the JSON library.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/json/json_util.h"
#include "foundation/util/log.h"
#include "foundation/util/token_mask.h"
#include "rules/online/server/base_result.h"
#include "rules/online/server/base_server_mgr.h"
#include "rules/online/server/json_web_request_result.h"

namespace lk {

template <class T>
void BaseServerMgr::Get(const std::string& url, const ParamMap& originParamDict, SuccessCallback<T> success,
                        FailCallback fail) {
  Send<T>(false, url, originParamDict, std::move(success), std::move(fail));
}

template <class T>
void BaseServerMgr::Post(const std::string& url, const ParamMap& originParamDict, SuccessCallback<T> success,
                         FailCallback fail) {
  Send<T>(true, url, originParamDict, std::move(success), std::move(fail));
}

template <class T>
void BaseServerMgr::Send(bool post, const std::string& url, const ParamMap& originParamDict, SuccessCallback<T> success,
                         FailCallback fail) {
  const std::optional<ParamMap> header = GetHeaderDict();
  ParamMap paramsDict = MergeCommonParam(&originParamDict);
  ParamMap headers = header.value_or(ParamMap{});
  // Signing comes before escaping, so the signature covers the raw values; swapping the two steps
  // would change what is signed. The endpoint's own headers go into Sign, because its result
  // replaces the map.
  if (apiSign) {
    headers = Sign(header ? &*header : nullptr, paramsDict);
  }
  if (urlEncodeParam) {
    paramsDict = UrlEncode(paramsDict);
  }
  Dispatch(post, url, paramsDict, headers, GetInnerRequestCallBack<T>(std::move(success), std::move(fail)));
}

template <class T>
std::shared_ptr<IWebRequestCallback> BaseServerMgr::GetInnerRequestCallBack(SuccessCallback<T> success,
                                                                            FailCallback fail) {
  std::weak_ptr<int> alive = lifetime;
  auto onEnvelope = [this, alive, success = std::move(success), fail](std::optional<BaseResult<T>> result) {
    // Must come before any use of `this`: the weak reference expires with the client, and
    // HandleHttpResultCode below needs a living object.
    if (alive.expired()) {
      return;
    }
    // The answer may hold login tokens, so they are masked before it is logged.
    Log::Info("GetInnerRequestCallback result: {0}", result ? MaskTokens(JsonUtil::ToString(*result)) : "null");
    if (!result) {
      if (fail) {
        fail(-1, "Request result is null");
      }
      return;
    }
    if (result->Success()) {
      if (success) {
        // Data may still be absent here, as code 0 does not require a record; the success callback
        // gets the empty optional.
        success(std::move(result->data));
      }
      return;
    }
    // Copied so that the continuations own their values and an override may run them later.
    const int code = result->code;
    const std::string msg = result->msg;
    // With code 7 and message "busy", the default handler logs the code and runs the second
    // continuation, which calls fail(7, "busy"). That continuation ignores its own arguments, so
    // an override cannot alter what the caller sees.
    HandleHttpResultCode(
        code, msg,
        [fail, code, msg] {
          if (fail) {
            fail(code, msg);
          }
        },
        [fail, code, msg](int, const std::string&) {
          if (fail) {
            fail(code, msg);
          }
        });
  };
  // Moving `fail` is fine here because the envelope lambda above has already taken its own copy.
  auto onFail = [alive, fail = std::move(fail)](int code, const std::string& msg) {
    if (!alive.expired() && fail) {
      fail(code, msg);
    }
  };
  return std::make_shared<JsonWebRequestResult<BaseResult<T>>>(std::move(onEnvelope), std::move(onFail));
}

}  // namespace lk
