#include "standin/standin_game_server.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <utility>

#include "foundation/util/log.h"
#include "standin/form_decoding.h"
#include "standin/request_check.h"
#include "standin/standin_catalog.h"
#include "standin/standin_database.h"
#include "standin/zt_token.h"

namespace lk {
namespace {

using Json = nlohmann::ordered_json;
using Texts = std::map<std::string, std::string>;

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* DATABASE_FILE = "game_server.sqlite";
constexpr std::size_t MAX_BODY_BYTES = std::size_t{32} * 1024 * 1024;
constexpr std::size_t MAX_REQUESTS_KEPT = 500;

constexpr int WAITING_PAY = 0;
constexpr int PAY_SUCCESS = 1;
constexpr int PAY_FAILED = 2;
constexpr int CANCEL_PAY = 3;
constexpr int FINISHED = 4;

constexpr int ORDER_NOT_EXIST = 3101;
constexpr int ORDER_STATE_CHANGE = 3102;
constexpr int INVALID_REDEEM_CODE = 4001;
constexpr int REDEEM_CODE_REACH_LIMIT = 4002;
constexpr int REDEEM_CODE_EXPIRE = 4003;

constexpr const char* SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS accounts(openid TEXT PRIMARY KEY, gameId TEXT UNIQUE, level INTEGER);
CREATE TABLE IF NOT EXISTS tokens(token TEXT PRIMARY KEY, openid TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS backups(openid TEXT PRIMARY KEY, level INTEGER NOT NULL, exp INTEGER NOT NULL,
  data TEXT NOT NULL, length INTEGER NOT NULL, version TEXT NOT NULL, savedMs INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS orders(seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE, openid TEXT NOT NULL,
  title TEXT, description TEXT, state INTEGER NOT NULL, userLevel INTEGER, productId INTEGER,
  productDetail TEXT, totalAmount INTEGER, realPayAmount INTEGER, createTimestampSec INTEGER, payMethod INTEGER);
CREATE TABLE IF NOT EXISTS redeem_uses(seq INTEGER PRIMARY KEY AUTOINCREMENT, code TEXT NOT NULL,
  openid TEXT NOT NULL, usedMs INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS reports(seq INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, name TEXT NOT NULL,
  query TEXT NOT NULL, receivedMs INTEGER NOT NULL);
)sql";

// A request the server cannot read: a broken escape, a missing or malformed parameter.
class BadRequest : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Call {
  Texts params;
  std::string openid;
  std::int64_t receivedMs = 0;
};

struct Answer {
  int status = 200;
  int code = 0;
  std::string msg = "success";
  std::optional<Json> data;
};

Answer Refuse(int code, std::string msg, int status = 200) {
  Answer answer;
  answer.status = status;
  answer.code = code;
  answer.msg = std::move(msg);
  return answer;
}

Answer WithData(Json data) {
  Answer answer;
  answer.data = std::move(data);
  return answer;
}

void Write(httplib::Response& res, const Answer& answer) {
  Json body;
  body["code"] = answer.code;
  body["msg"] = answer.msg;
  if (answer.data) {
    body["data"] = *answer.data;
  }
  res.status = answer.status;
  res.set_content(body.dump(), "application/json");
}

const std::string& Required(const Call& call, const char* key) {
  const auto found = call.params.find(key);
  if (found == call.params.end()) {
    throw BadRequest(std::string("missing parameter ") + key);
  }
  return found->second;
}

std::string Optional(const Call& call, const char* key) {
  const auto found = call.params.find(key);
  return found == call.params.end() ? std::string() : found->second;
}

std::int64_t Number(const Call& call, const char* key) {
  const std::string& text = Required(call, key);
  std::int64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    throw BadRequest(std::string("parameter ") + key + " is not a whole number");
  }
  return value;
}

int Int32(const Call& call, const char* key) {
  const std::int64_t value = Number(call, key);
  if (value < INT32_MIN || value > INT32_MAX) {
    throw BadRequest(std::string("parameter ") + key + " is out of range");
  }
  return static_cast<int>(value);
}

std::optional<Texts> ToTexts(const std::optional<FormDecoding::Fields>& fields) {
  if (!fields) {
    return std::nullopt;
  }
  Texts texts;
  for (const auto& [key, value] : *fields) {
    if (!texts.emplace(key, value).second) {
      return std::nullopt;
    }
  }
  return texts;
}

// Base64 of the bytes with "+", "/" and "=" escaped, the only characters of base64 that escaping changes.
std::string EscapedBase64(const std::string& bytes) {
  std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  encoded.resize(static_cast<std::size_t>(length));
  std::string out;
  for (const char c : encoded) {
    if (c == '+') {
      out += "%2b";
    } else if (c == '/') {
      out += "%2f";
    } else if (c == '=') {
      out += "%3d";
    } else {
      out += c;
    }
  }
  return out;
}

Json OrderJson(const StandinOrder& order) {
  Json json;
  json["id"] = order.id;
  json["title"] = order.title;
  json["description"] = order.description;
  json["state"] = order.state;
  json["userLevel"] = order.userLevel;
  json["productId"] = order.productId;
  json["productDetail"] = order.productDetail;
  json["totalAmount"] = order.totalAmount;
  json["realPayAmount"] = order.realPayAmount;
  json["createTimestampSec"] = order.createTimestampSec;
  return json;
}

}  // namespace

class StandinGameServer::Impl {
 public:
  explicit Impl(StandinServerOptions options) : options(std::move(options)) {
    if (!this->options.clock) {
      this->options.clock = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
      };
    }
  }

