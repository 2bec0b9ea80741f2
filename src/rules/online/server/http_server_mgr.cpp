/*
 * Turns game-server operations into HTTP calls: a method packs its arguments as text into a
 * ParamMap, joins its path to the base URL and hands both to the Get or Post template of
 * BaseServerMgr, with the expected record type as template argument. Operations that return no
 * record go through PostDone, which wraps their plain callback. Init has to run before the first
 * request, since it supplies the domain the paths are joined to, as well as the app id and secret.
 * The object registers itself in INSTANCE for as long as it lives.
 */
#include "rules/online/server/http_server_mgr.h"

#include <stdexcept>
#include <utility>

#include "rules/online/server/base_server_mgr_requests.h"

namespace lk {

// The data of an answer whose record nobody reads: whatever the server put there is accepted.
struct IgnoredData {};

// Read leaves the target untouched, so an object, a list or a plain number as data cannot cause a
// conversion error. The specialisation has to stand before PostDone, the first place that
// instantiates a request with IgnoredData.
template <>
struct JsonConverter<IgnoredData> {
  static void Write(nlohmann::ordered_json& out, const IgnoredData&) { out = nullptr; }
  static void Read(const nlohmann::ordered_json&, IgnoredData&) {}
};

HttpServerMgr::HttpServerMgr(std::shared_ptr<IHttpTransport> transport, ServerClientEnvironment environment)
    : BaseServerMgr(std::move(transport), std::move(environment)) {
  // Set here rather than in a base class, where the object is not yet an HttpServerMgr.
  if (INSTANCE != nullptr) {
    // Throwing from the constructor means ~HttpServerMgr does not run for this object, so INSTANCE
    // goes on pointing at the first client.
    throw std::logic_error("a second game-server client");
  }
  INSTANCE = this;
}

HttpServerMgr::~HttpServerMgr() {
  // INSTANCE is a public, writable pointer, so it is cleared only while it still names this
  // object; another client registered there stays registered.
  if (INSTANCE == this) {
    INSTANCE = nullptr;
  }
}

// Both strings are taken by value and moved in. A second call replaces the domain and the secret,
// and requests built afterwards use the new ones.
void HttpServerMgr::Init(std::string domain, std::string secret) {
  urlEncodeParam = true;
  apiSign = true;
  appId = std::string(APP_ID);
  appSecret = std::move(secret);
  serverDomain = std::move(domain);
  // The paths in this file begin with a slash, so a domain ending in "//" loses both of its
  // slashes here. The empty check keeps back() from being called on an empty string, for example
  // when the domain was just "/".
  while (!serverDomain.empty() && serverDomain.back() == '/') {
    serverDomain.pop_back();
  }
}

// Adds no separator: "host" and "/api/time/sync" give "host/api/time/sync", so a path has to bring
// its own leading slash.
std::string HttpServerMgr::Url(std::string_view path) const { return serverDomain + std::string(path); }

// Adapts a callback without arguments to the typed one that Post expects. The optional record is
// dropped unseen, so an answer without data counts as success just like one with data.
void HttpServerMgr::PostDone(std::string_view path, const ParamMap& params, DoneCallback success, FailCallback fail) {
  Post<IgnoredData>(
      Url(path), params,
      [success = std::move(success)](std::optional<IgnoredData>) {
        // The wrapping lambda is never empty itself, so a missing callback has to be caught here;
        // calling an empty std::function throws std::bad_function_call.
        if (success) {
          success();
        }
      },
      std::move(fail));
}

// The path has no "v2" segment, unlike the other endpoints in this file.
void HttpServerMgr::GetSyncTime(SuccessCallback<GetSyncTimeDTO> success, FailCallback fail) {
  Get<GetSyncTimeDTO>(Url("/api/time/sync"), {}, std::move(success), std::move(fail));
}

void HttpServerMgr::ZtLogin(const std::string& ztToken, const std::string& ztOpenid, const std::string& gameId,
                            SuccessCallback<LoginDTO> success, FailCallback fail) {
  // The channel is the constant GAME_CHANNEL here, whereas the configuration and redeem-code
  // requests send the channel their caller passes.
  const ParamMap params{{"ztToken", ztToken}, {"ztOpenid", ztOpenid}, {"gameId", gameId}, {"channel", GAME_CHANNEL}};
  Post<LoginDTO>(Url("/api/v2/auth/zt/login"), params, std::move(success), std::move(fail));
}

void HttpServerMgr::SaveLevel(int level, DoneCallback success, FailCallback fail) {
  PostDone("/api/v2/level/save", {{"level", std::to_string(level)}}, std::move(success), std::move(fail));
}

// dataLength is sent as given and is not compared with dataBuffString, so the caller has to keep
// the two in step. The version stays a 64-bit number up to its conversion to text.
void HttpServerMgr::SaveBackupData(int level, int exp, const std::string& dataBuffString, int dataLength,
                                   std::int64_t dataVersion, DoneCallback success, FailCallback fail) {
  const ParamMap params{{"level", std::to_string(level)},
                        {"exp", std::to_string(exp)},
                        {"data", dataBuffString},
                        {"length", std::to_string(dataLength)},
                        {"version", std::to_string(dataVersion)}};
  PostDone("/api/v2/user/backup/data/save", params, std::move(success), std::move(fail));
}

// Unlike the saving call this is a GET, so level and exp travel as request parameters and the
// backup comes back as a typed record.
void HttpServerMgr::GetBackupData(int level, int exp, SuccessCallback<UserBackupDataDTO> success, FailCallback fail) {
  const ParamMap params{{"level", std::to_string(level)}, {"exp", std::to_string(exp)}};
  Get<UserBackupDataDTO>(Url("/api/v2/user/backup/data/get"), params, std::move(success), std::move(fail));
}

void HttpServerMgr::RemoveBackupData(DoneCallback success, FailCallback fail) {
  PostDone("/api/v2/user/backup/data/remove", {}, std::move(success), std::move(fail));
}

void HttpServerMgr::GetAdConfigList(const std::string& gameVersion, int platform, const std::string& channel,
                                    SuccessCallback<GetAdConfigListDTO> success, FailCallback fail) {
  // Parameters are texts, so the iPad flag from the environment is written as "1" or "0" rather
  // than as true or false.
  const ParamMap params{{"version", gameVersion},
                        {"platform", std::to_string(platform)},
                        {"channel", channel},
                        {"ipad", environment.isIPad ? "1" : "0"}};
  Get<GetAdConfigListDTO>(Url("/api/v2/config/ad/list"), params, std::move(success), std::move(fail));
}

void HttpServerMgr::GetVersionConfigList(const std::string& gameVersion, int platform, const std::string& channel,
                                         SuccessCallback<GetVersionConfigListDTO> success, FailCallback fail) {
  // The language is a fixed text and does not follow any setting of the player.
  const ParamMap params{
      {"version", gameVersion}, {"platform", std::to_string(platform)}, {"channel", channel}, {"language", "1"}};
  Get<GetVersionConfigListDTO>(Url("/api/v2/config/game/list"), params, std::move(success), std::move(fail));
}

// The time comes from the caller in milliseconds and is sent under "clientTimestamp"; this method
// reads no clock itself.
void HttpServerMgr::UseRedeemCode(const std::string& code, const std::string& channel, std::int64_t currentTimestampMs,
                                  const std::string& version, SuccessCallback<RedeemCodeRewardDTO> success,
                                  FailCallback fail) {
  const ParamMap params{{"code", code},
                        {"channel", channel},
                        {"clientTimestamp", std::to_string(currentTimestampMs)},
                        {"version", version}};
  Post<RedeemCodeRewardDTO>(Url("/api/v2/redeem/code/use"), params, std::move(success), std::move(fail));
}

void HttpServerMgr::GetProductList(SuccessCallback<GetAllProductDTO> success, FailCallback fail) {
  Get<GetAllProductDTO>(Url("/api/v2/product/list"), {}, std::move(success), std::move(fail));
}

// The first three arguments are all ints, so swapping them still compiles. They arrive as level,
// product and payment method, while the map lists the product first. The keys are "gameVersion"
// and "gameChannel" here, not "version" and "channel" as in the configuration requests.
void HttpServerMgr::CreateTradeOrder(int userLevel, int productId, int payMethod, const std::string& version,
                                     const std::string& channel, SuccessCallback<TradeOrderDTO> success,
                                     FailCallback fail) {
  const ParamMap params{{"productId", std::to_string(productId)},
                        {"payMethod", std::to_string(payMethod)},
                        {"userLevel", std::to_string(userLevel)},
                        {"gameVersion", version},
                        {"gameChannel", channel}};
  Post<TradeOrderDTO>(Url("/api/v2/trade/order/create"), params, std::move(success), std::move(fail));
}

// Takes the same arguments and sends the same keys as TradeOrderPayFail; only the path tells the
// server whether the payment was cancelled or failed.
void HttpServerMgr::TradeOrderPayCancel(const std::string& tradeOrderId, const std::string& desc, DoneCallback success,
                                        FailCallback fail) {
  PostDone("/api/v2/trade/order/pay/cancel", {{"tradeOrderId", tradeOrderId}, {"desc", desc}}, std::move(success),
           std::move(fail));
}

void HttpServerMgr::TradeOrderPayFail(const std::string& tradeOrderId, const std::string& desc, DoneCallback success,
                                      FailCallback fail) {
  PostDone("/api/v2/trade/order/pay/fail", {{"tradeOrderId", tradeOrderId}, {"desc", desc}}, std::move(success),
           std::move(fail));
}

void HttpServerMgr::GetTradeOrder(const std::string& tradeOrderId, SuccessCallback<TradeOrderDTO> success,
                                  FailCallback fail) {
  Get<TradeOrderDTO>(Url("/api/v2/trade/order/get"), {{"tradeOrderId", tradeOrderId}}, std::move(success),
                     std::move(fail));
}

void HttpServerMgr::GetPaySuccessTradeOrder(SuccessCallback<GetTradeOrderListDTO> success, FailCallback fail) {
  Get<GetTradeOrderListDTO>(Url("/api/v2/trade/order/list/paySuccess"), {}, std::move(success), std::move(fail));
}

void HttpServerMgr::FinishTradeOrder(const std::string& tradeOrderId, DoneCallback success, FailCallback fail) {
  PostDone("/api/v2/trade/order/finish", {{"tradeOrderId", tradeOrderId}}, std::move(success), std::move(fail));
}

// Passes everything on unchanged; it is the place for handling a result code specially for this
// client.
void HttpServerMgr::HandleHttpResultCode(int code, const std::string& msg, const std::function<void()>& successCallback,
                                         const FailCallback& failCallback) {
  BaseServerMgr::HandleHttpResultCode(code, msg, successCallback, failCallback);
}

// Calls the token function each time headers are built instead of keeping a copy, so a token that
// changes, for instance after a login, is used from the next call on. Without a token function the
// value is the bare prefix "Bearer ", and the header is still present.
std::optional<ParamMap> HttpServerMgr::GetHeaderDict() const {
  ParamMap headers;
  headers.Set(std::string(AUTH_HEADER_KEY),
              std::string(AUTH_HEADER_PREFIX) + (environment.token ? environment.token() : std::string()));
  return headers;
}

}  // namespace lk
