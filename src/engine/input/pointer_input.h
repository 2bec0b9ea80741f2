#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/events/event.h"
#include "engine/input/pointer_event.h"
#include "engine/render/draw_order.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"

namespace lk {

class Collider;
class World;

// The one pointer (the mouse, or playtest's finger), the wheel, the back key and typed text. Raw input is
// queued as it comes and dispatched once a frame, in the frame's pointer step: moves are merged into at most
// one drag report per frame, and none comes while the pointer rests. A press goes to the topmost interface
// graphic under the pointer that takes touches (graphics on the room's layers take none); when there is none,
// to the world collider with the smallest z. It becomes a drag after kDragThreshold pixels and then gives no
// click. Only the canvas takes input, its edges included: a press, a move or the wheel off it reaches nothing,
// and a press whose pointer leaves it ends there, released at the edge where it left, as a finger that slides
// off a screen.
class PointerInput {
 public:
  static constexpr float kDragThreshold = 10.0f;

  explicit PointerInput(World& world);

  // Raw input, in world pixels; positions off the canvas are expected, and dealt with here.
  void Press(glm::vec2 at);
  void Move(glm::vec2 at);
  void Release(glm::vec2 at);
  void Scroll(glm::vec2 at, glm::vec2 delta);
  // Ends a press still held as a release where the pointer last was, for when its own release may never come
  // (the window lost the focus or was minimised). Nothing without a press.
  void LetGo();
  void Back();
  // The keys that edit a focused text field; PASTE is Ctrl+V.
  enum class EditKey { BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, ENTER, PASTE };
  void PressEditKey(EditKey key);
  void TypeText(const std::string& utf8);
  void Compose(const std::string& utf8);

  bool PrimaryHeld() const { return held; }
  glm::vec2 Position() const { return position; }
  bool BackPressedThisFrame() const { return backThisFrame; }

  // Every interface node under a point that takes touches, topmost first, covered or not.
  std::vector<Node*> HitTestAll(glm::vec2 worldPoint);
  // Every collider under a point, smallest z first.
  std::vector<Collider*> HitColliders(glm::vec2 worldPoint);
  // The node a press at this point would go to, or null.
  Node* HitTop(glm::vec2 worldPoint);

  // Sends a stored event to a node as if the pointer had done it there (a belt tile hands its drag to the
  // list it lies in). False when no component on the node takes that kind of event.
  static bool SendDown(Node& node, PointerEvent& event);
  static bool SendUp(Node& node, PointerEvent& event);
  static bool SendClick(Node& node, PointerEvent& event);
  static bool SendBeginDrag(Node& node, PointerEvent& event);
  static bool SendDrag(Node& node, PointerEvent& event);
  static bool SendEndDrag(Node& node, PointerEvent& event);
  static bool SendScroll(Node& node, PointerEvent& event);
  // The first node from `node` up through its parents with a component implementing I.
  template <class I>
  static Node* HandlerOf(Node* node) {
    for (Node* at = node; at != nullptr; at = at->Parent()) {
      for (const auto& component : at->Components()) {
        if (dynamic_cast<I*>(component.get()) != nullptr && component->ActiveAndEnabled()) {
          return at;
        }
      }
    }
    return nullptr;
  }

  // The field that takes typed text; set by input fields when they gain focus.
  Event<const std::string&> onText;
  Event<const std::string&> onComposition;
  Event<> onBack;
  Event<EditKey> onEditKey;
  // Raised at every press with the node it hit (null for none), before the press is delivered.
  Event<Node*> onPress;

  // Where the focused text field stands, in world pixels, so that the platform can take text and place the input
  // method's candidate window beside it; empty while no field has focus.
  void SetTextInputArea(std::optional<Rect> area) { textInputArea = area; }
  const std::optional<Rect>& TextInputArea() const { return textInputArea; }

  void Dispatch();

 private:
  enum class Kind { PRESS, MOVE, RELEASE, SCROLL };
  struct Raw {
    Kind kind;
    glm::vec2 position;
    glm::vec2 delta;
  };

  void DoPress(glm::vec2 at);
  void DoRelease(glm::vec2 at);
  void ReportMove();
  void Refresh();

  World& world;
  DrawOrder order;
  std::vector<Raw> queue;
  std::vector<Node*> hits;
  PointerEvent event;
  glm::vec2 position{0.0f};
  glm::vec2 reported{0.0f};
  glm::vec2 last{0.0f};  // the latest position queued while on the canvas
  Handle<Node> clickTarget;
  std::optional<Rect> textInputArea;
  bool held = false;
  bool pressActive = false;
  bool backPending = false;
  bool backThisFrame = false;
};

}  // namespace lk
