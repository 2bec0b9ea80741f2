#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace lk {

// One armature read from skeleton/<name>.json (docs/formats.md): bones, slots, skins and clips, with what it
// inherits from its base already laid in and its clip prefix applied. Read once and shared by every armature
// component that shows it.
struct SkeletonData {
  struct Bone {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    std::string attachment;  // empty: nothing shown in the setup pose
  };
  struct Attachment {
    std::string sprite;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  };
  // Keys of one value list: time, values, and whether the value holds until the next key.
  struct Key {
    float time;
    float values[4];
    bool step;
  };
  struct BoneTrack {
    int bone = 0;
    std::vector<Key> rotate, translate, scale;
  };
  struct AttachmentKey {
    float time = 0.0f;
    std::optional<std::string> name;  // none hides the slot
  };
  struct SlotTrack {
    int slot;
    std::vector<AttachmentKey> attachments;
    std::vector<Key> colors;  // r, g, b, a
  };
  struct Clip {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<BoneTrack> bones;
    std::vector<SlotTrack> slots;
    std::vector<std::pair<float, std::string>> events;
  };

  std::string name;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  // slot name -> attachment name -> attachment; the default skin with any named skin laid over it
  std::map<std::string, std::map<std::string, Attachment>> skins;
  std::vector<Clip> clips;  // in file order, base clips first

  const Clip* FindClip(std::string_view clipName) const;
  const Attachment* FindAttachment(int slot, const std::string& attachment) const;
  int BoneIndex(std::string_view boneName) const;

  // Throws std::runtime_error naming the file and what is wrong.
  static std::shared_ptr<const SkeletonData> Load(const std::filesystem::path& folder, std::string_view name);
};

// The armatures read so far, by name.
class SkeletonLibrary {
 public:
  explicit SkeletonLibrary(std::filesystem::path folder) : folder(std::move(folder)) {}
  // Null (logged once) when the armature does not exist or cannot be read.
  std::shared_ptr<const SkeletonData> Get(std::string_view name);

 private:
  std::filesystem::path folder;
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
};

}  // namespace lk
