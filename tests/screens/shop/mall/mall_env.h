#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/json/json_util.h"
#include "foundation/storage/local_storage_util.h"
#include "rules/online/sdk/native_bridge.h"
#include "rules/online/sdk/native_callback_mgr.h"
#include "rules/online/sdk/pay_mgr.h"
#include "rules/online/server/http_server_mgr.h"
#include "rules/online/server/http_transport.h"
#include "rules/online/server/param_map.h"
#include "rules/online/server/url_codec.h"
#include "rules/online/server/web_request_callback.h"
#include "rules/ports.h"
#include "screens/shop/mall/mall_mgr.h"
#include "tests/screens/board/board_env.h"

namespace lk::test {

// The game server's order endpoints as a test needs them: orders in memory, answered inside the call, with the
// answers a test asks for instead (a state for the confirmation, a code for a request). Every request is
// recorded with its path and its order id.
class FakeOrderServer : public IHttpTransport {
 public:
  struct Order {
    TradeOrderDTO dto;
  };
  struct Request {
    std::string path;
    std::string orderId;
  };

  void Get(const std::string& url, std::shared_ptr<IWebRequestCallback> callback, const ParamMap*, int) override {
    const std::size_t query = url.find('?');
    const std::string path = PathOf(url.substr(0, query));
    ParamMap fields;
    if (query != std::string::npos) {
      std::istringstream in(url.substr(query + 1));
      std::string pair;
      while (std::getline(in, pair, '&')) {
        const std::size_t eq = pair.find('=');
        if (eq != std::string::npos) {
          fields.Set(UrlCodec::Unescape(pair.substr(0, eq)), UrlCodec::Unescape(pair.substr(eq + 1)));
        }
      }
    }
    Answer(path, fields, callback);
  }
  void Post(const std::string& url, const ParamMap& fields, std::shared_ptr<IWebRequestCallback> callback,
            const ParamMap*, int) override {
    ParamMap decoded;
    for (const auto& [key, value] : fields) {
      decoded.Set(key, UrlCodec::Unescape(value));
    }
    Answer(PathOf(url), decoded, callback);
  }

  int Count(const std::string& path) const {
    int n = 0;
    for (const Request& request : requests) {
      n += request.path == path ? 1 : 0;
    }
    return n;
  }

  std::map<int, std::string> productJson;  // product id -> the product's JSON text
  std::map<std::string, Order> orders;
  std::vector<Request> requests;
  // Answers to the confirmation, in turn, before the order's own state.
  std::deque<int> getStates;
  // Envelope codes (or, below 600, HTTP failures) for the next requests of a path, in turn.
  std::map<std::string, std::deque<int>> failures;
  // Runs when a request of that path arrives, before it is answered.
  std::map<std::string, std::function<void()>> onRequest;
  // Finish requests are held unanswered while set.
  bool holdFinish = false;
  int nextOrder = 1;

  static constexpr const char* CREATE = "/api/v2/trade/order/create";
  static constexpr const char* GET = "/api/v2/trade/order/get";
  static constexpr const char* FINISH = "/api/v2/trade/order/finish";
  static constexpr const char* PAID = "/api/v2/trade/order/list/paySuccess";
  static constexpr const char* PAY_CANCEL = "/api/v2/trade/order/pay/cancel";
  static constexpr const char* PAY_FAIL = "/api/v2/trade/order/pay/fail";

  // The SDK's side of a payment: the server hears of it before the game does.
  void MarkPaid(const std::string& id) {
    auto found = orders.find(id);
    if (found != orders.end() && found->second.dto.state == 0) {
      found->second.dto.state = 1;
      found->second.dto.realPayAmount = found->second.dto.totalAmount;
    }
  }

 private:
  static std::string PathOf(const std::string& url) {
    const std::size_t start = url.find("/api/");
    return start == std::string::npos ? url : url.substr(start);
  }
  static void Envelope(const std::shared_ptr<IWebRequestCallback>& callback, int code, const nlohmann::json& data) {
    nlohmann::json body{{"code", code}, {"msg", code == 0 ? "" : "refused"}};
    if (!data.is_null()) {
      body["data"] = data;
    }
    callback->OnSuccess(body.dump());
  }
  static nlohmann::json OrderJson(const TradeOrderDTO& dto) { return nlohmann::json::parse(JsonUtil::ToString(dto)); }

