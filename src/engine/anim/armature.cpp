/*
 * Poses a skeleton from its clips and draws the sprites on its slots. SetArmature sizes the
 * per-bone and per-slot arrays to the shared skeleton data, and the other methods index them on
 * that basis. Update advances the clock, fires events, samples bones and slots and blends any
 * fade, while Draw turns the resulting pose into world matrices and sprites.
 */
#include "engine/anim/armature.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/core/engine.h"
#include "engine/core/fault.h"
#include "engine/render/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_drawing.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lk {

LK_REGISTER_COMPONENT(Armature);
LK_REGISTER_TAG("armature", {"Armature"});

namespace {

// The value of a key list at a time: linear between keys, held after a step key, clamped at the ends.
void SampleKeys(const std::vector<SkeletonData::Key>& keys, float at, int count, float* out) {
  if (keys.empty()) return;
  if (at <= keys.front().time) {
    std::copy(keys.front().values, keys.front().values + count, out);
    return;
  }
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const auto& a = keys[i];
    const auto& b = keys[i + 1];
    if (at < b.time) {
      const float span = b.time - a.time;
      // A step key holds its own value until the next key's time, when that key takes over.
      const float t = a.step || span <= 0.0f ? 0.0f : (at - a.time) / span;
      for (int k = 0; k < count; ++k) out[k] = a.values[k] + (b.values[k] - a.values[k]) * t;
      return;
    }
  }
  std::copy(keys.back().values, keys.back().values + count, out);
}

}  // namespace

bool Armature::SetArmature(std::string_view name) {
  // Asking for the armature already in place changes nothing, so a running clip goes on.
  if (name == armatureName && data) return true;
  std::shared_ptr<const SkeletonData> loaded;
  if (Engine::INSTANCE != nullptr) loaded = Engine::INSTANCE->GetAssets().Skeletons().Get(name);
  if (!loaded) return false;
  data = loaded;
  armatureName = std::string(name);
  // The clip pointer leads into the previous skeleton data, so it is dropped along with that data.
  current = nullptr;
  currentName.clear();
  playing = false;
  finished = false;
  SetupPose(pose);
  slotAttachment.clear();
  slotHidden.clear();
  slotColor.assign(data->slots.size(), Color::White());
  for (const auto& slot : data->slots) {
    slotAttachment.push_back(slot.attachment);
    // A slot whose setup names no attachment starts hidden until a clip shows one.
    slotHidden.push_back(slot.attachment.empty());
  }
  slotDrawing.assign(data->slots.size(), SlotDrawing{});
  world.assign(data->bones.size(), glm::mat3(1.0f));
  return true;
}

std::vector<std::string> Armature::ClipNames() const {
  std::vector<std::string> names;
  if (data) {
    for (const auto& clip : data->clips) names.push_back(clip.name);
  }
  return names;
}

bool Armature::HasClip(std::string_view clip) const { return data && data->FindClip(clip) != nullptr; }

float Armature::ClipLength(std::string_view clip) const {
  const SkeletonData::Clip* found = data ? data->FindClip(clip) : nullptr;
  return found != nullptr ? found->duration : 0.0f;
}

void Armature::SetupPose(std::vector<Pose>& out) const {
  out.clear();
  if (!data) return;
  for (const auto& bone : data->bones) out.push_back({bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY});
}

bool Armature::Play(std::string_view clip, int playTimes, float fade) {
  const SkeletonData::Clip* found = data ? data->FindClip(clip) : nullptr;
  if (found == nullptr) return false;
  // Fading needs a clip played earlier. The start is a copy of the pose as it stands, so a fade
  // begun in the middle of another continues from the blended pose.
  if (fade > 0.0f && current != nullptr) {
    fadeFrom = pose;
    fadeDuration = fade;
    fadeTime = 0.0f;
  } else {
    fadeDuration = 0.0f;
  }
  current = found;
  currentName = found->name;
  // A negative count leaves the choice to the clip: a looping one gets 0, which means endless, and
  // any other gets 1.
  times = playTimes < 0 ? (found->loop ? 0 : 1) : playTimes;
  playsDone = 0;
  time = 0.0f;
  playing = true;
  finished = false;
  Sample(*current, 0.0f, pose);
  // Only slots with a track in this clip change here; the others keep the attachment and colour
  // they already have.
  ApplySlots(*current, 0.0f);
  return true;
}

