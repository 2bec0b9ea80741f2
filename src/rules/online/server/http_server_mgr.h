#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rules/online/server/base_server_mgr.h"
#include "rules/online/server/config_dtos.h"
#include "rules/online/server/server_dtos.h"

namespace lk {

// The game-server client: one operation per endpoint. Each calls back once, with the endpoint's record (absent
// when the answer carries none) or with a code and a message. Operations marked "done" read no record.
class HttpServerMgr : public BaseServerMgr {
 public:
  static constexpr std::string_view AUTH_HEADER_KEY = "Authorization";
  static constexpr std::string_view AUTH_HEADER_PREFIX = "Bearer ";
  static constexpr std::string_view APP_ID = "u50_zc1_ufxibgs";

  using DoneCallback = std::function<void()>;

  // The one live client, set once it is built and cleared when it is destroyed. Building a second one while the
  // first lives throws std::logic_error.
  static inline HttpServerMgr* INSTANCE = nullptr;

  HttpServerMgr(std::shared_ptr<IHttpTransport> transport, ServerClientEnvironment environment);
  ~HttpServerMgr() override;
  HttpServerMgr(const HttpServerMgr&) = delete;
  HttpServerMgr& operator=(const HttpServerMgr&) = delete;

  // The base URL (no trailing slash) and the signing secret, both from the settings.
  void Init(std::string serverDomain, std::string appSecret);
  const std::string& ServerDomain() const { return serverDomain; }

  void GetSyncTime(SuccessCallback<GetSyncTimeDTO> success, FailCallback fail);
  void ZtLogin(const std::string& ztToken, const std::string& ztOpenid, const std::string& gameId,
               SuccessCallback<LoginDTO> success, FailCallback fail);
  void SaveLevel(int level, DoneCallback success, FailCallback fail);
  void SaveBackupData(int level, int exp, const std::string& dataBuffString, int dataLength, std::int64_t dataVersion,
                      DoneCallback success, FailCallback fail);
  void GetBackupData(int level, int exp, SuccessCallback<UserBackupDataDTO> success, FailCallback fail);
  void RemoveBackupData(DoneCallback success, FailCallback fail);
  void GetAdConfigList(const std::string& gameVersion, int platform, const std::string& channel,
                       SuccessCallback<GetAdConfigListDTO> success, FailCallback fail);
  void GetVersionConfigList(const std::string& gameVersion, int platform, const std::string& channel,
                            SuccessCallback<GetVersionConfigListDTO> success, FailCallback fail);
  void UseRedeemCode(const std::string& code, const std::string& channel, std::int64_t currentTimestampMs,
                     const std::string& version, SuccessCallback<RedeemCodeRewardDTO> success, FailCallback fail);
  void GetProductList(SuccessCallback<GetAllProductDTO> success, FailCallback fail);
  void CreateTradeOrder(int userLevel, int productId, int payMethod, const std::string& version,
                        const std::string& channel, SuccessCallback<TradeOrderDTO> success, FailCallback fail);
  void TradeOrderPayCancel(const std::string& tradeOrderId, const std::string& desc, DoneCallback success,
                           FailCallback fail);
  void TradeOrderPayFail(const std::string& tradeOrderId, const std::string& desc, DoneCallback success,
                         FailCallback fail);
  void GetTradeOrder(const std::string& tradeOrderId, SuccessCallback<TradeOrderDTO> success, FailCallback fail);
  void GetPaySuccessTradeOrder(SuccessCallback<GetTradeOrderListDTO> success, FailCallback fail);
  void FinishTradeOrder(const std::string& tradeOrderId, DoneCallback success, FailCallback fail);

 protected:
  void HandleHttpResultCode(int code, const std::string& msg, const std::function<void()>& successCallback,
                            const FailCallback& failCallback) override;
  std::optional<ParamMap> GetHeaderDict() const override;

 private:
  std::string Url(std::string_view path) const;
  void PostDone(std::string_view path, const ParamMap& params, DoneCallback success, FailCallback fail);

  std::string serverDomain;
};

}  // namespace lk