  void Answer(const std::string& path, const ParamMap& fields, const std::shared_ptr<IWebRequestCallback>& callback) {
    const std::string* idField = fields.Find("tradeOrderId");
    const std::string id = idField != nullptr ? *idField : std::string();
    requests.push_back({path, id});
    if (auto hook = onRequest.find(path); hook != onRequest.end() && hook->second) {
      hook->second();
    }
    if (auto failing = failures.find(path); failing != failures.end() && !failing->second.empty()) {
      const int code = failing->second.front();
      failing->second.pop_front();
      if (code < 600) {
        callback->OnFail(code, "no answer");
      } else {
        Envelope(callback, code, nullptr);
      }
      return;
    }
    if (path == CREATE) {
      const int productId = std::stoi(*fields.Find("productId"));
      const auto product = productJson.find(productId);
      if (product == productJson.end()) {
        Envelope(callback, 404, nullptr);
        return;
      }
      const nlohmann::json json = nlohmann::json::parse(product->second);
      TradeOrderDTO dto;
      dto.id = "T" + std::to_string(nextOrder++);
      dto.title = json.value("name", "");
      dto.productId = productId;
      dto.productDetail = product->second;
      dto.totalAmount = json.value("realPrice", 0);
      orders[dto.id] = {dto};
      Envelope(callback, 0, OrderJson(dto));
      return;
    }
    auto found = orders.find(id);
    if (path == GET) {
      if (found == orders.end()) {
        Envelope(callback, 3101, nullptr);
        return;
      }
      TradeOrderDTO dto = found->second.dto;
      if (!getStates.empty()) {
        dto.state = getStates.front();
        getStates.pop_front();
      }
      Envelope(callback, 0, OrderJson(dto));
      return;
    }
    if (path == FINISH) {
      if (holdFinish) {
        return;
      }
      if (found == orders.end()) {
        Envelope(callback, 3101, nullptr);
        return;
      }
      if (found->second.dto.state != 1 && found->second.dto.state != 4) {
        Envelope(callback, 3102, nullptr);
        return;
      }
      found->second.dto.state = 4;
      Envelope(callback, 0, nullptr);
      return;
    }
    if (path == PAID) {
      nlohmann::json list = nlohmann::json::array();
      for (const auto& [orderId, order] : orders) {
        if (order.dto.state == 1) {
          list.push_back(OrderJson(order.dto));
        }
      }
      Envelope(callback, 0, nlohmann::json{{"tradeOrderList", list}});
      return;
    }
    Envelope(callback, 0, nullptr);
  }
};

// The home screen with the mall over the game's real tables and the stand-in product list, a game server that
// keeps orders, and the SDK's payment answered as the test says. A restart keeps the store and the server.
class MallEnv : public BoardEnv {
 protected:
  enum class PayAnswer { SUCCESS, CANCEL, FAIL, NONE, SUCCESS_TWICE, CANCEL_THEN_SUCCESS };

  void SetUp() override {
    BoardEnv::SetUp();
    server = std::make_shared<FakeOrderServer>();
    std::ifstream in(std::string(LK_SOURCE_DIR) + "/assets/standin/products.json");
    std::stringstream text;
    text << in.rdbuf();
    for (const nlohmann::json& product : nlohmann::json::parse(text.str())) {
      server->productJson[product.at("id").get<int>()] = product.dump();
    }
  }
  void TearDown() override {
    StopGame();
    BoardEnv::TearDown();
  }

  // Starts the game with the product list cached, as the start-up leaves it; `products` filters or edits it.
  void StartMall(const std::function<void(std::vector<ProductDTO>&)>& products = nullptr) {
    StartClient();
    BoardEnv::Start();
    AttachSdk();
    std::vector<ProductDTO> list;
    for (const auto& [id, json] : server->productJson) {
      list.push_back(*JsonUtil::ToObject<ProductDTO>(json));
    }
    if (products) {
      products(list);
    }
    GetAllProductDTO dto;
    dto.productList = list;
    game->mallSvr.SetAllProductDto(dto);
    // The product list arrives at start-up before the home scene is set up.
    MallMgr::INSTANCE->FirstChargeCheck();
  }

  // The process ends; only what reached the store comes back. The server keeps its orders.
  void CrashAndRestart(const std::function<void(std::vector<ProductDTO>&)>& products = nullptr) {
    StopGame();
    driver.reset();
    engine.reset();
    window.reset();
    game.reset();
    LocalStorageUtil::Shutdown();
    StaticState::ResetAll();
    BoardEnv::SetUp();
    StartMall(products);
  }

  // The start-up's settlement of paid orders, as the start-up queue runs it.
  bool SettleUnfinished() {
    bool done = false;
    game->tradeOrderSvr.CheckUnfinishedOrder([&] { done = true; }, nullptr);
    return done;
  }

