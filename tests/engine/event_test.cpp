/*
 * Checks the order in which an event calls its listeners and what happens when they add, remove or
 * raise during a call. Recorder writes each call with its value into a shared log, which the tests
 * compare as a whole.
 */
#include "engine/events/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lk {
namespace {

struct Recorder {
  std::vector<std::string>* log;
  // Needed only by RemoveSelf; the other methods work with it null.
  Event<int>* event = nullptr;
  void OnA(int v) { log->push_back("a" + std::to_string(v)); }
  void OnB(int v) { log->push_back("b" + std::to_string(v)); }
  void RemoveSelf(int) { event->Remove(this, &Recorder::RemoveSelf); }
};

TEST(EventTest, RaisesInOrderAddedAndTwiceWhenAddedTwice) {
  std::vector<std::string> log;
  Recorder r{&log};
  Event<int> event;
  event.Add(&r, &Recorder::OnB);
  event.Add(&r, &Recorder::OnA);
  event.Add(&r, &Recorder::OnB);
  event.Raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1", "b1"}));
  event.Remove(&r, &Recorder::OnB);  // every registration of that owner and method
  log.clear();
  event.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2"}));
}

TEST(EventTest, ListenersAddedDuringRaiseWaitForTheNextRaiseAndRemovedOnesAreSkipped) {
  std::vector<std::string> log;
  Event<int> event;
  Recorder late{&log};
  Recorder removed{&log};
  event.Add(&log, [&](int v) {
    log.push_back("first" + std::to_string(v));
    event.Add(&late, &Recorder::OnA);
    event.Remove(&removed, &Recorder::OnB);
    if (v == 1) {
      // late was added before this raise began, so it hears 9. The nested run adds late once more,
      // and that second entry waits again.
      event.Raise(9);  // nested
    }
  });
  event.Add(&removed, &Recorder::OnB);
  event.Raise(1);
  // The outer raise calls neither late, added after it began, nor removed, taken out before its
  // turn: there is no a1 and no b1.
  EXPECT_EQ(log, (std::vector<std::string>{"first1", "first9", "a9"}));
  // The lambda, and late twice.
  EXPECT_EQ(event.ListenerCount(), 3u);
}

TEST(EventTest, ListenerMayRemoveItself) {
  std::vector<std::string> log;
  Event<int> event;
  Recorder r{&log, &event};
  event.Add(&r, &Recorder::RemoveSelf);
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(event.ListenerCount(), 0u);
}

}  // namespace
}  // namespace lk
