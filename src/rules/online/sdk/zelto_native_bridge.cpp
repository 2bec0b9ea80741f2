/*
 * Translates typed calls into named native calls with string arguments, through two helpers: one
 * addresses the wrapper class, the other its instance object. Results of ad requests do not come
 * back here but as later messages to the advertisement manager; the loaded check is the one call
 * whose answer is read.
 */
#include "rules/online/sdk/zelto_native_bridge.h"

#include "rules/online/sdk/native_bridge.h"

namespace lk {
namespace {

// Drops whatever the native call returns; callers that need an answer go through OnObject.
void Static(const char* method, const std::vector<std::string>& args) {
  NativeBridge::Call(ZeltoNativeBridge::ZELTO_ANDROID_CLASS, method, args);
}

std::string OnObject(const char* method, const std::vector<std::string>& args) {
  return NativeBridge::Call(ZeltoNativeBridge::ZELTO_ANDROID_OBJECT, method, args);
}

}  // namespace

void ZeltoNativeBridge::ZeltoLogin() { Static("login", {NativeBridge::ACTIVITY}); }

void ZeltoNativeBridge::LogEvent(const std::string& eventName, const std::string& eventDataStr) {
  Static("logEvent", {eventName, eventDataStr});
}

void ZeltoNativeBridge::OnAppQuit() { Static("onQuitApp", {NativeBridge::ACTIVITY}); }

void ZeltoNativeBridge::LoadRewardAd(const std::string& adId) {
  OnObject("loadRewardAd", {NativeBridge::ACTIVITY, adId});
}

void ZeltoNativeBridge::LoadFullScreendAd(const std::string& adId) {
  OnObject("loadFullScreenAd", {NativeBridge::ACTIVITY, adId});
}

void ZeltoNativeBridge::LoadBannedAd(const std::string& adId) {
  OnObject("loadBannerdAd", {NativeBridge::ACTIVITY, adId});
}

void ZeltoNativeBridge::ShowRewardVideoAd(const std::string& adId) {
  OnObject("showRewardAd", {NativeBridge::ACTIVITY, adId});
}

void ZeltoNativeBridge::ShowBannerScreenAd(const std::string& adId) {
  OnObject("showBannerAd", {NativeBridge::ACTIVITY, adId});
}

void ZeltoNativeBridge::ShowFullScreenAd(const std::string& adId) {
  OnObject("showFullScreenAd", {NativeBridge::ACTIVITY, adId});
}

// The placement id is not forwarded: the native close call takes just the activity.
void ZeltoNativeBridge::HideBanner(const std::string&) { OnObject("closeBannerAd", {NativeBridge::ACTIVITY}); }

// The answer is text, so anything other than exactly "true", an empty string included, counts as
// not loaded.
bool ZeltoNativeBridge::IsRewardAdLoaded(const std::string&) { return OnObject("isRewardAdLoaded", {}) == "true"; }

}  // namespace lk
