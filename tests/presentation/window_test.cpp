/*
 * Drives the window manager, its queue and the toasts through simulated frames and checks the node
 * layers, the guest switches, the raised events and the exception reports. A few test windows,
 * each registered in a different way, are opened with Show, directly or through a queue factory,
 * and then leave by Close, by Remove, by direct destruction or by CloseAllWindow. The fixture
 * collects event names and reports into lists, which the tests read after advancing time with
 * Seconds or Frames. Several tests step one more frame before they count a layer's children, so
 * that removed nodes have left it. The last tests cover line breaking in toasts, the queue on its
 * own and the real templates.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/button.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/ports.h"
#include "presentation/events/window_event_holder.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/game_toast.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_queue.h"
#include "presentation/ui/window_registry.h"
#include "tests/foundation/log_capture.h"
#include "tests/presentation/presentation_fixture.h"
#include "tests/presentation/registry_walk.h"

namespace lk {

// A dialog whose confirm button grants something and closes it, as a reward or a purchase would.
class ConfirmTestWindow : public WindowBase {
  LK_COMPONENT(ConfirmTestWindow)
 public:
  void Bind(Binder& bind) override {
    // This override replaces the base version, so without the call whatever WindowBase binds for
    // itself would be left out.
    WindowBase::Bind(bind);
    bind("yesBtn", yesBtn);
  }
  void AddEvent() override {
    // A counter and not a flag, so that a second run would be noticed too.
    addEventRuns++;
    yesBtn->onClick.Add(this, &ConfirmTestWindow::OnYes);
  }
  void RemoveEvent() override { removeEventRuns++; }
  void OnYes() {
    // Counted before closing: if a second tap got through, grants would read 2 even though the
    // window closes only once.
    grants++;
    Close();
  }

  Handle<Button> yesBtn;
  int grants = 0;
  int addEventRuns = 0;
  int removeEventRuns = 0;
};
LK_REGISTER_COMPONENT(ConfirmTestWindow);
// The path given here is what Show uses when its caller names no template.
LK_REGISTER_WINDOW(ConfirmTestWindow, "Prefab/Test/ConfirmTestWindow");

// Registered without a guest choice, which makes it a care window: the guests stand still as long
// as it is open.
class CareTestWindow : public WindowBase {
  LK_COMPONENT(CareTestWindow)
};
LK_REGISTER_COMPONENT(CareTestWindow);
LK_REGISTER_WINDOW(CareTestWindow, "Prefab/Test/CareTestWindow");

// Like the level-up window: open, but the guests go on.
class FreeTestWindow : public WindowBase {
  LK_COMPONENT(FreeTestWindow)
};
LK_REGISTER_COMPONENT(FreeTestWindow);
// The choice belongs to the type and not to the template, so it also holds when the window is
// opened from another path.
LK_REGISTER_WINDOW(FreeTestWindow, "Prefab/Test/FreeTestWindow", GuestPause::IGNORE);

// A registered panel that is no window at all, like the guest handbook's detail view.
class PlainTestPanel : public Component {
  LK_COMPONENT(PlainTestPanel)
};
LK_REGISTER_COMPONENT(PlainTestPanel);
// It has a path like a window but derives from Component alone. Show still returns it, logs a
// warning and leaves it out of the care count.
LK_REGISTER_WINDOW(PlainTestPanel, "Prefab/Test/PlainTestPanel");

// Has neither a component nor a window registration, so Show finds no path for it and returns
// null.
class UnregisteredTestWindow : public WindowBase {
  LK_COMPONENT(UnregisteredTestWindow)
};

// A window that only ever opens from a template its opener names, never through the registry.
class TemplateOnlyTestWindow : public WindowBase {
  LK_COMPONENT(TemplateOnlyTestWindow)
};
// Registered as a component only, so that a template can name it. With no window registration
// there is neither a default path nor a guest choice, and such a window holds the guests.
LK_REGISTER_COMPONENT(TemplateOnlyTestWindow);

namespace {

// Shared set-up for the window tests. It listens to the global open and close events and takes the
// place of the exception reporter, so that a test can compare whole lists afterwards.
class WindowTest : public ::testing::Test, public testing::PresentationFixture {
 protected:
  WindowTest() {
    // Stores the name and not the window, because the tests read the list when the window may
    // already be destroyed.
    WindowEventHolder::WINDOW_OPEN.Add(this, [this](WindowBase& w) { opened.push_back(w.GetNode().Name()); });
    WindowEventHolder::WINDOW_CLOSE.Add(this, [this](WindowBase& w) { closed.push_back(w.GetNode().Name()); });
    FoundationPorts::reportException = [this](const std::string& position, const FoundationPorts::ReportParams& p) {
      reports.emplace_back(position, p);
    };
  }
  // The watchdog that frees held guests listens to this event. Raising it by hand lets a test
  // choose the moment of the check.
  void CountDownTick() { RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Raise(1000); }
  // Not the exact opposite of GuestsRunning. A switch lowered twice would be -1 and still count as
  // paused here, while one raised once too often would be 2 and fail GuestsRunning, which wants
  // exactly 1.
  bool GuestsPaused() const { return seatTimeSwitch <= 0 && autoSettleSwitch <= 0; }
  bool GuestsRunning() const { return seatTimeSwitch == 1 && autoSettleSwitch == 1; }

  std::vector<std::string> opened;
  std::vector<std::string> closed;
  std::vector<std::pair<std::string, FoundationPorts::ReportParams>> reports;
};

TEST_F(WindowTest, GrowsInOverAThirdOfASecondAfterAddEventAndShrinksAwayInAQuarter) {
  auto* window = mgr->Show<ConfirmTestWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->body);
  EXPECT_EQ(window->body->Name(), "body");
  EXPECT_EQ(window->addEventRuns, 1);  // at once, not after the animation
  EXPECT_EQ(window->body->LocalScale().x, 0.0f);
  // 0.15 s is about the middle of the opening. With the 0.2 s further down the total is 0.35 s,
  // just past its end, and only then is the open event expected.
  Seconds(0.15);
  const float half = window->body->LocalScale().x;
  EXPECT_GT(half, 0.5f);  // OutBack is past halfway at half time
  EXPECT_TRUE(opened.empty());
  Seconds(0.2);
  EXPECT_FLOAT_EQ(window->body->LocalScale().x, 1.0f);
  EXPECT_EQ(opened, std::vector<std::string>{"ConfirmTestWindow"});

  window->Close();
  // The closing is looked at 0.05, 0.20 and 0.30 s after Close. The first two moments lie within
  // the quarter second, so no close event may have come yet; the third lies past it.
  Seconds(0.05);
  EXPECT_GT(window->body->LocalScale().x, 1.0f);  // InBack draws back a little before it shrinks
  Seconds(0.15);
  EXPECT_LT(window->body->LocalScale().x, 0.8f);
  EXPECT_TRUE(closed.empty());
  Seconds(0.1);
  EXPECT_EQ(closed, std::vector<std::string>{"ConfirmTestWindow"});
  Frames(1);
  EXPECT_EQ(mgr->layer1->ChildCount(), 0u);
}

TEST_F(WindowTest, ADoubleTapOnConfirmActsOnceAndClosesOnce) {
  auto* window = mgr->Show<ConfirmTestWindow>();
  // Longer than the opening animation, so the taps meet a button at full size.
  Seconds(0.4);
  // The handle turns false once the window is destroyed, which a raw pointer cannot tell. It has
  // to be taken while the window is still alive.
  Handle<ConfirmTestWindow> handle(window);
  Tap(window->yesBtn->GetNode());
  Tap(window->yesBtn->GetNode());  // the second tap lands during the closing animation
  EXPECT_EQ(window->grants, 1);
  EXPECT_FALSE(window->Interactable());
  // The second tap is stopped by position: a blocker now lies on top at the button's centre, so
  // the hit test no longer reaches the button.
  EXPECT_EQ(engine->Input().HitTop(window->yesBtn->GetNode().WorldRect().Center())->Name(), "inputBlocker");
  Seconds(0.4);
  EXPECT_EQ(closed.size(), 1u);
  EXPECT_FALSE(handle);
}

TEST_F(WindowTest, CloseAndRemoveActOnceAndRemoveCutsTheClosingShort) {
  auto* window = mgr->Show<ConfirmTestWindow>();
  int removals = 0;
  // Removals are counted through the window's own event, while the closed list follows the global
  // one. Both must stay at one.
  window->onWindowRemove.Add(this, [&](WindowBase&) { removals++; });
  window->Close();
  window->Close();
  Frames(3);
  window->Remove();  // during the closing animation: gone at once
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(closed.size(), 1u);
  // Both calls come before any further frame, while the window can still be reached through the
  // raw pointer. After the half second below it is no longer touched.
  window->Remove();
  window->Close();
  Seconds(0.5);  // the animation's end does nothing
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(closed.size(), 1u);
  EXPECT_EQ(mgr->CareWindowCount(), 0u);
}

TEST_F(WindowTest, RemovalRaisesItsOwnEventInSubscriptionOrderBeforeWindowClose) {
  auto* window = mgr->Show<CareTestWindow>();
  std::vector<std::string> order;
  window->onWindowRemove.Add(this, [&](WindowBase&) { order.push_back("first"); });
  // A second owner key, the address of the local list, keeps this listener apart from the one
  // owned by the fixture.
  window->onWindowRemove.Add(&order, [&](WindowBase&) { order.push_back("second"); });
  WindowEventHolder::WINDOW_CLOSE.Add(&order, [&](WindowBase&) { order.push_back("close"); });
  window->Remove();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "close"}));
  // The global event outlives this test, and the listener refers to a local list, so it has to be
  // taken off before that list goes out of scope.
  WindowEventHolder::WINDOW_CLOSE.RemoveOwner(&order);
}

TEST_F(WindowTest, TwoCareWindowsHoldTheGuestsUntilBothAreGone) {
  auto* first = mgr->Show<CareTestWindow>();
  auto* second = mgr->Show<ConfirmTestWindow>();
  EXPECT_EQ(seatTimeSwitch, 0);  // lowered once, not twice
  EXPECT_EQ(autoSettleSwitch, 0);
  // The two windows leave in different ways, one through the closing animation and one through
  // Remove, and each must give up its hold. The guests go on within the second Remove, without
  // another frame.
  first->Close();
  Seconds(0.4);
  EXPECT_TRUE(GuestsPaused());
  second->Remove();
  EXPECT_TRUE(GuestsRunning());
  EXPECT_FALSE(mgr->IsPausing());
}

TEST_F(WindowTest, ToastsExemptWindowsAndPlainPanelsDoNotHoldTheGuests) {
  LogCapture log;
  mgr->ShowToast("saved");
  EXPECT_NE(mgr->Show<FreeTestWindow>(), nullptr);
  EXPECT_NE(mgr->Show<PlainTestPanel>(), nullptr);
  EXPECT_TRUE(GuestsRunning());
  EXPECT_EQ(mgr->CareWindowCount(), 0u);
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "window:PlainTestPanel is NOT WindowBase"));
}

TEST_F(WindowTest, AnUnregisteredTypeOpensNothingAndLogsAnError) {
  LogCapture log;
  EXPECT_EQ(mgr->Show<UnregisteredTestWindow>(), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "window type:UnregisteredTestWindow can't find path"));
  EXPECT_EQ(mgr->layer1->ChildCount(), 0u);
}

TEST_F(WindowTest, AWindowOpensFromAnotherTemplateAndKeepsItsTypesChoiceAboutTheGuests) {
  // Written as a file under prefab/ with its extension, but opened below as Prefab/ without it.
  Write("prefab/Test/Alt/Free.xml", "<node name=\"Free\" component=\"FreeTestWindow\"/>\n");
  Write("prefab/Test/Alt/Unregistered.xml", "<node name=\"Unregistered\" component=\"TemplateOnlyTestWindow\"/>\n");
  EXPECT_NE(mgr->Show<FreeTestWindow>("Prefab/Test/Alt/Free"), nullptr);
  EXPECT_TRUE(GuestsRunning());
  auto* other = mgr->Show<TemplateOnlyTestWindow>("Prefab/Test/Alt/Unregistered");
  ASSERT_NE(other, nullptr);
  // The type has no registered choice to look up, so opening it falls back to pausing.
  EXPECT_TRUE(GuestsPaused());
  other->Remove();
  EXPECT_TRUE(GuestsRunning());

  LogCapture log;
  // This template exists but its root carries a FreeTestWindow, so the requested type is not found
  // on it. The next call names a template that does not exist. Both must give null.
  EXPECT_EQ(mgr->Show<CareTestWindow>("Prefab/Test/Alt/Free"), nullptr);
  EXPECT_EQ(mgr->Show<CareTestWindow>("Prefab/Test/Alt/Missing"), nullptr);
  // The frame lets a node built for a refused request disappear before the children are counted.
  // The one left is the FreeTestWindow, since the other window was removed above.
  Frames(1);
  EXPECT_EQ(mgr->layer1->ChildCount(), 1u);  // only the first window; the refused ones left nothing behind
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "window type:CareTestWindow has no such component"));
}

TEST_F(WindowTest, AQueuedWindowWaitsForTheCareWindowAndAnEmptyFactoryHoldsNothingUp) {
  auto* care = mgr->Show<CareTestWindow>();
  int emptyCalls = 0;
  mgr->AddToWindowQueue([&]() -> WindowBase* {
    emptyCalls++;
    return nullptr;
  });
  mgr->AddToWindowQueue([this] { return mgr->Show<ConfirmTestWindow>(); });
  // Adding runs no factory while the care window is open; both entries only wait.
  EXPECT_EQ(emptyCalls, 0);
  EXPECT_EQ(mgr->Queue().WaitingCount(), 2u);
  care->Remove();
  // Removing the care window starts the queue at once. The first factory yields null, is not asked
  // again, and the queue moves on to the second within the same call.
  EXPECT_EQ(emptyCalls, 1);
  ASSERT_NE(mgr->Queue().ShowingWindow(), nullptr);
  EXPECT_EQ(mgr->Queue().ShowingWindow()->GetNode().Name(), "ConfirmTestWindow");
  EXPECT_TRUE(GuestsPaused());  // the queued window is itself a care window
}

TEST_F(WindowTest, TheWatchdogLetsTheGuestsGoOnceTheLayersAreEmptyAndAToastDelaysIt) {
  // Nothing is open, so the factory runs inside this call and the window is showing right after
  // it.
  mgr->AddToWindowQueue([this] { return mgr->Show<CareTestWindow>(); });
  WindowBase* queued = mgr->Queue().ShowingWindow();
  ASSERT_NE(queued, nullptr);
  EXPECT_TRUE(GuestsPaused());
  mgr->ShowToast("a toast stays a while");
  queued->Remove();
  EXPECT_TRUE(GuestsPaused());  // the queue still counted it as showing
  // The frame takes the removed window out of the layer, so that from here on the toast alone
  // holds the watchdog back.
  Frames(1);
  CountDownTick();
  EXPECT_TRUE(GuestsPaused());  // the toast is still on screen
  EXPECT_TRUE(reports.empty());
  // Outlasts the toast, which is gone after about 1.65 s at the latest.
  Seconds(2.0);
  EXPECT_EQ(mgr->layer1->ChildCount(), 0u);
  CountDownTick();
  EXPECT_TRUE(GuestsRunning());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].first, "windowMgr/checkResumeAction");
  // The count was already back at 0 and no care window was left to name; only the guests were
  // still held.
  EXPECT_EQ(reports[0].second, (FoundationPorts::ReportParams{{"windowCount", "0"}, {"window", "null"}}));
  // Once the guests are released, the watchdog no longer listens.
  EXPECT_EQ(RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.ListenerCount(), 0u);
}

TEST_F(WindowTest, AWindowDestroyedWithoutRemovalIsCaughtByTheWatchdog) {
  auto* care = mgr->Show<CareTestWindow>();
  // Destroying the node directly goes past Remove, so the manager still counts the window. That is
  // why the report carries a count of 1 and the window's name, unlike a proper removal.
  care->GetNode().Destroy();
  Frames(1);
  CountDownTick();
  EXPECT_TRUE(GuestsRunning());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].second[0].second, "1");
  EXPECT_EQ(reports[0].second[1].second, "CareTestWindow");
}

TEST_F(WindowTest, CloseAllLeavesNoWindowNoQueueAndANewCareWindowPausesAndResumes) {
  mgr->Show<CareTestWindow>();
  // The care window above keeps this entry waiting, so CloseAllWindow meets an open window, a
  // waiting one, a toast and a window on the second layer.
  mgr->AddToWindowQueue([this] { return mgr->Show<ConfirmTestWindow>(); });
  mgr->ShowToast("bye");
  auto* free = mgr->Show<FreeTestWindow>();
  free->SetWindowToLayer2();
  EXPECT_EQ(mgr->layer2->ChildCount(), 1u);
  // The open care window has already lowered the switch, so this holds the paused value, which
  // CloseAllWindow must not raise again.
  const int switchesBefore = seatTimeSwitch;

  mgr->CloseAllWindow();
  Frames(1);
  EXPECT_EQ(mgr->layer1->ChildCount() + mgr->layer2->ChildCount(), 0u);
  EXPECT_TRUE(mgr->Queue().IsEmpty());
  EXPECT_FALSE(mgr->IsPausing());
  EXPECT_EQ(mgr->CareWindowCount(), 0u);
  EXPECT_EQ(seatTimeSwitch, switchesBefore);  // the guests are left to their own rebuild
  EXPECT_TRUE(closed.empty());                // no events
  EXPECT_EQ(RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.ListenerCount(), 0u);

  // After the next login the dining room starts with fresh switches.
  seatTimeSwitch = autoSettleSwitch = 1;
  // Switches are lowered only when a pause begins, so this would fail if CloseAllWindow had left
  // an old pause or count behind.
  auto* again = mgr->Show<CareTestWindow>();
  EXPECT_TRUE(GuestsPaused());
  again->Remove();
  EXPECT_TRUE(GuestsRunning());
}

TEST_F(WindowTest, AToastRisesFadesInStaysFadesOutAndGoesAway) {
  mgr->ShowToast("coins are short");
  ASSERT_EQ(mgr->layer1->ChildCount(), 1u);
  Node& toast = mgr->layer1->Child(0);
  const float startY = toast.WorldPosition().y;
  EXPECT_EQ(toast.Alpha(), 0.0f);
  Seconds(0.35);
  EXPECT_FLOAT_EQ(toast.Alpha(), 1.0f);
  EXPECT_NEAR(toast.WorldPosition().y - startY, 100.0f, 0.01f);
  // Now 1.25 s after the start: still fully visible. The next step, to 1.45 s, falls within the
  // fading.
  Seconds(0.9);
  EXPECT_FLOAT_EQ(toast.Alpha(), 1.0f);  // shown for one second
  Seconds(0.2);
  EXPECT_LT(toast.Alpha(), 1.0f);
  // At 1.65 s the toast is gone, so the reference to its node is no longer used from here on; only
  // the layer is asked.
  Seconds(0.2);
  EXPECT_EQ(mgr->layer1->ChildCount(), 0u);
}

TEST_F(WindowTest, AnEmptyToastShowsNothing) {
  mgr->ShowToast("");
  EXPECT_EQ(mgr->layer1->ChildCount(), 0u);
}

// Lines are measured in UTF-16 units, but a character is not split: 24 letters and an emoji of two
// units make 26, and the break follows the emoji.
TEST(GameToastTest, BreaksAfterEvery25TextUnits) {
  const std::string han = "字";  // one UTF-16 unit, three UTF-8 bytes
  auto repeat = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  struct Case {
    int units;
    std::vector<int> lines;
  };
  // The edges around a full line: 25 and 50 units get no break at the end, 26 leaves one unit on a
  // second line, and 0 units still count as one empty line.
  for (const Case& c : std::vector<Case>{{0, {0}}, {25, {25}}, {26, {25, 1}}, {50, {25, 25}}, {51, {25, 25, 1}}}) {
    const std::string broken = GameToast::BreakLines(repeat(han, c.units));
    std::vector<int> lines;
    std::size_t start = 0;
    while (true) {
      const std::size_t end = broken.find('\n', start);
      // For 26 units the break stands at byte 75, so the first piece is 75 / 3 = 25 units and the
      // rest 3 / 3 = 1. On the last piece end is npos, and substr cuts the oversized length down
      // to what remains.
      lines.push_back(static_cast<int>((broken.substr(start, end - start).size()) / han.size()));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    EXPECT_EQ(lines, c.lines) << c.units << " units";
  }
  // A character outside the basic plane counts as two units.
  EXPECT_EQ(GameToast::BreakLines(repeat("a", 24) + "😀" + "b"), repeat("a", 24) + "\xF0\x9F\x98\x80" + "\nb");
}

TEST(WindowQueueTest, HandModeShowsOnlyOnShowNextAndAutoModeOneAfterAnother) {
  testing::PresentationFixture fixture;
  WindowMgr& mgr = *fixture.mgr;
  // The number of windows made runs 0, 1, 1, 1, 2 by hand and 1, 1, 2 automatically.
  // FreeTestWindow is used because it does not pause the guests.
  for (ShowNextWindowMode mode : {ShowNextWindowMode::HAND, ShowNextWindowMode::AUTO}) {
    WindowQueue queue(mode);
    int made = 0;
    queue.AddWindow([&] {
      made++;
      return mgr.Show<FreeTestWindow>();
    });
    queue.AddWindow([&] {
      made++;
      return mgr.Show<FreeTestWindow>();
    });
    if (mode == ShowNextWindowMode::HAND) {
      EXPECT_EQ(made, 0);
      queue.ShowNext();
    }
    EXPECT_EQ(made, 1);
    queue.ShowNext();  // one at a time
    EXPECT_EQ(made, 1);
    // In AUTO mode the next factory runs inside this removal; in HAND mode the second entry stays
    // in the queue until ShowNext.
    queue.ShowingWindow()->Remove();
    EXPECT_EQ(made, mode == ShowNextWindowMode::AUTO ? 2 : 1);
    if (mode == ShowNextWindowMode::HAND) {
      EXPECT_FALSE(queue.IsEmpty());
      queue.ShowNext();
    }
    queue.ShowingWindow()->Remove();
    EXPECT_TRUE(queue.IsEmpty());
    fixture.Frames(1);
  }
}

// Every registered window and pooled type builds from its real template.
TEST(WindowRegistryTest, EveryRegisteredWindowAndPooledTypeBuildsFromItsTemplate) {
  testing::PresentationFixture fixture;
  // The pooled types need an ObjectMgr, which this test adds itself on a node of its own under the
  // scene root.
  auto& pools = fixture.engine->GetWorld().SceneRoot().AddChild("ObjectMgr").AddComponent<ObjectMgr>();
  testing::ExpectEveryRegisteredTemplateBuilds(*fixture.mgr, pools);
  fixture.Frames(1);
}

}  // namespace
}  // namespace lk
