/*
 * Builds the host from the world's options, starts its server when either outside URL is empty,
 * and ties an SDK to an engine between Attach and Detach. The host lives as long as the world,
 * while the SDK can come and go with each application.
 */
#include "standin/standin_world.h"

#include "engine/core/log.h"
#include "rules/backup/redeem_reward_encoder.h"
#include "standin/sdk/standin_sdk.h"
#include "standin/standin_host.h"

namespace lk {

StandinWorld::StandinWorld(StandinWorldOptions worldOptions) : options(std::move(worldOptions)) {
  StandinHostOptions hostOptions;
  hostOptions.dataFolder = options.dataFolder;
  hostOptions.catalogFolder = options.catalogFolder;
  hostOptions.appSecret = options.appSecret;
  hostOptions.clock = options.clock;
  // A redeemed code answers with the reward message the game reads, as the real server does.
  hostOptions.rewardEncoder = EncodeRedeemReward;
  host = std::make_unique<StandinHost>(std::move(hostOptions));
  // Even with an outside game server the stand-in takes the reports, unless the settings name a report server.
  if (options.serverUrl.empty() || options.reportUrl.empty()) {
    host->Start();
    serverRunning = true;
    // The address is read only after Start: hostOptions.port stays 0, so the port is picked when
    // the server starts.
    Log::Info("stand-in server at {0}", host->ServerUrl());
  }
}

StandinWorld::~StandinWorld() {
  // The SDK goes first because it was given a raw pointer to the id store that the host owns.
  sdk.reset();
  if (serverRunning) host->Stop();
}

std::string StandinWorld::ServerUrl() const {
  return options.serverUrl.empty() ? host->ServerUrl() : options.serverUrl;
}

std::string StandinWorld::ReportUrl() const {
  return options.reportUrl.empty() ? host->ReportUrl() : options.reportUrl;
}

void StandinWorld::Attach(Engine& engine,
                          std::function<void(const std::string&, const std::string&, const std::string&)> send,
                          std::function<void()> quitApp) {
  StandinSdkOptions sdkOptions;
  sdkOptions.send = std::move(send);
  sdkOptions.serverUrl = ServerUrl();
  sdkOptions.appSecret = options.appSecret;
  sdkOptions.uuidStorage = &host->UuidStorage();
  sdkOptions.quitApp = std::move(quitApp);
  // On a second Attach the new SDK is built before the assignment destroys the old one; call
  // Detach first if the two must not overlap.
  sdk = std::make_unique<StandinSdk>(engine, std::move(sdkOptions));
}

void StandinWorld::Detach() { sdk.reset(); }

std::string StandinWorld::Call(const std::string& className, const std::string& method,
                               const std::vector<std::string>& args) {
  // Covers device calls made before Attach, such as while the application is still being built,
  // and after Detach: they get empty text.
  if (!sdk) {
    Log::Warning("stand-in SDK not attached: {0}.{1}", className, method);
    return {};
  }
  return sdk->Call(className, method, args);
}

}  // namespace lk
