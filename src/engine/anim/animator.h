#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Node;

// Simple keyed clips for any node and its children: position, rotation, scale and group alpha over time,
// read from a clip file (`clips="Prefab/Anim/Pop"` reads prefab/Anim/Pop.json; see docs/formats.md). A clip
// plays once or loops, reports its length, and raises onComplete once when a clip that does not loop ends.
class Animator : public Component {
  LK_COMPONENT(Animator)
 public:
  Animator() { WantUpdates(UPDATE); }

  bool Play(std::string_view clip);
  void Stop() { playing = false; }
  bool Playing() const { return playing; }
  bool HasClip(std::string_view clip) const { return clips.find(std::string(clip)) != clips.end(); }
  const std::string& CurrentClip() const { return currentName; }

  void Update(float deltaTime) override;
  void Bind(Binder& bind) override;
  void Start() override;

  Event<const std::string&> onComplete;

 private:
  struct Key {
    float time;
    float values[2];
  };
  struct Track {
    std::string path;  // below the animator's node; empty for the node itself
    Handle<Node> target;
    std::vector<Key> translate, rotate, scale, alpha;
  };
  struct Clip {
    float duration = 0.0f;
    bool loop = false;
    std::vector<Track> tracks;
  };

  void Apply(Clip& clip, float at);
  void Load(const std::string& path, const Binder& bind);

  std::map<std::string, Clip> clips;
  Clip* current = nullptr;
  std::string currentName;
  std::string autoPlay;
  float time = 0.0f;
  bool playing = false;
};

}  // namespace lk
