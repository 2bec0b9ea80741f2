#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lk {

// Serialises a redeem code's reward: the items as the data file lists them (a JSON array of {id, type, number})
// and the server's time in milliseconds. Returns the message's bytes. Called on the server's threads.
using RedeemRewardEncoder = std::function<std::string(const std::string& rewardsJson, std::int64_t serverTimestampMs)>;

struct StandinServerOptions {
  // Holds the server's own SQLite file; nothing of the game's store lives here.
  std::filesystem::path dataFolder;
  // Holds products.json, redeem_codes.json and config_offers.json (see StandinCatalog).
  std::filesystem::path catalogFolder;
  // 0 picks a free port.
  int port = 0;
  std::string appSecret;
  std::string appId = "u50_zc1_ufxibgs";
  // Milliseconds since 1970; the server's every notion of "now". Called on the server's threads.
  std::function<std::int64_t()> clock;
  // Without one, a redeemed code answers {"rewards": [...], "serverTimestamp": ms} as the file gives them;
  // with one, {dataLength, dataString} framed as the game reads it: base64, URL-escaped.
  RedeemRewardEncoder rewardEncoder;
};

struct StandinBackup {
  int level = 0;
  int exp = 0;
  std::string data;
  int length = 0;
  std::string version;
};

struct StandinOrder {
  std::string id;
  std::string openid;
  std::string title;
  std::string description;
  int state = 0;
  int userLevel = 0;
  int productId = 0;
  std::string productDetail;
  int totalAmount = 0;
  int realPayAmount = 0;
  std::int64_t createTimestampSec = 0;
  int payMethod = 0;
};

// A report as it arrived: kind "e" (exception) or "s" (statistics), the rest of the path, the raw query.
struct StandinReport {
  std::string kind;
  std::string name;
  std::string query;
  std::int64_t receivedMs = 0;
};

// A fault that the server plays on a request instead of its usual answer. DROP closes the connection before any
// answer and changes nothing; SERVER_ERROR answers 500 and changes nothing; LATE does the work and answers only after
// the game has given up waiting; GARBAGE does the work and answers bytes that are not JSON; REFUSE answers the plan's
// error `code` and changes nothing.
enum class StandinFault { NONE, DROP, SERVER_ERROR, LATE, GARBAGE, REFUSE };

// Which requests a fault hits: those whose path is `path` ("*" for every /api path), after the first `skip` of
// them, `count` times.
struct StandinFaultPlan {
  StandinFault fault = StandinFault::NONE;
  std::string path = "*";
  int skip = 0;
  int count = 1;
  int lateMs = 6000;
  int code = 0;
};

// One request as the server answered it; `error` says why it was refused as unreadable or failed.
struct StandinRequest {
  std::string method;
  std::string path;
  int status = 0;
  std::int64_t receivedMs = 0;
  std::string error;
};

// The game server the game talks to when no outside one is set, and the report server on the same port. It
// listens on loopback only, keeps accounts, backups, orders and reports in its own SQLite file so they survive a
// restart, and answers every request with {code, msg, data}. Requests under /api are form-decoded (a POST's values
// are then unescaped once more, since the game escapes them before the form encoding), checked against their
// signature and, but for login, time and the configuration lists, against their bearer token. Refusals: 400 for a
// request it cannot read, 401 for a failed check, 404 for an unknown path; a fault in one request never stops it.
class StandinGameServer {
 public:
  explicit StandinGameServer(StandinServerOptions options);
  ~StandinGameServer();
  StandinGameServer(const StandinGameServer&) = delete;
  StandinGameServer& operator=(const StandinGameServer&) = delete;

  // Opens the database, reads the data files and starts listening; after a Stop, on the port it had before.
  // Throws when any of it fails.
  void Start();
  void Stop();
  bool IsRunning() const;
  int Port() const;
  // "http://127.0.0.1:<port>", without a trailing slash.
  std::string BaseUrl() const;

  // While set, every /api request is answered 503 and changes nothing: a server that is down but reachable.
  void SetOutage(bool outage);
  // Replaces the fault plan; a plan with NONE plays no fault. Safe while requests are served.
  void SetFault(const StandinFaultPlan& plan);
  // How many requests the current plan has hit so far.
  int FaultsPlayed() const;

  // For tests and the playtest driver; safe while requests are served.
  std::optional<StandinBackup> Backup(const std::string& openid) const;
  void PutBackup(const std::string& openid, const StandinBackup& backup);
  std::optional<int> SavedLevel(const std::string& openid) const;
  std::string GameIdOf(const std::string& openid) const;
  std::optional<StandinOrder> Order(const std::string& id) const;
  // Moves an order to a state, as another device or the shop's staff would; false for an unknown order.
  bool PutOrderState(const std::string& id, int state);
  std::vector<StandinReport> Reports() const;
  // The last few hundred requests, oldest first.
  std::vector<StandinRequest> Requests() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace lk
