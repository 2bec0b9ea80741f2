#pragma once

// Include only from .cpp files: it brings in the JSON library.

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "foundation/json/json_util.h"
#include "foundation/util/log.h"
#include "foundation/util/token_mask.h"
#include "rules/online/server/web_request_callback.h"

namespace lk {

// A request callback that reads the body as a T. An empty body gives the success action no object. A body that
// does not read as a T, or a success action that throws, ends in the failure action with -1 and the error's
// message, so a failure can follow a success action that failed half-way.
template <class T>
class JsonWebRequestResult : public WebRequestResult {
 public:
  using TypedSuccess = std::function<void(std::optional<T>)>;

  JsonWebRequestResult(TypedSuccess typedSuccess, FailAction failAction)
      : WebRequestResult([this](const std::string& content) { Deliver(content); }, failAction),
        typedSuccess(std::move(typedSuccess)),
        fail(std::move(failAction)) {}
  // The base's action points at this object.
  JsonWebRequestResult(const JsonWebRequestResult&) = delete;
  JsonWebRequestResult& operator=(const JsonWebRequestResult&) = delete;

 private:
  void Deliver(const std::string& content) {
    try {
      std::optional<T> value = JsonUtil::ToObject<T>(content, true);
      if (typedSuccess) {
        typedSuccess(std::move(value));
      }
    } catch (const std::exception& error) {
      Log::Warning("DeserializeObject fail, {0}", MaskTokens(error.what()));
      if (fail) {
        fail(-1, error.what());
      }
    }
  }

  TypedSuccess typedSuccess;
  FailAction fail;
};

}  // namespace lk
