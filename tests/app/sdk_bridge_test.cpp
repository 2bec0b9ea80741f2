/*
 * Checks both directions of the native bridge for login, logout and payment. Calls from the game
 * land in calls as a class-and-method name with its arguments, while Message plays the device's
 * answer into the live receiver component, from where it reaches the login or payment manager. The
 * receiver must exist and the callbacks must be bound before a message is sent, which SetUp does
 * for login and the payment test does with Init.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/core/time_source.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "rules/online/sdk/native_bridge.h"
#include "rules/online/sdk/native_callback_mgr.h"
#include "rules/online/sdk/pay_mgr.h"
#include "rules/online/sdk/zelto_login_mgr.h"

namespace lk {
namespace {

// The login and payment sides of the bridge over a live message receiver and a device side that records calls.
class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Engine>(time, LK_ASSET_DIR, 1);
    NativeBridge::Install(
        [this](const std::string& cls, const std::string& method, const std::vector<std::string>& args) {
          calls.push_back({cls + "." + method, args});
          return std::string();
        });
    engine->GetWorld().SceneRoot().AddChild("receiver").AddComponent<NativeCallbackMgr>();
    login = std::make_unique<ZeltoLoginMgr>();
    login->BindCallback();
  }
  // The login manager goes before the engine it was bound on, the reverse of SetUp, and the static
  // state is reset last, when neither is left to use it.
  void TearDown() override {
    login.reset();
    engine.reset();
    StaticState::ResetAll();
  }
  void Message(const std::string& method, const std::string& text) {
    NativeBridge::Deliver(NativeCallbackMgr::RECEIVER, method, text);
  }
  // Sends both outcomes to the fixture: a success fills account, a failure adds its text to
  // failures. Calling it again starts a new login with the same two listeners.
  void StartLogin() {
    login->Login([this](const PlatformUser& user) { account = user; },
                 [this](const std::string& message) { failures.push_back(message); });
  }

  ManualTimeSource time{1'700'000'000'000};
  std::unique_ptr<Engine> engine;
  std::unique_ptr<ZeltoLoginMgr> login;
  std::vector<std::pair<std::string, std::vector<std::string>>> calls;
  std::optional<PlatformUser> account;
  std::vector<std::string> failures;
};

TEST_F(BridgeTest, ALoginSuccessBuildsTheAccount) {
  StartLogin();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, "com.quilloraapp.rindlekit.ZeltoSDKMgr.login");
  Message("ZeltoLoginSuccess", R"({"userName":"Mei","uid":"u-7","token":"t-1"})");
  ASSERT_TRUE(account.has_value());
  EXPECT_EQ(account->openid, "u-7");
  EXPECT_EQ(account->token, "t-1");
  // The message carries no phone state, and -1 is what the account holds then.
  EXPECT_EQ(account->phoneActive, -1);
  // The login is over: a late failure reaches nobody.
  Message("ZeltoLoginFailed", "late");
  EXPECT_TRUE(failures.empty());
}

TEST_F(BridgeTest, AnUnreadableLoginSuccessIsAFailureAndEndsTheLogin) {
  // The last text is valid JSON but an array, so parsing alone is not enough: the message has to
  // be an object. Each round starts a new login on the same manager, which also shows that a
  // failed one does not block the next.
  for (const char* text : {"", "not json", "[1,2]"}) {
    SCOPED_TRACE(text);
    failures.clear();
    account.reset();
    StartLogin();
    Message("ZeltoLoginSuccess", text);
    EXPECT_FALSE(account.has_value());
    ASSERT_EQ(failures.size(), 1u);
    // The bad success has already ended the login, so this message must not add a second failure.
    Message("ZeltoLoginFailed", "after the end");
    EXPECT_EQ(failures.size(), 1u);
  }
}

TEST_F(BridgeTest, ACancelFailsAndKeepsTheLoginPending) {
  StartLogin();
  Message("ZeltoLoginCancel", "");
  ASSERT_EQ(failures, std::vector<std::string>{"user cancel login"});
  // The second login replaces the first one's listeners; the success reaches it alone.
  int second = 0;
  // The failure listener may be null here, since only a success follows.
  login->Login([&](const PlatformUser&) { ++second; }, nullptr);
  Message("ZeltoLoginSuccess", R"({"uid":"u","token":"t"})");
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(account.has_value());
}

// Logout listeners add up, in spite of the Set in the name, whereas a new login replaces the
// listeners of the one before.
TEST_F(BridgeTest, EveryLogoutListenerRunsInOrder) {
  std::vector<int> order;
  login->SetLogoutListener([&] { order.push_back(1); });
  login->SetLogoutListener([&] { order.push_back(2); });
  Message("ZeltoLogout", "");
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// ZeltoPay takes the id "7" before the name "Diamonds", but the device side gets the name first.
// The arguments go over by position and all as text, 600 as "600", so a swapped order would raise
// no type error.
TEST_F(BridgeTest, APaymentSendsTheNameBeforeTheIdAndHearsItsVerdict) {
  PayMgr pay;
  pay.Init();
  std::vector<std::string> heard;
  pay.ZeltoPay(
      "order-1", "7", "Diamonds", 600, "", [&](const std::string& t) { heard.push_back("ok " + t); },
      [&](const std::string& t) { heard.push_back("failed " + t); },
      [&](const std::string& t) { heard.push_back("cancel " + t); });
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().first, "com.quilloraapp.rindlekit.ZeltoPayMgr.zeltoPay");
  EXPECT_EQ(calls.back().second, (std::vector<std::string>{"activity", "order-1", "Diamonds", "7", "600", ""}));
  // Payment texts are passed on as they come, without parsing, so text that is not JSON still
  // counts as a success. The listeners also stay after a first verdict, which is why the cancel
  // that follows is heard too.
  Message("ZeltoPaySuccess", "not json");
  Message("ZeltoPayCancel", "changed my mind");
  EXPECT_EQ(heard, (std::vector<std::string>{"ok not json", "cancel changed my mind"}));
}

}  // namespace
}  // namespace lk