  ~Impl() { Stop(); }

  void Start() {
    if (server) {
      return;
    }
    {
      std::lock_guard lock(lateMutex);
      stopping = false;
    }
    std::filesystem::create_directories(options.dataFolder);
    {
      std::lock_guard lock(stateMutex);
      catalog = StandinCatalog::Load(options.catalogFolder);
      if (!database) {
        database = std::make_unique<StandinDatabase>(options.dataFolder / DATABASE_FILE);
        database->Exec(SCHEMA);
      }
    }
    auto fresh = std::make_unique<httplib::Server>();
    // One request to a connection: a connection kept open would hold up Stop until its idle time ran out.
    fresh->set_keep_alive_max_count(1);
    fresh->set_payload_max_length(MAX_BODY_BYTES);
    Route(*fresh);
    // Started again, it comes back where the game last found it.
    const int wanted = port > 0 ? port : options.port;
    int bound = wanted;
    if (wanted > 0) {
      if (!fresh->bind_to_port(LOOPBACK, wanted)) {
        throw std::runtime_error("the stand-in server cannot listen on port " + std::to_string(wanted));
      }
    } else {
      bound = fresh->bind_to_any_port(LOOPBACK);
      if (bound <= 0) {
        throw std::runtime_error("the stand-in server finds no free port");
      }
    }
    port = bound;
    server = std::move(fresh);
    listener = std::thread([raw = server.get()] { raw->listen_after_bind(); });
    // A stop that comes before the loop runs would be lost, and the loop would never end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server->is_running() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!server->is_running()) {
      Stop();
      throw std::runtime_error("the stand-in server did not start listening");
    }
    Log::Info("Stand-in game server on {0}", BaseUrl());
  }

  void Stop() {
    if (!server) {
      return;
    }
    {
      // A late answer still waiting would hold its worker, and the stop with it, until its time is up.
      std::lock_guard lock(lateMutex);
      stopping = true;
    }
    lateWake.notify_all();
    server->stop();
    if (listener.joinable()) {
      listener.join();
    }
    server.reset();
  }

  bool IsRunning() const { return server != nullptr; }
  int Port() const { return port; }
  std::string BaseUrl() const { return std::string("http://") + LOOPBACK + ":" + std::to_string(port); }
  void SetOutage(bool value) { outage = value; }
  void SetFault(const StandinFaultPlan& plan) {
    std::lock_guard lock(faultMutex);
    faultPlan = plan;
    faultSeen = 0;
    faultsPlayed = 0;
  }
  int FaultsPlayed() const {
    std::lock_guard lock(faultMutex);
    return faultsPlayed;
  }

  std::optional<StandinBackup> Backup(const std::string& openid) {
    std::lock_guard lock(stateMutex);
    return FindBackup(openid);
  }

  void PutBackup(const std::string& openid, const StandinBackup& backup) {
    std::lock_guard lock(stateMutex);
    StoreBackup(openid, backup, options.clock());
  }

  std::optional<int> SavedLevel(const std::string& openid) {
    std::lock_guard lock(stateMutex);
    SqlStatement query = database->Prepare("SELECT level FROM accounts WHERE openid=?");
    query.Bind(1, openid);
    if (!query.Step() || query.IsNull(0)) {
      return std::nullopt;
    }
    return static_cast<int>(query.Int(0));
  }

