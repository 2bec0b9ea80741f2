#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lk {

class IHttpTransport;
class IWebRequestCallback;
class ParamMap;

// Sends exception reports and statistics to the report server as plain GET requests that nobody waits for. Each
// carries the caller's parameters, then the game id, version, platform and channel; every value is URL-escaped
// once, so "&" or a line break in a report cannot break its query.
class ReportServerMgr {
 public:
  static constexpr const char* CHANNEL = "zelto_hw";
  static constexpr int TIMEOUT_SEC = 5;

  struct Environment {
    // The player record's game id; empty when there is none.
    std::function<std::string()> gameId;
    std::string version;
    std::string platform = "Android";
  };

  ReportServerMgr(std::shared_ptr<IHttpTransport> transport, Environment environment);

  // The report server's base URL, without a trailing slash.
  void Init(std::string reportUrl);

  // `param` and `callback` may be null. A report whose parameters repeat a common key is logged and not sent.
  void ReportException(std::string_view position, const ParamMap* param,
                       std::shared_ptr<IWebRequestCallback> callback = nullptr);
  void ReportStatistics(std::string_view eventName, const ParamMap* param,
                        std::shared_ptr<IWebRequestCallback> callback = nullptr);

  // The caller's pairs in their order, then the four common ones, unescaped. Throws std::invalid_argument when
  // the caller's pairs hold a common key.
  ParamMap AddCommonReportParams(const ParamMap* param) const;

 private:
  void Send(std::string_view kind, std::string_view name, const ParamMap* param,
            std::shared_ptr<IWebRequestCallback> callback);

  std::shared_ptr<IHttpTransport> transport;
  Environment environment;
  std::string baseUrl;
};

}  // namespace lk