  MallMgr& Mall() { return *MallMgr::INSTANCE; }
  int Diamonds() const { return game->userSvr.GetDiamond(); }
  int Coins() const { return game->userSvr.GetCoin(); }
  // The stored state of an order, or -1.
  int StoredState(const std::string& id) {
    const std::string text = LocalStorageUtil::LoadStr("Service/trade_order.json").value_or("[]");
    for (const nlohmann::json& order : nlohmann::json::parse(text)) {
      if (order.value("id", "") == id) {
        return order.value("state", -1);
      }
    }
    return -1;
  }
  // The first server product of an id, as the mall reads it.
  ProductConfig Product(int id) { return ProductConfig(*JsonUtil::ToObject<ProductDTO>(server->productJson.at(id))); }
  // Buys and records which ending ran.
  void Buy(const ProductConfig& product) {
    Mall().TryBuyProduct(
        &product, [this] { ++succeeded; }, [this] { ++failed; });
  }

  std::shared_ptr<FakeOrderServer> server;
  PayAnswer payAnswer = PayAnswer::SUCCESS;
  std::vector<std::vector<std::string>> payCalls;
  int succeeded = 0;
  int failed = 0;

 private:
  void StartClient() {
    ServerClientEnvironment environment;
    environment.gameId = [] { return std::string("g1"); };
    environment.gameVersion = "0.9.0";
    environment.nowMs = [this] { return nowMs; };
    environment.randomString = [](int n) { return std::string(static_cast<std::size_t>(n), 'a'); };
    environment.token = [] { return std::string("token"); };
    client = std::make_unique<HttpServerMgr>(server, environment);
    client->Init("http://game.test", "secret");
    // The SDK: payments are answered inside the call, as the device may do.
    NativeBridge::Install([this](const std::string&, const std::string& method, const std::vector<std::string>& args) {
      if (method != "zeltoPay") {
        return std::string();
      }
      payCalls.push_back(args);
      const std::string id = args.size() > 1 ? args[1] : "";
      const std::string success = nlohmann::json{{"orderId", id}, {"status", 1}}.dump();
      switch (payAnswer) {
        case PayAnswer::SUCCESS:
          server->MarkPaid(id);
          NativeBridge::Deliver(NativeCallbackMgr::RECEIVER, "ZeltoPaySuccess", success);
          break;
        case PayAnswer::SUCCESS_TWICE:
          server->MarkPaid(id);
          NativeBridge::Deliver(NativeCallbackMgr::RECEIVER, "ZeltoPaySuccess", success);
          NativeBridge::Deliver(NativeCallbackMgr::RECEIVER, "ZeltoPaySuccess", success);
          break;
        case PayAnswer::CANCEL: NativeBridge::Deliver(NativeCallbackMgr::RECEIVER, "ZeltoPayCancel", "cancel"); break;
        case PayAnswer::FAIL: NativeBridge::Deliver(NativeCallbackMgr::RECEIVER, "ZeltoPayFailed", "fail"); break;
        case PayAnswer::CANCEL_THEN_SUCCESS:
          NativeBridge::Deliver(NativeCallbackMgr::RECEIVER, "ZeltoPayCancel", "cancel");
          server->MarkPaid(id);
          NativeBridge::Deliver(NativeCallbackMgr::RECEIVER, "ZeltoPaySuccess", success);
          break;
        case PayAnswer::NONE: break;
      }
      return std::string();
    });
    RulesPorts::getPaySuccessTradeOrder = [](std::function<void(const GetTradeOrderListDTO*)> success,
                                             RulesPorts::Fail fail) {
      HttpServerMgr::INSTANCE->GetPaySuccessTradeOrder(
          [success](std::optional<GetTradeOrderListDTO> dto) { success(dto ? &*dto : nullptr); }, fail);
    };
    RulesPorts::finishTradeOrder = [](const std::string& id, std::function<void()> success, RulesPorts::Fail fail) {
      HttpServerMgr::INSTANCE->FinishTradeOrder(id, success, fail);
    };
    RulesPorts::getTradeOrder = [](const std::string& id, std::function<void(const TradeOrderDTO*)> success,
                                   RulesPorts::Fail fail) {
      HttpServerMgr::INSTANCE->GetTradeOrder(
          id, [success](std::optional<TradeOrderDTO> dto) { success(dto ? &*dto : nullptr); }, fail);
    };
  }
  void StopGame() {
    payMgr.reset();
    client.reset();
  }

  // The SDK's receivers live on the persistent root, as the application keeps them.
  void AttachSdk() {
    engine->GetWorld().PersistentRoot().AddChild("NativeCallbackMgr").AddComponent<NativeCallbackMgr>();
    payMgr = std::make_unique<PayMgr>();
    payMgr->Init();
  }

  std::unique_ptr<HttpServerMgr> client;
  std::unique_ptr<PayMgr> payMgr;
};

}  // namespace lk::test
