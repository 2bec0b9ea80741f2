#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/rect.h"

namespace lk {

class Engine;
class ManualTimeSource;
class Node;

// Plays a game the way a script does: time moves only when asked, in frames of 1/60 s, and input goes
// through the real hit test at a target's centre. Targets are "X,Y" in canvas pixels from the top left, or a
// name: a visible node's own name or the class name of one of its components; "A/B" is a B anywhere inside an
// A, "A[2]" the third match in tree order. playtest and tests share it.
class PlayDriver {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  struct UiNode {
    std::string path;
    std::vector<std::string> components;
    Rect rect;  // canvas pixels from the top left: min is the top-left corner
    std::optional<std::string> text;
    std::optional<std::string> sprite;
    bool tappable = false;
  };

  PlayDriver(Engine& engine, ManualTimeSource& time);

  void Frames(int count, bool draw = false);
  void Wait(double seconds);
  // Runs frames until the target is visible; false after `seconds`.
  bool Until(std::string_view target, double seconds);
  // The visible node a name means, or null; throws for a malformed name.
  Node* Find(std::string_view target) const;
  // The point a target means, in world pixels; throws when a name matches nothing.
  glm::vec2 PointOf(std::string_view target) const;
  void Tap(glm::vec2 world);
  void Drag(glm::vec2 from, glm::vec2 to, double seconds);
  // Types into the focused field; false when none has the focus.
  bool Type(const std::string& text);
  void Back();
  // The game is paused, the wall clock and real time jump, the game resumes.
  void Away(double seconds);
  std::vector<UiNode> Ui() const;
  bool Shot(const std::filesystem::path& file);

  Engine& GetEngine() const { return engine; }
  ManualTimeSource& Time() const { return time; }
  // Called between frames (playtest waits there for open requests).
  std::function<void()> betweenFrames;

 private:
  Engine& engine;
  ManualTimeSource& time;
};

}  // namespace lk
