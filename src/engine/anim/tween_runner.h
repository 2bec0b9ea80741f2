#pragma once

#include <memory>
#include <vector>

namespace lk {

class Clocks;
class Object;
class Tween;

// Owns every live tween and advances them once a frame, in the frame's routine step: scaled ones on game
// time, unscaled ones on real time. Tweens added during the step start on the next frame.
class TweenRunner {
 public:
  explicit TweenRunner(const Clocks& clocks);
  ~TweenRunner();

  Tween& Add(std::unique_ptr<Tween> tween);
  void Run();
  std::size_t Count() const { return tweens.size(); }
  // Ends every tween of an owner without completing it.
  void KillOwner(const Object& owner, bool complete = false);

 private:
  const Clocks& clocks;
  std::vector<std::unique_ptr<Tween>> tweens;
  std::vector<std::unique_ptr<Tween>> added;
  bool running = false;
};

}  // namespace lk
