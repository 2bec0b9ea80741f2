#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/single_instance.h"

namespace lk {

class HttpUtil;
class IWebRequestCallback;
class ParamMap;

// Sends exception reports and statistics to the report server as plain GET requests that nobody waits for. Each
// value is URL-escaped once on its way into the query, so that "&", "=" or a line break in a message cannot
// split or cut it.
class ReportServerMgr : public SingleInstance<ReportServerMgr> {
 public:
  using SingleInstance<ReportServerMgr>::INSTANCE;
  using Params = std::vector<std::pair<std::string, std::string>>;

  struct Environment {
    std::function<std::optional<std::string>()> gameId;
    std::string version;
  };

  ReportServerMgr(HttpUtil& http, std::string baseUrl, Environment environment);

  void ReportException(const std::string& position, const Params* param,
                       std::shared_ptr<IWebRequestCallback> callback = nullptr);
  void ReportStatistics(const std::string& eventName, const Params* param,
                        std::shared_ptr<IWebRequestCallback> callback = nullptr);
  // The caller's pairs, then "gameId", "version", "platform" and "channel", each value escaped once.
  ParamMap AddCommonReportParams(const Params* param) const;

 private:
  void Send(const std::string& path, const Params* param, std::shared_ptr<IWebRequestCallback> callback);

  HttpUtil& http;
  std::string baseUrl;
  Environment environment;
};

}  // namespace lk