void Armature::Sample(const SkeletonData::Clip& clip, float at, std::vector<Pose>& out) {
  // Clip keys are offsets from the setup pose, so each sample starts from it afresh and nothing
  // accumulates between frames. Rotation and translation add, scale multiplies: a setup rotation
  // of 30 with a key of 15 gives 45, and a setup scale of 2 with a key of 0.5 gives 1.
  SetupPose(out);
  for (const auto& track : clip.bones) {
    Pose& p = out[static_cast<std::size_t>(track.bone)];
    float v[4] = {0, 0, 1, 1};
    if (!track.rotate.empty()) {
      SampleKeys(track.rotate, at, 1, v);
      p.rotation += v[0];
    }
    if (!track.translate.empty()) {
      SampleKeys(track.translate, at, 2, v);
      p.x += v[0];
      p.y += v[1];
    }
    if (!track.scale.empty()) {
      float s[2] = {1, 1};
      SampleKeys(track.scale, at, 2, s);
      p.scaleX *= s[0];
      p.scaleY *= s[1];
    }
  }
}

void Armature::ApplySlots(const SkeletonData::Clip& clip, float at) {
  for (const auto& track : clip.slots) {
    const auto slot = static_cast<std::size_t>(track.slot);
    for (const auto& key : track.attachments) {
      // Keys are walked in time order and the last one reached wins. The small tolerance lets a
      // key count as reached despite float rounding. A key without a name hides the slot.
      if (key.time > at + 1e-6f) break;
      slotHidden[slot] = !key.name.has_value();
      if (key.name && slotAttachment[slot] != *key.name) {
        slotAttachment[slot] = *key.name;
        // Only a changed name drops the cached drawing, so Draw repeats the sprite lookup just
        // when it has to.
        slotDrawing[slot].resolved = false;
      }
    }
    if (!track.colors.empty()) {
      float c[4];
      SampleKeys(track.colors, at, 4, c);
      slotColor[slot] = {c[0], c[1], c[2], c[3]};
    }
  }
}

void Armature::FireEvents(float from, float to) {
  if (current == nullptr) return;
  for (const auto& event : current->events) {
    // The range excludes its start and includes its end, so an event lying on the border of two
    // updates fires once.
    if (event.first > from && event.first <= to) {
      Fault::Guard("armature event", [&] { onFrameEvent.Raise(event.second); });
    }
  }
}

void Armature::Update(float deltaTime) {
  if (!playing || finished || current == nullptr) return;
  const float step = deltaTime * speed;
  const float before = time;
  time += step;
  const float duration = current->duration;
  bool completed = false;
  // A clip without length stays at time 0 and completes on its first update, whatever its count,
  // unless it is endless. It never enters the wrapping loop, which could not end with a zero
  // duration.
  if (duration <= 0.0f) {
    time = 0.0f;
    completed = times != 0;
  } else {
    bool wrapped = false;
    while (time >= duration) {
      // After a wrap the range starts at -1 so that events at time 0 count in the new lap. With a
      // length of 1, a time of 0.8 and a step of 0.5, this fires the events after 0.8 up to 1, and
      // the call below the loop fires those from 0 to 0.3.
      FireEvents(wrapped ? -1.0f : before, duration);
      wrapped = true;
      // Plays are counted only when a limit is set. The last one pins the time to the end, so the
      // final pose is what remains.
      if (times != 0 && ++playsDone >= times) {
        time = duration;
        completed = true;
        break;
      }
      time -= duration;
    }
    if (!completed) FireEvents(wrapped ? -1.0f : before, time);
  }
  Sample(*current, time, pose);
  ApplySlots(*current, time);
  if (fadeDuration > 0.0f) {
    fadeTime += step;
    // The new clip keeps moving under the fade, because the blend is laid over each fresh sample.
    // With a fade of 0.2 and 0.05 elapsed, w is 0.25, so x from 10 to 20 gives 12.5. Angles blend
    // as plain numbers, not by the shorter way round.
    const float w = std::min(1.0f, fadeTime / fadeDuration);
    for (std::size_t i = 0; i < pose.size() && i < fadeFrom.size(); ++i) {
      Pose& p = pose[i];
      const Pose& f = fadeFrom[i];
      p = {f.x + (p.x - f.x) * w, f.y + (p.y - f.y) * w, f.rotation + (p.rotation - f.rotation) * w,
           f.scaleX + (p.scaleX - f.scaleX) * w, f.scaleY + (p.scaleY - f.scaleY) * w};
    }
    if (w >= 1.0f) fadeDuration = 0.0f;
  }
  if (completed) {
    // Set before the event so that a Play from a handler, which clears it, is not undone
    // afterwards. The name is copied because such a call replaces currentName.
    finished = true;
    const std::string name = currentName;
    Fault::Guard("armature completion", [&] { onComplete.Raise(name); });
  }
}

