/*
 * Loads skeleton files from JSON into shared, read-only data. Load merges a document with its
 * bases and then reads bones, slots, skins and clips in that order, because slots refer to bones
 * by index and clips refer to both. Names become indices here, and an unknown bone or slot throws.
 * SkeletonLibrary keeps each result, including failures, under its name.
 */
#include "engine/anim/skeleton_data.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/problems.h"

namespace lk {
namespace {

using Json = nlohmann::json;

Json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": no such armature");
  return Json::parse(in);
}

// An entry holds a time, then count values, then optionally the word "step". With a count of 2,
// [0.5, 10, 20, "step"] has four elements, more than the three needed, so its last one is
// examined.
std::vector<SkeletonData::Key> ReadKeys(const Json& list, int count) {
  std::vector<SkeletonData::Key> keys;
  for (const Json& entry : list) {
    SkeletonData::Key key{entry.at(0).get<float>(), {0, 0, 0, 0}, false};
    for (int i = 0; i < count; ++i) key.values[i] = entry.at(static_cast<std::size_t>(i) + 1).get<float>();
    key.step = entry.size() > static_cast<std::size_t>(count) + 1 && entry.back().is_string() && entry.back() == "step";
    keys.push_back(key);
  }
  return keys;
}

// The document with its base chain merged: own entries replace those of the same name.
Json Merged(const std::filesystem::path& folder, std::string_view name, int depth) {
  // Bounds the recursion, so documents that name each other as base end in an error instead of
  // recursing without end. The first document has depth 0, which allows up to eight bases above
  // it.
  if (depth > 8) throw std::runtime_error(std::string(name) + ": the base chain is too long");
  Json own = ReadJson(folder / (std::string(name) + ".json"));
  if (!own.contains("base")) return own;
  Json base = Merged(folder, own["base"].get<std::string>(), depth + 1);
  for (const char* list : {"bones", "slots"}) {
    if (!own.contains(list)) continue;
    Json& target = base[list];
    for (const Json& entry : own[list]) {
      bool replaced = false;
      for (Json& existing : target) {
        if (existing["name"] == entry["name"]) {
          // Replaced in place, so the entry keeps its position in the base list. Order matters:
          // bones need their parents before them, and slots are drawn in list order. New entries
          // go to the end.
          existing = entry;
          replaced = true;
        }
      }
      if (!replaced) target.push_back(entry);
    }
  }
  for (const char* map : {"skins", "clips"}) {
    if (!own.contains(map)) continue;
    for (const auto& [key, value] : own[map].items()) {
      // A skin present on both sides is merged attachment by attachment, so a document can
      // override one picture and keep the rest. A clip of the same name is replaced whole.
      if (std::string_view(map) == "skins" && base[map].contains(key)) {
        for (const auto& [slot, attachments] : value.items()) base[map][key][slot].update(attachments);
      } else {
        base[map][key] = value;
      }
    }
  }
  // The nearest prefix wins and is later put before every clip name, inherited clips included.
  if (own.contains("clipPrefix")) base["clipPrefix"] = own["clipPrefix"];
  base.erase("base");
  return base;
}

// Missing fields leave the attachment unmoved, unturned and at full size. An empty sprite name
// means that nothing is drawn for it.
SkeletonData::Attachment ReadAttachment(const Json& j) {
  SkeletonData::Attachment a;
  a.sprite = j.value("sprite", "");
  a.x = j.value("x", 0.0f);
  a.y = j.value("y", 0.0f);
  a.rotation = j.value("rotation", 0.0f);
  a.scaleX = j.value("scaleX", 1.0f);
  a.scaleY = j.value("scaleY", 1.0f);
  return a;
}

}  // namespace

const SkeletonData::Clip* SkeletonData::FindClip(std::string_view clipName) const {
  for (const Clip& clip : clips) {
    // The pointer leads into this object's clip list, so it is valid only as long as the data
    // lives; Armature holds the shared pointer alongside it.
    if (clip.name == clipName) return &clip;
  }
  return nullptr;
}

