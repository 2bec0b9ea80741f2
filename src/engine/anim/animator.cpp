/*
 * Plays keyed clips that move, turn, scale and fade a node and the nodes below it. Bind reads a
 * clip file into a map. Play picks a clip from it, finds each track's node and shows time zero,
 * and Update then advances the clock and writes sampled values to those nodes. The current clip is
 * a pointer into the map, so its entry has to stay there while it plays.
 */
#include "engine/anim/animator.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/fault.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"

namespace lk {

LK_REGISTER_COMPONENT(Animator);

namespace {

// Keys must be in ascending time order, since the first later key ends the search. Times outside
// the list take the first or last key. With keys 0 at 1s and 10 at 3s, time 1.5 gives t = 0.25 and
// the value 2.5.
template <class Key>
void Sample(const std::vector<Key>& keys, float at, int count, float* out) {
  if (keys.empty()) return;
  if (at <= keys.front().time) {
    for (int k = 0; k < count; ++k) out[k] = keys.front().values[k];
    return;
  }
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    if (at < keys[i + 1].time) {
      const float span = keys[i + 1].time - keys[i].time;
      const float t = span > 0.0f ? (at - keys[i].time) / span : 1.0f;
      for (int k = 0; k < count; ++k) out[k] = keys[i].values[k] + (keys[i + 1].values[k] - keys[i].values[k]) * t;
      return;
    }
  }
  for (int k = 0; k < count; ++k) out[k] = keys.back().values[k];
}

}  // namespace

bool Animator::Play(std::string_view clip) {
  auto it = clips.find(std::string(clip));
  if (it == clips.end()) return false;
  current = &it->second;
  currentName = it->first;
  time = 0.0f;
  playing = true;
  for (Track& track : current->tracks) {
    // Nodes are looked up on each Play, so a clip picks up the children present at that moment. A
    // track whose handle yields no node is skipped in Apply.
    track.target = track.path.empty() ? &GetNode() : GetNode().Find(track.path);
  }
  Apply(*current, 0.0f);
  return true;
}

void Animator::Apply(Clip& clip, float at) {
  for (Track& track : clip.tracks) {
    Node* node = track.target.Get();
    if (node == nullptr) continue;
    float v[2];
    if (!track.translate.empty()) {
      Sample(track.translate, at, 2, v);
      node->SetLocalPosition(glm::vec2(v[0], v[1]));
    }
    if (!track.rotate.empty()) {
      Sample(track.rotate, at, 1, v);
      node->SetLocalRotation(v[0]);
    }
    if (!track.scale.empty()) {
      Sample(track.scale, at, 2, v);
      node->SetLocalScale(glm::vec2(v[0], v[1]));
    }
    if (!track.alpha.empty()) {
      Sample(track.alpha, at, 1, v);
      node->SetAlpha(v[0]);
    }
  }
}

void Animator::Update(float deltaTime) {
  if (!playing || current == nullptr) return;
  time += deltaTime;
  bool completed = false;
  // A loop keeps its remainder: with a length of 1, time 1.2 becomes 0.2. The length check keeps
  // the subtraction from running for ever on a zero-length clip, which completes instead.
  if (current->loop && current->duration > 0.0f) {
    while (time >= current->duration) time -= current->duration;
  } else if (time >= current->duration) {
    time = current->duration;
    completed = true;
  }
  Apply(*current, time);
  if (completed) {
    // Cleared before the event so that a handler may call Play and have it stick. The name is
    // copied because Play overwrites currentName.
    playing = false;
    const std::string name = currentName;
    Fault::Guard("animator completion", [&] { onComplete.Raise(name); });
  }
}

void Animator::Load(const std::string& path, const Binder& bind) {
  std::filesystem::path file = Engine::Get().Templates().FileOf(path);
  file.replace_extension(".json");
  std::ifstream in(file);
  if (!in) bind.Fail("no clip file " + file.string());
  try {
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& [name, c] : doc.at("clips").items()) {
      Clip clip;
      clip.duration = c.value("duration", 0.0f);
      clip.loop = c.value("loop", false);
      for (const auto& item : c.at("nodes").items()) {
        const auto& t = item.value();
        Track track;
        track.path = item.key();
        auto read = [&](const char* key, int count, std::vector<Key>& out) {
          for (const auto& entry : t.value(key, nlohmann::json::array())) {
            // An entry is the time followed by its values, such as [0.5, 10, 20] for translate. A
            // short entry makes at() throw, which ends in bind.Fail below.
            Key k{entry.at(0).get<float>(), {0.0f, 0.0f}};
            for (int i = 0; i < count; ++i) k.values[i] = entry.at(static_cast<std::size_t>(i) + 1).get<float>();
            out.push_back(k);
          }
        };
        read("translate", 2, track.translate);
        read("rotate", 1, track.rotate);
        read("scale", 2, track.scale);
        read("alpha", 1, track.alpha);
        clip.tracks.push_back(std::move(track));
      }
      clips[name] = std::move(clip);
    }
  } catch (const std::exception& error) {
    bind.Fail(file.string() + ": " + error.what());
  }
}

void Animator::Bind(Binder& bind) {
  std::string path;
  if (bind.Field("clips", path)) Load(path, bind);
  bind.Field("play", autoPlay);
  if (!autoPlay.empty() && !HasClip(autoPlay)) bind.Fail("no clip " + autoPlay);
}

void Animator::Start() {
  // A clip played before Start takes precedence over the automatic one.
  if (!autoPlay.empty() && current == nullptr) Play(autoPlay);
}

}  // namespace lk
