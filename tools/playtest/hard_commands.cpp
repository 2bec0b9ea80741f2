// The commands that try to break the game: `state` (what the services hold, unsaved), `fault` (the stand-in
// server's answers go wrong) and `disk` (the store's writes fail as on a full disk).

#include <string>

#include "engine/core/clocks.h"
#include "engine/core/engine.h"
#include "engine/platform/game.h"
#include "failing_disk.h"
#include "play_command.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/abstract_svr.h"
#include "standin/standin_game_server.h"
#include "standin_control.h"

namespace lk {
namespace {

// Before anything opens a database, so that the store goes through the disk that can fill up.
const bool DISK_INSTALLED = FailingDisk::Install();

nlohmann::json Parsed(const std::string& text) {
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  return value.is_discarded() ? nlohmann::json(text) : value;
}

// What every live service would write now, whether or not it is marked, and the balances.
LK_PLAY_COMMAND("state", [](PlayContext& c, const PlayArgs&) -> nlohmann::json {
  nlohmann::json docs = nlohmann::json::object();
  for (int kind = 0; kind < SVR_KIND_COUNT; ++kind) {
    AbstractSvr* svr = AbstractSvr::Find(static_cast<SvrKind>(kind));
    DocumentBatch batch;
    if (svr == nullptr || !svr->CollectDocuments(batch)) continue;
    for (const auto& [key, text] : batch) docs[key] = Parsed(text);
  }
  nlohmann::json answer{{"docs", docs}, {"frame", c.game.GetEngine().GetClocks().FrameCount()}};
  if (UserSvr::INSTANCE != nullptr) {
    answer["level"] = UserSvr::INSTANCE->GetLevel();
    answer["coin"] = UserSvr::INSTANCE->GetCoin();
    answer["diamond"] = UserSvr::INSTANCE->GetDiamond();
  }
  return answer;
});

StandinFault FaultOf(const std::string& word) {
  if (word == "none") return StandinFault::NONE;
  if (word == "drop") return StandinFault::DROP;
  if (word == "error") return StandinFault::SERVER_ERROR;
  if (word == "late") return StandinFault::LATE;
  if (word == "garbage") return StandinFault::GARBAGE;
  throw PlayError("fault takes none, drop, error, late or garbage");
}

// fault KIND [PATH] [SKIP] [COUNT]: the next COUNT requests to PATH ("*": any), after SKIP of them, go wrong.
// fault played: how many requests the plan has hit.
LK_PLAY_COMMAND("fault", [](PlayContext&, const PlayArgs& a) -> nlohmann::json {
  StandinGameServer* server = StandinControl::GameServer();
  if (server == nullptr) throw PlayError("faults need the stand-in server");
  const std::string& what = a.At(0, "a fault");
  if (what != "played") {
    StandinFaultPlan plan;
    plan.fault = FaultOf(what);
    if (a.words.size() > 1) plan.path = a.words[1];
    plan.skip = static_cast<int>(a.Number(2, "fault", 0));
    plan.count = static_cast<int>(a.Number(3, "fault", 1));
    server->SetFault(plan);
  }
  return {{"played", server->FaultsPlayed()}};
});

// disk full|ok: the store's writes fail from now on, or work again.
LK_PLAY_COMMAND("disk", [](PlayContext&, const PlayArgs& a) -> nlohmann::json {
  if (!DISK_INSTALLED) throw PlayError("the failing disk could not be put under the store");
  const std::string& what = a.At(0, "full or ok");
  if (what != "full" && what != "ok") throw PlayError("disk takes full or ok");
  FailingDisk::SetFull(what == "full");
  return {{"refusedWrites", FailingDisk::RefusedWrites()}};
});

}  // namespace
}  // namespace lk