  std::string GameIdOf(const std::string& openid) {
    std::lock_guard lock(stateMutex);
    return AccountGameId(openid);
  }

  std::optional<StandinOrder> Order(const std::string& id) {
    std::lock_guard lock(stateMutex);
    return FindOrder(id);
  }

  bool PutOrderState(const std::string& id, int state) {
    std::lock_guard lock(stateMutex);
    const std::optional<StandinOrder> order = FindOrder(id);
    if (!order) {
      return false;
    }
    SetState(*order, state);
    return true;
  }

  std::vector<StandinRequest> Requests() {
    std::lock_guard lock(requestMutex);
    return {requests.begin(), requests.end()};
  }

  std::vector<StandinReport> Reports() {
    std::lock_guard lock(stateMutex);
    std::vector<StandinReport> reports;
    SqlStatement query = database->Prepare("SELECT kind, name, query, receivedMs FROM reports ORDER BY seq");
    while (query.Step()) {
      reports.push_back({query.Text(0), query.Text(1), query.Text(2), query.Int(3)});
    }
    return reports;
  }

 private:
  using Handler = Answer (Impl::*)(const Call&);

  struct Endpoint {
    bool post;
    const char* path;
    bool needsToken;
    Handler handler;
  };

  void Route(httplib::Server& svr) {
    static const Endpoint ENDPOINTS[] = {
        {false, "/api/time/sync", false, &Impl::TimeSync},
        {true, "/api/v2/auth/zt/login", false, &Impl::Login},
        {true, "/api/v2/level/save", true, &Impl::SaveLevel},
        {true, "/api/v2/user/backup/data/save", true, &Impl::SaveBackup},
        {true, "/api/v2/user/backup/data/remove", true, &Impl::RemoveBackup},
        {false, "/api/v2/user/backup/data/get", true, &Impl::GetBackup},
        {false, "/api/v2/config/game/list", false, &Impl::ConfigList},
        {false, "/api/v2/config/ad/list", false, &Impl::AdList},
        {false, "/api/v2/product/list", true, &Impl::ProductList},
        {true, "/api/v2/redeem/code/use", true, &Impl::Redeem},
        {true, "/api/v2/trade/order/create", true, &Impl::CreateOrder},
        {false, "/api/v2/trade/order/get", true, &Impl::GetOrder},
        {false, "/api/v2/trade/order/list/paySuccess", true, &Impl::PaidOrders},
        {true, "/api/v2/trade/order/finish", true, &Impl::FinishOrder},
        {true, "/api/v2/trade/order/pay/cancel", true, &Impl::CancelOrder},
        {true, "/api/v2/trade/order/pay/fail", true, &Impl::FailOrder},
    };
    for (const Endpoint& endpoint : ENDPOINTS) {
      if (endpoint.post) {
        svr.Post(endpoint.path, [this, &endpoint](const httplib::Request& req, httplib::Response& res,
                                                  const httplib::ContentReader& reader) {
          Guard(req, res, [&] { WithFault(req, res, [&] { ServeApi(endpoint, req, res, &reader); }); });
        });
      } else {
        svr.Get(endpoint.path, [this, &endpoint](const httplib::Request& req, httplib::Response& res) {
          Guard(req, res, [&] { WithFault(req, res, [&] { ServeApi(endpoint, req, res, nullptr); }); });
        });
      }
    }
    svr.Post("/standin/pay",
             [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
               Guard(req, res, [&] { ServePay(req, res, reader); });
             });
    svr.Get(R"(/standin/config/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
      Guard(req, res, [&] { ServeConfig(req, res); });
    });
    svr.Get(R"(/k72/([es])/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      Guard(req, res, [&] { ServeReport(req, res); });
    });
    svr.set_error_handler([](const httplib::Request&, httplib::Response& res) {
      if (res.body.empty()) {
        Write(res, Refuse(res.status, res.status == 404 ? "not found" : "request refused", res.status));
      }
    });
  }

  // The fault the plan holds for this request, counted; NONE for every request it spares.
  StandinFaultPlan TakeFault(const std::string& path) {
    std::lock_guard lock(faultMutex);
    if (faultPlan.fault == StandinFault::NONE || (faultPlan.path != "*" && faultPlan.path != path)) {
      return {};
    }
    const int index = faultSeen++;
    if (index < faultPlan.skip || index >= faultPlan.skip + faultPlan.count) {
      return {};
    }
    ++faultsPlayed;
    return faultPlan;
  }

  // Holds a late answer back for `ms`, or until the server stops.
  void WaitLate(int ms) {
    std::unique_lock lock(lateMutex);
    lateWake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
  }

  template <class F>
  void WithFault(const httplib::Request& req, httplib::Response& res, F&& serve) {
    const StandinFaultPlan plan = TakeFault(req.path);
    switch (plan.fault) {
      case StandinFault::NONE: serve(); return;
      case StandinFault::DROP:
        // The headers promise a body that never comes: the client sees the connection fail.
        res.set_content_provider(1, "application/json",
                                 [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
      case StandinFault::SERVER_ERROR: Write(res, Refuse(500, "server error", 500)); return;
      case StandinFault::LATE:
        serve();
        WaitLate(plan.lateMs);
        return;
      case StandinFault::GARBAGE:
        serve();
        res.status = 200;
        res.set_content(std::string("{\"code\":0,\"data\":\x01\xfe<html>"), "application/json");
        return;
      case StandinFault::REFUSE: Write(res, Refuse(plan.code, "refused")); return;
    }
  }

  template <class F>
  void Guard(const httplib::Request& req, httplib::Response& res, F&& serve) {
    StandinRequest record{req.method, req.path, 0, options.clock(), {}};
    try {
      serve();
    } catch (const BadRequest& error) {
      Write(res, Refuse(400, error.what(), 400));
      record.error = error.what();
    } catch (const std::exception& error) {
      // Logged by whoever reads the request list: the game's log belongs to the main thread.
      Write(res, Refuse(500, "server error", 500));
      record.error = error.what();
    }
    record.status = res.status;
    std::lock_guard lock(requestMutex);
    requests.push_back(std::move(record));
    if (requests.size() > MAX_REQUESTS_KEPT) {
      requests.pop_front();
    }
  }

  static std::string ReadBody(const httplib::Request& req, const httplib::ContentReader& reader) {
    std::string body;
    bool tooLarge = false;
    reader([&](const char* data, std::size_t length) {
      if (body.size() + length > MAX_BODY_BYTES) {
        tooLarge = true;
        return false;
      }
      body.append(data, length);
      return true;
    });
    if (tooLarge) {
      throw BadRequest("request body too large");
    }
    const std::string type = req.get_header_value("Content-Type");
    if (!body.empty() && type.rfind("application/x-www-form-urlencoded", 0) != 0) {
      throw BadRequest("a POST must be a form");
    }
    return body;
  }

  static std::string RawQuery(const httplib::Request& req) {
    const std::size_t mark = req.target.find('?');
    return mark == std::string::npos ? std::string() : req.target.substr(mark + 1);
  }

  void ServeApi(const Endpoint& endpoint, const httplib::Request& req, httplib::Response& res,
                const httplib::ContentReader* reader) {
    Call call;
    call.receivedMs = options.clock();
    if (outage) {
      Write(res, Refuse(500, "server unavailable", 503));
      return;
    }
    std::optional<Texts> params;
    if (endpoint.post) {
      params = ToTexts(FormDecoding::DecodePairs(ReadBody(req, *reader)));
      // The game escapes each value before the form encoding escapes it again.
      for (auto it = params ? params->begin() : Texts::iterator(); params && it != params->end(); ++it) {
        std::optional<std::string> value = FormDecoding::Unescape(it->second);
        if (!value) {
          throw BadRequest("broken escape in " + it->first);
        }
        it->second = std::move(*value);
      }
    } else {
      params = ToTexts(FormDecoding::DecodePairs(RawQuery(req)));
    }
    if (!params) {
      throw BadRequest("unreadable parameters");
    }
    call.params = std::move(*params);
    Texts signature;
    for (const char* name : {"appid", "timestamp", "subject", "stype", "sign"}) {
      if (req.has_header(name)) {
        signature[name] = req.get_header_value(name);
      }
    }
    if (!RequestCheck::VerifySignature(call.params, signature, options.appId, options.appSecret)) {
      Write(res, Refuse(401, "bad signature", 401));
      return;
    }
    std::lock_guard lock(stateMutex);
    if (endpoint.needsToken) {
      call.openid = AccountOfToken(req.get_header_value("Authorization"));
      if (call.openid.empty()) {
        Write(res, Refuse(401, "unauthorized", 401));
        return;
      }
    }
    Write(res, (this->*endpoint.handler)(call));
  }

  std::string AccountOfToken(const std::string& header) {
    constexpr std::string_view PREFIX = "Bearer ";
    if (header.rfind(PREFIX, 0) != 0 || header.size() == PREFIX.size()) {
      return {};
    }
    SqlStatement query = database->Prepare("SELECT openid FROM tokens WHERE token=?");
    query.Bind(1, std::string_view(header).substr(PREFIX.size()));
    return query.Step() ? query.Text(0) : std::string();
  }

  std::int64_t NextCounter(const char* name) {
    SqlStatement bump = database->Prepare(
        "INSERT INTO counters(name, value) VALUES(?, 1) ON CONFLICT(name) DO UPDATE SET value = value + 1 "
        "RETURNING value");
    bump.Bind(1, std::string_view(name));
    if (!bump.Step()) {
      throw std::runtime_error("counter did not advance");
    }
    const std::int64_t value = bump.Int(0);
    while (bump.Step()) {
    }
    return value;
  }

  std::string AccountGameId(const std::string& openid) {
    SqlStatement query = database->Prepare("SELECT gameId FROM accounts WHERE openid=?");
    query.Bind(1, openid);
    return query.Step() ? query.Text(0) : std::string();
  }

  std::string HolderOfGameId(const std::string& gameId) {
    SqlStatement query = database->Prepare("SELECT openid FROM accounts WHERE gameId=?");
    query.Bind(1, gameId);
    return query.Step() ? query.Text(0) : std::string();
  }

  // ---- endpoints

  Answer TimeSync(const Call& call) {
    Json data;
    data["receiveTimestampMs"] = call.receivedMs;
    data["responseTimestampMs"] = options.clock();
    return WithData(std::move(data));
  }

  Answer Login(const Call& call) {
    const std::string& openid = Required(call, "ztOpenid");
    if (!ZtToken::Verify(Required(call, "ztToken"), openid, options.appSecret)) {
      return Refuse(401, "login token refused", 401);
    }
    const std::string requested = Optional(call, "gameId");
    SqlTransaction transaction(*database);
    std::string gameId = AccountGameId(openid);
    const std::string holder = requested.empty() ? std::string() : HolderOfGameId(requested);
    if (!requested.empty() && (holder.empty() || holder == openid)) {
      gameId = requested;
    } else if (gameId.empty()) {
      do {
        gameId = RequestCheck::Md5Hex("gameId:" + openid + ":" + std::to_string(NextCounter("gameId")));
      } while (!HolderOfGameId(gameId).empty());
    }
    SqlStatement bind = database->Prepare(
        "INSERT INTO accounts(openid, gameId) VALUES(?, ?) ON CONFLICT(openid) DO UPDATE SET gameId = excluded.gameId");
    bind.Bind(1, openid).Bind(2, gameId).Step();
    const std::string token = "tk" + RequestCheck::Md5Hex(options.appSecret + ":token:" + openid + ":" +
                                                          std::to_string(NextCounter("token")));
    database->Prepare("INSERT INTO tokens(token, openid) VALUES(?, ?)").Bind(1, token).Bind(2, openid).Step();
    transaction.Commit();
    Json data;
    data["gameId"] = gameId;
    data["openId"] = openid;
    data["token"] = token;
    return WithData(std::move(data));
  }

  Answer SaveLevel(const Call& call) {
    const int level = Int32(call, "level");
    database->Prepare("UPDATE accounts SET level=? WHERE openid=?").Bind(1, level).Bind(2, call.openid).Step();
    return Answer{};
  }

  std::optional<StandinBackup> FindBackup(const std::string& openid) {
    SqlStatement query = database->Prepare("SELECT level, exp, data, length, version FROM backups WHERE openid=?");
    query.Bind(1, openid);
    if (!query.Step()) {
      return std::nullopt;
    }
    return StandinBackup{static_cast<int>(query.Int(0)), static_cast<int>(query.Int(1)), query.Text(2),
                         static_cast<int>(query.Int(3)), query.Text(4)};
  }

  void StoreBackup(const std::string& openid, const StandinBackup& backup, std::int64_t nowMs) {
    SqlStatement store = database->Prepare(
        "INSERT OR REPLACE INTO backups(openid, level, exp, data, length, version, savedMs) "
        "VALUES(?, ?, ?, ?, ?, ?, ?)");
    store.Bind(1, openid).Bind(2, backup.level).Bind(3, backup.exp).Bind(4, backup.data);
    store.Bind(5, backup.length).Bind(6, backup.version).Bind(7, nowMs).Step();
  }

  Answer SaveBackup(const Call& call) {
    StandinBackup backup{Int32(call, "level"), Int32(call, "exp"), Required(call, "data"), Int32(call, "length"),
                         Required(call, "version")};
    const std::optional<StandinBackup> stored = FindBackup(call.openid);
    if (stored && std::pair(backup.level, backup.exp) < std::pair(stored->level, stored->exp)) {
      return Refuse(0, "a newer backup is kept");
    }
    StoreBackup(call.openid, backup, call.receivedMs);
    return Answer{};
  }

  Answer RemoveBackup(const Call& call) {
    database->Prepare("DELETE FROM backups WHERE openid=?").Bind(1, call.openid).Step();
    return Answer{};
  }

  Answer GetBackup(const Call& call) {
    const std::pair<int, int> local(Int32(call, "level"), Int32(call, "exp"));
    const std::optional<StandinBackup> stored = FindBackup(call.openid);
    if (!stored || std::pair(stored->level, stored->exp) <= local) {
      return Answer{};
    }
    Json data;
    data["level"] = stored->level;
    data["exp"] = stored->exp;
    data["data"] = stored->data;
    data["length"] = stored->length;
    data["version"] = stored->version;
    return WithData(std::move(data));
  }

  Answer ConfigList(const Call&) {
    Json list = Json::array();
    for (std::size_t i = 0; i < catalog.ConfigOffers().size(); ++i) {
      const StandinConfigOffer& offer = catalog.ConfigOffers()[i];
      Json entry;
      entry["gameVersion"] = offer.gameVersion;
      entry["platform"] = offer.platform;
      entry["name"] = offer.name;
      entry["version"] = offer.version;
      entry["url"] = BaseUrl() + "/standin/config/" + std::to_string(i);
      list.push_back(std::move(entry));
    }
    Json data;
    data["configList"] = std::move(list);
    return WithData(std::move(data));
  }

  Answer AdList(const Call&) {
    Json data;
    data["adConfigList"] = Json::array();
    data["version"] = 0;
    return WithData(std::move(data));
  }

  Answer ProductList(const Call&) {
    Json list = Json::array();
    for (const StandinProduct& product : catalog.Products()) {
      list.push_back(Json::parse(product.json));
    }
    Json data;
    data["productList"] = std::move(list);
    return WithData(std::move(data));
  }

  Answer Redeem(const Call& call) {
    const std::string& text = Required(call, "code");
    const StandinRedeemCode* code = catalog.FindRedeemCode(text);
    if (code == nullptr) {
      return Refuse(INVALID_REDEEM_CODE, "invalid redeem code");
    }
    if (code->expiresAtMs > 0 && call.receivedMs >= code->expiresAtMs) {
      return Refuse(REDEEM_CODE_EXPIRE, "redeem code expired");
    }
    // Uses are counted by the code as listed, however it was typed.
    const std::string& listed = code->code;
    SqlStatement mine = database->Prepare("SELECT 1 FROM redeem_uses WHERE code=? AND openid=?");
    mine.Bind(1, listed).Bind(2, call.openid);
    SqlStatement all = database->Prepare("SELECT COUNT(*) FROM redeem_uses WHERE code=?");
    all.Bind(1, listed);
    all.Step();
    if ((code->oncePerAccount && mine.Step()) || (code->maxUses >= 0 && all.Int(0) >= code->maxUses)) {
      return Refuse(REDEEM_CODE_REACH_LIMIT, "redeem code used up");
    }
    const std::int64_t now = options.clock();
    Json data;
    if (options.rewardEncoder) {
      const std::string bytes = options.rewardEncoder(code->rewardsJson, now);
      data["dataLength"] = bytes.size();
      data["dataString"] = EscapedBase64(bytes);
    } else {
      data["rewards"] = Json::parse(code->rewardsJson);
      data["serverTimestamp"] = now;
    }
    database->Prepare("INSERT INTO redeem_uses(code, openid, usedMs) VALUES(?, ?, ?)")
        .Bind(1, listed)
        .Bind(2, call.openid)
        .Bind(3, call.receivedMs)
        .Step();
    return WithData(std::move(data));
  }

  std::optional<StandinOrder> FindOrder(const std::string& id) {
    SqlStatement query = database->Prepare(
        "SELECT id, openid, title, description, state, userLevel, productId, productDetail, totalAmount, "
        "realPayAmount, createTimestampSec, payMethod FROM orders WHERE id=?");
    query.Bind(1, id);
    if (!query.Step()) {
      return std::nullopt;
    }
    StandinOrder order;
    order.id = query.Text(0);
    order.openid = query.Text(1);
    order.title = query.Text(2);
    order.description = query.Text(3);
    order.state = static_cast<int>(query.Int(4));
    order.userLevel = static_cast<int>(query.Int(5));
    order.productId = static_cast<int>(query.Int(6));
    order.productDetail = query.Text(7);
    order.totalAmount = static_cast<int>(query.Int(8));
    order.realPayAmount = static_cast<int>(query.Int(9));
    order.createTimestampSec = query.Int(10);
    order.payMethod = static_cast<int>(query.Int(11));
    return order;
  }

  // The order of this account, or nothing: another account's order is as unknown as a missing one.
  std::optional<StandinOrder> OwnOrder(const Call& call) {
    std::optional<StandinOrder> order = FindOrder(Required(call, "tradeOrderId"));
    if (order && order->openid != call.openid) {
      return std::nullopt;
    }
    return order;
  }

  void SetState(const StandinOrder& order, int state) {
    SqlStatement update = database->Prepare("UPDATE orders SET state=?, realPayAmount=? WHERE id=?");
    update.Bind(1, state).Bind(2, state == PAY_SUCCESS ? order.totalAmount : order.realPayAmount).Bind(3, order.id);
    update.Step();
  }

  Answer CreateOrder(const Call& call) {
    const int productId = Int32(call, "productId");
    const int payMethod = Int32(call, "payMethod");
    const int userLevel = Int32(call, "userLevel");
    const StandinProduct* product = catalog.FindProduct(productId);
    if (product == nullptr) {
      return Refuse(404, "unknown product");
    }
    SqlTransaction transaction(*database);
    SqlStatement insert = database->Prepare(
        "INSERT INTO orders(openid, title, description, state, userLevel, productId, productDetail, totalAmount, "
        "realPayAmount, createTimestampSec, payMethod) VALUES(?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)");
    insert.Bind(1, call.openid).Bind(2, product->name).Bind(3, product->description).Bind(4, WAITING_PAY);
    insert.Bind(5, userLevel).Bind(6, productId).Bind(7, product->json).Bind(8, product->realPrice);
    insert.Bind(9, call.receivedMs / 1000).Bind(10, payMethod).Step();
    // AUTOINCREMENT never hands out a number twice, even after rows are gone.
    const std::string id = "LK" + std::to_string(1000000000 + database->LastInsertId());
    database->Prepare("UPDATE orders SET id=? WHERE seq=?").Bind(1, id).Bind(2, database->LastInsertId()).Step();
    transaction.Commit();
    return WithData(OrderJson(*FindOrder(id)));
  }

  Answer GetOrder(const Call& call) {
    const std::optional<StandinOrder> order = OwnOrder(call);
    if (!order) {
      return Refuse(ORDER_NOT_EXIST, "order does not exist");
    }
    return WithData(OrderJson(*order));
  }

  Answer PaidOrders(const Call& call) {
    Json list = Json::array();
    SqlStatement query = database->Prepare("SELECT id FROM orders WHERE openid=? AND state=? ORDER BY seq");
    query.Bind(1, call.openid).Bind(2, PAY_SUCCESS);
    std::vector<std::string> ids;
    while (query.Step()) {
      ids.push_back(query.Text(0));
    }
    for (const std::string& id : ids) {
      list.push_back(OrderJson(*FindOrder(id)));
    }
    Json data;
    data["tradeOrderList"] = std::move(list);
    return WithData(std::move(data));
  }

  // Moves an order of this account from `from` to `to`; an order already in `to` succeeds when `repeatable`.
  Answer Transition(const Call& call, int from, int to, bool repeatable) {
    const std::optional<StandinOrder> order = OwnOrder(call);
    if (!order) {
      return Refuse(ORDER_NOT_EXIST, "order does not exist");
    }
    if (order->state == to && repeatable) {
      return Answer{};
    }
    if (order->state != from) {
      return Refuse(ORDER_STATE_CHANGE, "order state changed");
    }
    SetState(*order, to);
    return Answer{};
  }

  Answer FinishOrder(const Call& call) { return Transition(call, PAY_SUCCESS, FINISHED, true); }
  Answer CancelOrder(const Call& call) { return Transition(call, WAITING_PAY, CANCEL_PAY, false); }
  Answer FailOrder(const Call& call) { return Transition(call, WAITING_PAY, PAY_FAILED, false); }

  // The payment provider's notice: unsigned, one form field, values escaped once by the form alone.
  void ServePay(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
    const std::optional<Texts> params = ToTexts(FormDecoding::DecodePairs(ReadBody(req, reader)));
    if (!params || !params->contains("tradeOrderId")) {
      throw BadRequest("tradeOrderId is required");
    }
    std::lock_guard lock(stateMutex);
    const std::optional<StandinOrder> order = FindOrder(params->at("tradeOrderId"));
    if (!order) {
      Write(res, Refuse(ORDER_NOT_EXIST, "order does not exist", 404));
    } else if (order->state == PAY_SUCCESS || order->state == FINISHED) {
      Write(res, Answer{});
    } else if (order->state != WAITING_PAY) {
      Write(res, Refuse(ORDER_STATE_CHANGE, "order state changed", 409));
    } else {
      SetState(*order, PAY_SUCCESS);
      Write(res, Answer{});
    }
  }

  void ServeConfig(const httplib::Request& req, httplib::Response& res) {
    const std::size_t index = std::stoul(req.matches[1].str());
    std::filesystem::path file;
    {
      std::lock_guard lock(stateMutex);
      if (index < catalog.ConfigOffers().size()) {
        file = catalog.ConfigOffers()[index].file;
      }
    }
    std::ifstream in(file, std::ios::binary);
    if (file.empty() || !in) {
      Write(res, Refuse(404, "not found", 404));
      return;
    }
    res.set_content(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                    "application/json");
  }

  void ServeReport(const httplib::Request& req, httplib::Response& res) {
    const std::size_t mark = req.target.find('?');
    const std::string path = req.target.substr(0, mark);
    const std::string name = path.substr(std::string("/k72/e/").size());
    const std::int64_t now = options.clock();
    {
      std::lock_guard lock(stateMutex);
      SqlStatement insert = database->Prepare("INSERT INTO reports(kind, name, query, receivedMs) VALUES(?, ?, ?, ?)");
      insert.Bind(1, req.matches[1].str()).Bind(2, name).Bind(3, RawQuery(req)).Bind(4, now).Step();
    }
    Write(res, Answer{});
  }

  StandinServerOptions options;
  std::mutex stateMutex;
  std::unique_ptr<StandinDatabase> database;
  StandinCatalog catalog;
  std::unique_ptr<httplib::Server> server;
  std::thread listener;
  int port = 0;
  std::atomic<bool> outage = false;
  std::mutex lateMutex;
  std::condition_variable lateWake;
  bool stopping = false;
  mutable std::mutex faultMutex;
  StandinFaultPlan faultPlan;
  int faultSeen = 0;
  int faultsPlayed = 0;
  std::mutex requestMutex;
  std::deque<StandinRequest> requests;
};

StandinGameServer::StandinGameServer(StandinServerOptions options) : impl(std::make_unique<Impl>(std::move(options))) {}
StandinGameServer::~StandinGameServer() = default;
void StandinGameServer::Start() { impl->Start(); }
void StandinGameServer::Stop() { impl->Stop(); }
bool StandinGameServer::IsRunning() const { return impl->IsRunning(); }
int StandinGameServer::Port() const { return impl->Port(); }
std::string StandinGameServer::BaseUrl() const { return impl->BaseUrl(); }
void StandinGameServer::SetOutage(bool outage) { impl->SetOutage(outage); }
void StandinGameServer::SetFault(const StandinFaultPlan& plan) { impl->SetFault(plan); }
int StandinGameServer::FaultsPlayed() const { return impl->FaultsPlayed(); }
std::optional<StandinBackup> StandinGameServer::Backup(const std::string& openid) const { return impl->Backup(openid); }
void StandinGameServer::PutBackup(const std::string& openid, const StandinBackup& backup) {
  impl->PutBackup(openid, backup);
}
std::optional<int> StandinGameServer::SavedLevel(const std::string& openid) const { return impl->SavedLevel(openid); }
std::string StandinGameServer::GameIdOf(const std::string& openid) const { return impl->GameIdOf(openid); }
std::optional<StandinOrder> StandinGameServer::Order(const std::string& id) const { return impl->Order(id); }
bool StandinGameServer::PutOrderState(const std::string& id, int state) { return impl->PutOrderState(id, state); }
std::vector<StandinReport> StandinGameServer::Reports() const { return impl->Reports(); }
std::vector<StandinRequest> StandinGameServer::Requests() const { return impl->Requests(); }

}  // namespace lk
