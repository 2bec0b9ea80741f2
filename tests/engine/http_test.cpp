/*
 * Sends real requests from the engine's HttpClient to a server on the loopback address, which
 * answers from its own thread while the test thread plays the main loop. Each request belongs to a
 * node, and its handler writes into locals of the test, so it has to end, or lose its owner,
 * before they go out of scope. A test brings answers in either by stepping frames or by calling
 * Finish, which needs none.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/http_client.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "tests/engine/test_engine_fixture.h"

namespace lk {
namespace {

// A loopback server that echoes what it was sent, and one path that answers late.
class HttpTest : public ::testing::Test, public testing::EngineFixture {
 protected:
  HttpTest() {
    server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("get " + req.get_param_value("q") + " " + req.get_header_value("X-Sign"), "text/plain");
    });
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("post " + req.body, "text/plain");
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      res.set_content("late", "text/plain");
    });
    // Binding before the thread starts means Url knows the port before a test sends anything; the
    // system picks a free one.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~HttpTest() override {
    // stop makes listen_after_bind return, which lets join end; destroying a thread that is still
    // joinable would end the whole program.
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port) + path; }
  HttpClient& Http() { return engine->Http(); }
  Node& Owner() { return engine->GetWorld().SceneRoot().AddChild("owner"); }

  httplib::Server server;
  std::thread thread;
  int port = 0;
};

TEST_F(HttpTest, GetAndPostAnswerOnTheMainThreadInALaterFrame) {
  Node& owner = Owner();
  std::string got;
  std::string posted;
  HttpRequest get{"GET", Url("/echo?q=1"), {{"X-Sign", "abc"}}, "", 5.0};
  Http().Send(owner, get, [&](const HttpResponse& r) { got = std::to_string(r.status) + " " + r.body; });
  Http().Send(owner, {"POST", Url("/echo"), {{"Content-Type", "application/x-www-form-urlencoded"}}, "a=1&b=2", 5.0},
              [&](const HttpResponse& r) { posted = r.body; });
  EXPECT_TRUE(got.empty());  // never inside Send
  // Bounded: 300 turns of 5 ms give the answers at least 1.5 s, after which the checks below fail
  // instead of the test hanging.
  for (int i = 0; i < 300 && (got.empty() || posted.empty()); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(got, "200 get 1 abc");
  EXPECT_EQ(posted, "post a=1&b=2");
}

TEST_F(HttpTest, TimeOutRefusalAndADestroyedOwnerAreHarmless) {
  Node& owner = Owner();
  HttpResponse timedOut;
  // The limit of 0.3 s runs out well before the 1.5 s answer.
  Http().Send(owner, {"GET", Url("/slow"), {}, "", 0.3}, [&](const HttpResponse& r) { timedOut = r; });
  HttpResponse refused;
  Http().Send(owner, {"GET", "http://127.0.0.1:1/none", {}, "", 2.0}, [&](const HttpResponse& r) { refused = r; });
  EXPECT_TRUE(Http().Finish(5.0));
  EXPECT_EQ(timedOut.status, 0);
  EXPECT_FALSE(timedOut.error.empty());
  EXPECT_EQ(refused.status, 0);

  Node& doomed = Owner();
  bool called = false;
  Http().Send(doomed, {"GET", Url("/echo"), {}, "", 5.0}, [&](const HttpResponse&) { called = true; });
  doomed.Destroy();
  Frames(1);
  EXPECT_TRUE(Http().Finish(2.0));
  EXPECT_FALSE(called);
}

TEST_F(HttpTest, FinishDrivesARequestToItsEndWithoutFrames) {
  Node& owner = Owner();
  std::string body;
  Http().Send(owner, {"GET", Url("/echo?q=quit"), {}, "", 5.0}, [&](const HttpResponse& r) { body = r.body; });
  EXPECT_TRUE(Http().Finish(5.0));
  // The trailing space stays because this request sends no X-Sign, which the echo reads as empty
  // text.
  EXPECT_EQ(body, "get quit ");
  EXPECT_EQ(Http().Pending(), 0u);
}

}  // namespace
}  // namespace lk
