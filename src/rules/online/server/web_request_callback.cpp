/*
 * Stores how a request ended before calling the matching action, so an action that reads the
 * result object finds it already filled.
 */
#include "rules/online/server/web_request_callback.h"

#include <utility>

#include "foundation/util/log.h"
#include "foundation/util/token_mask.h"

namespace lk {

WebRequestResult::WebRequestResult(SuccessAction successAction, FailAction failAction)
    : successAction(std::move(successAction)), failAction(std::move(failAction)) {}

void WebRequestResult::OnSuccess(const std::string& content) {
  // Masking applies to the log text only; the stored and forwarded content is passed on unmasked.
  Log::Info("WebRequestResult.OnSuccess, content={0}", MaskTokens(content));
  Content = content;
  Done = true;
  Success = true;
  // OnSuccess is given no status, so a success reads as 200.
  HttpCode = 200;
  ErrMsg.clear();
  if (successAction) {
    successAction(content);
  }
}

void WebRequestResult::OnFail(int httpCode, const std::string& errMsg) {
  Log::Info("WebRequestResult.OnFail, errMsg={0}", MaskTokens(errMsg));
  Done = true;
  Success = false;
  Content.clear();
  HttpCode = httpCode;
  ErrMsg = errMsg;
  if (failAction) {
    failAction(httpCode, errMsg);
  }
}

}  // namespace lk
