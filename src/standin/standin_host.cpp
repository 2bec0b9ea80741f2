/*
 * Checks the signing secret, gives the game server and the device-id store separate subfolders of
 * one data folder, and passes the caller's clock and reward encoder on to the server. Start
 * prepares the id store before the server, while Stop touches the server alone.
 */
#include "standin/standin_host.h"

#include <stdexcept>
#include <utility>

#include "standin/standin_game_server.h"
#include "standin/standin_uuid_storage.h"

namespace lk {
namespace {

constexpr std::size_t SECRET_LENGTH = 32;

bool IsValidSecret(const std::string& secret) {
  if (secret.size() != SECRET_LENGTH) {
    return false;
  }
  for (const char c : secret) {
    // Explicit ranges do not depend on the locale and accept a negative char, which std::isalnum
    // does not.
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum) {
      return false;
    }
  }
  return true;
}

}  // namespace

StandinHost::StandinHost(StandinHostOptions options) {
  if (!IsValidSecret(options.appSecret)) {
    throw std::invalid_argument("the setting appSecret must be 32 letters and digits");
  }
  StandinServerOptions server;
  server.dataFolder = options.dataFolder / "server";
  server.catalogFolder = options.catalogFolder;
  server.port = options.port;
  server.appSecret = options.appSecret;
  // Only the two callables are moved out, so options.dataFolder is still whole for the id store
  // below.
  server.clock = std::move(options.clock);
  server.rewardEncoder = std::move(options.rewardEncoder);
  gameServer = std::make_unique<StandinGameServer>(std::move(server));
  uuidStorage = std::make_unique<StandinUuidStorage>(options.dataFolder / "device" / "uuid.txt");
}

// Runs even if Start was never called or Stop already was, so the server's Stop must bear both.
StandinHost::~StandinHost() { Stop(); }

void StandinHost::Start() {
  uuidStorage->Init();
  gameServer->Start();
}

void StandinHost::Stop() { gameServer->Stop(); }

std::string StandinHost::ServerUrl() const { return gameServer->BaseUrl(); }

std::string StandinHost::ReportUrl() const { return gameServer->BaseUrl(); }

}  // namespace lk
