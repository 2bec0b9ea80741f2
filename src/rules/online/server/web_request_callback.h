#pragma once

#include <functional>
#include <string>

namespace lk {

// What a request reports when it ends: the body, or the failure's status and the HTTP client's error text.
class IWebRequestCallback {
 public:
  virtual ~IWebRequestCallback() = default;
  virtual void OnSuccess(const std::string& content) = 0;
  virtual void OnFail(int httpCode, const std::string& errMsg) = 0;
};

// Records how a request ended and passes it on to the caller's actions. It belongs to its request and is
// released with it.
class WebRequestResult : public IWebRequestCallback {
 public:
  using SuccessAction = std::function<void(const std::string&)>;
  using FailAction = std::function<void(int, const std::string&)>;

  WebRequestResult(SuccessAction successAction, FailAction failAction);

  void OnSuccess(const std::string& content) override;
  void OnFail(int httpCode, const std::string& errMsg) override;

  bool Done = false;
  bool Success = false;
  std::string Content;
  int HttpCode = 0;
  std::string ErrMsg;

 private:
  SuccessAction successAction;
  FailAction failAction;
};

}  // namespace lk
