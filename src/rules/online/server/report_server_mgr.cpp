/*
 * Builds a report URL from the base URL, a path for the kind of report and the report's name, and
 * sends it as a GET. Both public report methods differ only in that path and share Send, which
 * adds the common parameters, escapes the values and passes the result to the transport. Init has
 * to set the base URL before the first report.
 */
#include "rules/online/server/report_server_mgr.h"

#include <stdexcept>
#include <utility>

#include "foundation/util/log.h"
#include "rules/online/server/http_transport.h"
#include "rules/online/server/param_map.h"
#include "rules/online/server/url_codec.h"

namespace lk {

ReportServerMgr::ReportServerMgr(std::shared_ptr<IHttpTransport> transport, Environment environment)
    : transport(std::move(transport)), environment(std::move(environment)) {}

void ReportServerMgr::Init(std::string reportUrl) {
  baseUrl = std::move(reportUrl);
  while (!baseUrl.empty() && baseUrl.back() == '/') {
    baseUrl.pop_back();
  }
}

ParamMap ReportServerMgr::AddCommonReportParams(const ParamMap* param) const {
  ParamMap params;
  if (param != nullptr) {
    params = *param;
  }
  // The game id is asked for at each report, so a change in the player record shows up in the next
  // one; version and platform were fixed at construction.
  const std::pair<const char*, std::string> common[] = {
      {"gameId", environment.gameId ? environment.gameId() : std::string()},
      {"version", environment.version},
      {"platform", environment.platform},
      {"channel", CHANNEL},
  };
  for (const auto& [key, value] : common) {
    // ParamMap::Set would silently replace the caller's value, so a clash is raised as an error
    // instead.
    if (params.Contains(key)) {
      throw std::invalid_argument(std::string("a report parameter repeats the common key ") + key);
    }
    params.Set(key, value);
  }
  return params;
}

void ReportServerMgr::ReportException(std::string_view position, const ParamMap* param,
                                      std::shared_ptr<IWebRequestCallback> callback) {
  Send("/k72/e/", position, param, std::move(callback));
}

void ReportServerMgr::ReportStatistics(std::string_view eventName, const ParamMap* param,
                                       std::shared_ptr<IWebRequestCallback> callback) {
  Send("/k72/s/", eventName, param, std::move(callback));
}

void ReportServerMgr::Send(std::string_view kind, std::string_view name, const ParamMap* param,
                           std::shared_ptr<IWebRequestCallback> callback) {
  ParamMap params;
  // A clash of keys is turned into a log entry here, so reporting does not throw it at the code
  // that wanted to report. The callback is not called in this case, nor when there is no
  // transport.
  try {
    params = AddCommonReportParams(param);
  } catch (const std::invalid_argument& error) {
    Log::Error("Report {0} not sent: {1}", name, error.what());
    return;
  }
  if (!transport) {
    Log::Error("Report {0} not sent: no transport", name);
    return;
  }
  // Escaping happens on a copy, after the common parameters are in, so they are covered too.
  // BuildUrl writes values as they are; escaping a second time would turn "%26" into "%2526".
  ParamMap escaped;
  for (const auto& [key, value] : params) {
    escaped.Set(key, UrlCodec::Escape(value));
  }
  const std::string url = baseUrl + std::string(kind) + std::string(name);
  transport->Get(UrlCodec::BuildUrl(url, &escaped), std::move(callback), nullptr, TIMEOUT_SEC);
}

}  // namespace lk