void Armature::Draw(DrawList& list, float alpha) {
  if (!data) return;
  glm::mat3 root = GetNode().WorldMatrix();
  if (mirror) root = glm::scale(root, glm::vec2(-1.0f, 1.0f));
  for (std::size_t i = 0; i < data->bones.size(); ++i) {
    const Pose& p = pose[i];
    glm::mat3 local = glm::translate(glm::mat3(1.0f), glm::vec2(p.x, p.y));
    local = glm::rotate(local, glm::radians(p.rotation));
    local = glm::scale(local, glm::vec2(p.scaleX, p.scaleY));
    const int parent = data->bones[i].parent;
    // Relies on each parent standing before its children in the bone list, which loading enforces;
    // the parent's matrix is then already this frame's.
    world[i] = (parent < 0 ? root : world[static_cast<std::size_t>(parent)]) * local;
  }
  Assets& assets = list.GetAssets();
  // Cached sprite pointers come from one Assets object, so drawing with another one resolves every
  // slot again.
  if (drawingAssets != &assets) {
    drawingAssets = &assets;
    for (SlotDrawing& slot : slotDrawing) slot.resolved = false;
  }
  for (std::size_t s = 0; s < data->slots.size(); ++s) {
    if (slotHidden[s]) continue;
    SlotDrawing& drawing = slotDrawing[s];
    if (!drawing.resolved) {
      // Marked as resolved before the lookup, so a slot without a matching attachment is not
      // searched for again each frame.
      drawing = SlotDrawing{true, nullptr, glm::mat3(1.0f)};
      const SkeletonData::Attachment* attachment = data->FindAttachment(static_cast<int>(s), slotAttachment[s]);
      if (attachment != nullptr && !attachment->sprite.empty()) {
        drawing.sprite = &assets.GetSprite(attachment->sprite);
        drawing.local = glm::translate(glm::mat3(1.0f), glm::vec2(attachment->x, attachment->y));
        drawing.local = glm::rotate(drawing.local, glm::radians(attachment->rotation));
        drawing.local = glm::scale(drawing.local, glm::vec2(attachment->scaleX, attachment->scaleY));
      }
    }
    if (drawing.sprite == nullptr) continue;
    Color tint = color * slotColor[s];
    tint.a *= alpha;
    SpriteDrawing::Draw(list, *drawing.sprite, world[static_cast<std::size_t>(data->slots[s].bone)] * drawing.local,
                        tint);
  }
}

void Armature::Bind(Binder& bind) {
  Graphic::Bind(bind);
  std::string name;
  if (bind.Field("armature", name) && !SetArmature(name)) {
    bind.Fail("no armature " + name);
  }
  bind.Field("clip", startClip);
  bind.Field("times", startTimes);
  bind.Field("speed", speed);
  bind.Field("mirror", mirror);
  // The clip can only be checked once the armature is set, so the armature field is read first.
  if (!startClip.empty() && data && !HasClip(startClip)) {
    bind.Fail("armature " + armatureName + " has no clip " + startClip);
  }
}

void Armature::Start() {
  if (!startClip.empty() && current == nullptr) {
    Play(startClip, startTimes);
  }
}

}  // namespace lk