const SkeletonData::Attachment* SkeletonData::FindAttachment(int slot, const std::string& attachment) const {
  // Skins are keyed by slot name and then by attachment name, so the slot index, which must be in
  // range, is turned into a name first.
  auto bySlot = skins.find(slots[static_cast<std::size_t>(slot)].name);
  if (bySlot == skins.end()) return nullptr;
  auto found = bySlot->second.find(attachment);
  return found == bySlot->second.end() ? nullptr : &found->second;
}

int SkeletonData::BoneIndex(std::string_view boneName) const {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == boneName) return static_cast<int>(i);
  }
  return -1;
}

namespace {

void ReadBones(const Json& doc, SkeletonData& data) {
  for (const Json& b : doc.at("bones")) {
    SkeletonData::Bone bone;
    bone.name = b.at("name").get<std::string>();
    if (b.contains("parent")) {
      // Only bones already read are searched, so a parent always gets a lower index than its
      // child. Armature::Draw depends on this to compute matrices in a single pass.
      bone.parent = data.BoneIndex(b["parent"].get<std::string>());
      if (bone.parent < 0) throw std::runtime_error("bone " + bone.name + " comes before its parent");
    }
    bone.x = b.value("x", 0.0f);
    bone.y = b.value("y", 0.0f);
    bone.rotation = b.value("rotation", 0.0f);
    bone.scaleX = b.value("scaleX", 1.0f);
    bone.scaleY = b.value("scaleY", 1.0f);
    data.bones.push_back(std::move(bone));
  }
}

void ReadSlots(const Json& doc, SkeletonData& data) {
  for (const Json& s : doc.value("slots", Json::array())) {
    SkeletonData::Slot slot;
    slot.name = s.at("name").get<std::string>();
    slot.bone = data.BoneIndex(s.at("bone").get<std::string>());
    if (slot.bone < 0) throw std::runtime_error("slot " + slot.name + " names no bone");
    // A null or absent attachment leaves the name empty, and Armature then starts the slot hidden.
    if (s.contains("attachment") && s["attachment"].is_string()) slot.attachment = s["attachment"].get<std::string>();
    data.slots.push_back(std::move(slot));
  }
}

void ReadSkin(const Json& slots, SkeletonData& data) {
  for (const auto& [slot, attachments] : slots.items()) {
    for (const auto& [attachment, value] : attachments.items()) {
      // A later skin overwrites an attachment of the same slot and name, so all skins end up in
      // one table.
      data.skins[slot][attachment] = ReadAttachment(value);
    }
  }
}

// The default skin first, then the others over it.
void ReadSkins(const Json& doc, SkeletonData& data) {
  // Kept in a local because items() only refers to the object it is called on, and the loop needs
  // that object to stay alive. The clip tracks below are held the same way.
  const Json skins = doc.value("skins", Json::object());
  if (skins.contains("default")) ReadSkin(skins["default"], data);
  for (const auto& [skinName, slots] : skins.items()) {
    if (skinName != "default") ReadSkin(slots, data);
  }
}

SkeletonData::BoneTrack ReadBoneTrack(const SkeletonData& data, const std::string& clipName,
                                      const std::string& boneName, const Json& tracks) {
  SkeletonData::BoneTrack track;
  track.bone = data.BoneIndex(boneName);
  // Failing here means that a track's bone index can be used without a check when the clip is
  // sampled.
  if (track.bone < 0) throw std::runtime_error(fmt::format("clip {} moves the unknown bone {}", clipName, boneName));
  if (tracks.contains("rotate")) track.rotate = ReadKeys(tracks["rotate"], 1);
  if (tracks.contains("translate")) track.translate = ReadKeys(tracks["translate"], 2);
  if (tracks.contains("scale")) track.scale = ReadKeys(tracks["scale"], 2);
  return track;
}

SkeletonData::SlotTrack ReadSlotTrack(const SkeletonData& data, const std::string& clipName,
                                      const std::string& slotName, const Json& tracks) {
  SkeletonData::SlotTrack track{-1, {}, {}};
  for (std::size_t i = 0; i < data.slots.size(); ++i) {
    if (data.slots[i].name == slotName) track.slot = static_cast<int>(i);
  }
  if (track.slot < 0) throw std::runtime_error(fmt::format("clip {} names the unknown slot {}", clipName, slotName));
  for (const Json& key : tracks.value("attachment", Json::array())) {
    SkeletonData::AttachmentKey a{key.at(0).get<float>(), std::nullopt};
    // Anything but a string, such as null, leaves the name unset, which hides the slot from that
    // time on.
    if (key.at(1).is_string()) a.name = key[1].get<std::string>();
    track.attachments.push_back(std::move(a));
  }
  for (const Json& key : tracks.value("color", Json::array())) {
    const auto color = Color::Parse(key.at(1).get<std::string>());
    if (!color) throw std::runtime_error("clip " + clipName + " has a bad colour");
    // Colour keys are never step keys, so colours blend linearly from one to the next.
    track.colors.push_back({key.at(0).get<float>(), {color->r, color->g, color->b, color->a}, false});
  }
  return track;
}

SkeletonData::Clip ReadClip(const SkeletonData& data, const std::string& prefix, const std::string& clipName,
                            const Json& c) {
  SkeletonData::Clip clip;
  // Lookups need the prefixed name: prefix "a_" and key "run" give "a_run". Error messages use the
  // name as written in the file.
  clip.name = prefix + clipName;
  clip.duration = c.value("duration", 0.0f);
  clip.loop = c.value("loop", false);
  const Json boneTracks = c.value("bones", Json::object());
  for (const auto& [boneName, tracks] : boneTracks.items()) {
    clip.bones.push_back(ReadBoneTrack(data, clipName, boneName, tracks));
  }
  const Json slotTracks = c.value("slots", Json::object());
  for (const auto& [slotName, tracks] : slotTracks.items()) {
    clip.slots.push_back(ReadSlotTrack(data, clipName, slotName, tracks));
  }
  for (const Json& e : c.value("events", Json::array())) {
    clip.events.emplace_back(e.at(0).get<float>(), e.at(1).get<std::string>());
  }
  return clip;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::filesystem::path& folder, std::string_view name) {
  const std::string where = (folder / (std::string(name) + ".json")).string();
  try {
    const Json doc = Merged(folder, name, 0);
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(name);
    ReadBones(doc, *data);
    ReadSlots(doc, *data);
    ReadSkins(doc, *data);
    const std::string prefix = doc.value("clipPrefix", "");
    const Json clips = doc.value("clips", Json::object());
    for (const auto& [clipName, c] : clips.items()) {
      data->clips.push_back(ReadClip(*data, prefix, clipName, c));
    }
    return data;
  } catch (const std::exception& error) {
    // Adds the path of the requested document, since errors from the readers name only the bone,
    // slot or clip, and the cause may lie in a base.
    throw std::runtime_error(where + ": " + error.what());
  }
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(std::string_view name) {
  // A stored null counts as found too, so a missing skeleton is reported on its first request and
  // not loaded again later.
  if (auto it = loaded.find(name); it != loaded.end()) return it->second;
  std::shared_ptr<const SkeletonData> data;
  try {
    data = SkeletonData::Load(folder, name);
  } catch (const std::exception& error) {
    Problems::Add(ProblemKind::MISSING_ASSET, "skeleton/" + std::string(name));
    Log::Warning("{0}", error.what());
  }
  // Reached after a failure as well, with data still null; callers must check the result, as
  // SetArmature does.
  loaded.emplace(std::string(name), data);
  return data;
}

}  // namespace lk
