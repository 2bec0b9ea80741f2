#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace lk {

class GameTutorial;
class Node;

// The base of every scripted tutorial. A script is a component on the overlay's node: it shows one step,
// listens for what ends it, and goes on, until it calls TutorialComplete. Every listener it adds through
// Listen is taken away when it completes or is destroyed, so a finished script hears nothing more. A step that
// can no longer be finished (its window closed, its button gone) calls Abandon, which lifts any input block
// and completes.
class TutorialBase : public Component {
 public:
  TutorialBase() { WantUpdates(UPDATE); }
  void StartTutorial(GameTutorial& overlay);
  void TutorialComplete();
  bool Completed() const { return completed; }
  void OnDestroy() override;
  void Update(float deltaTime) override;

 protected:
  virtual void SelfStartTutorial() = 0;

  // Listens to an event until StopListening(event), completion or destruction. `holder` is the object that
  // owns the event when it is not static, so that a holder that is gone is not touched.
  template <class E, class F>
  void Listen(E& event, F&& callback, const Object* holder = nullptr) {
    event.Add(Owner(), typename E::Callback(std::forward<F>(callback)));
    std::weak_ptr<void> alive = holder != nullptr ? holder->Token() : std::weak_ptr<void>();
    const bool watched = holder != nullptr;
    E* at = &event;
    const void* owner = Owner();
    stops.push_back({at, [at, owner, alive, watched] {
                       if (!watched || !alive.expired()) at->RemoveOwner(owner);
                     }});
  }
  template <class E>
  void StopListening(E& event) {
    for (auto it = stops.begin(); it != stops.end();) {
      if (it->event == &event) {
        it->stop();
        it = stops.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Ends a tutorial whose step can no longer be finished: input is freed and the tutorial completes.
  void Abandon(const std::string& why);
  // Abandons the tutorial as soon as the node is gone or hidden (a window closed, a button removed), checked
  // every frame until StopWatching; a node that is missing already abandons at once. False then.
  bool Watch(Node* node, const std::string& why);
  void StopWatching() { watched.clear(); }
  // Calls `action` after `seconds` of game time (0: the next frame), while the script lives.
  void Later(double seconds, std::function<void()> action);
  // Shows the overlay's layer that takes a tap anywhere and calls `then` once, on the next such tap. The layer
  // stays up until `then` hides it or the tutorial completes.
  void OnTapAnywhere(std::function<void()> then);
  // Points at the board's entry button of that name: watched from now on, framed by a hole of `hole`, with the
  // finger on it. A missing or hidden button abandons the tutorial with `why`, and the answer is null.
  Node* PointAtEntry(std::string_view name, glm::vec2 hole, const std::string& why);
  std::string Text(const std::string& key) const;

  Handle<GameTutorial> gameTutorial;

 private:
  struct Stop {
    const void* event;
    std::function<void()> stop;
  };
  const void* Owner() const { return static_cast<const void*>(this); }
  void StopAll();

  std::vector<Stop> stops;
  struct Watched {
    Handle<Node> node;
    std::string why;
  };
  std::vector<Watched> watched;
  bool completed = false;
};

}  // namespace lk
