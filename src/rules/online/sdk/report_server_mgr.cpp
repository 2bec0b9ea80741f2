/*
 * Builds a report's address and query and sends it over HTTP. Both kinds of report meet in Send,
 * which has AddCommonReportParams gather the query first; they differ only in the path prefix.
 */
#include "rules/online/sdk/report_server_mgr.h"

#include "rules/online/sdk/platform.h"
#include "rules/online/server/http_util.h"
#include "rules/online/server/param_map.h"
#include "rules/online/server/url_codec.h"

namespace lk {

ReportServerMgr::ReportServerMgr(HttpUtil& http, std::string baseUrl, Environment environment)
    : http(http), baseUrl(std::move(baseUrl)), environment(std::move(environment)) {}

ParamMap ReportServerMgr::AddCommonReportParams(const Params* param) const {
  ParamMap query;
  // A null param means the report has no pairs of its own; the common ones are still added.
  if (param != nullptr) {
    // Only the values are escaped. Keys go in as they are, so callers have to pass plain names.
    for (const auto& [key, value] : *param) query.Set(key, UrlCodec::Escape(value));
  }
  // The provider may be unset or may have no id yet. Both cases end as an empty "gameId", so the
  // key is set either way.
  const std::optional<std::string> gameId = environment.gameId ? environment.gameId() : std::nullopt;
  query.Set("gameId", UrlCodec::Escape(gameId.value_or("")));
  query.Set("version", UrlCodec::Escape(environment.version));
  query.Set("platform", UrlCodec::Escape(Platform::PlatformName()));
  query.Set("channel", "zelto_hw");
  return query;
}

void ReportServerMgr::ReportException(const std::string& position, const Params* param,
                                      std::shared_ptr<IWebRequestCallback> callback) {
  // position becomes the end of the path unchanged: "login" gives "/k72/e/login" after the base
  // address.
  Send("/k72/e/" + position, param, std::move(callback));
}

void ReportServerMgr::ReportStatistics(const std::string& eventName, const Params* param,
                                       std::shared_ptr<IWebRequestCallback> callback) {
  Send("/k72/s/" + eventName, param, std::move(callback));
}

void ReportServerMgr::Send(const std::string& path, const Params* param,
                           std::shared_ptr<IWebRequestCallback> callback) {
  const ParamMap query = AddCommonReportParams(param);
  http.Get(baseUrl + path, &query, std::move(callback), nullptr, HttpUtil::WEB_REQUEST_TIMEOUT);
}

}  // namespace lk
