#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class Image;
class Label;
class LocalizationText;
class Node;
struct GuestConfig;
struct SceneGuestConfig;

// One guest of the handbook: the picture and name of a guest that the current restaurant receives, else a dark
// silhouette with a question mark. A tap on a known guest opens its detail.
class GuestHandLayoutItem : public Component {
  LK_COMPONENT(GuestHandLayoutItem)
 public:
  static constexpr const char* LOCKED_NAME = "?";

  void UpdateView(const std::string& unlockPosition, const GuestConfig* guest);
  void ShowGuestDescWindow();
  void OnTap();
  bool Unlocked() const { return unlockState; }
  const GuestConfig* Guest() const { return guestConfigData; }

  void Bind(Binder& bind) override;
  void Awake() override;

 private:
  Handle<Label> guestNameText;
  Handle<Image> guestImg;
  Handle<Node> lockIcon;
  Handle<Button> searchBtn;
  Handle<Node> maskImg;
  const GuestConfig* guestConfigData = nullptr;
  std::string position;
  bool unlockState = false;
};

// One restaurant's row of guests under the restaurant's name.
class SceneGuestItem : public Component {
  LK_COMPONENT(SceneGuestItem)
 public:
  void UpdateDate(const SceneGuestConfig* config);
  const std::vector<Handle<GuestHandLayoutItem>>& Cells() const { return guestHandLayoutItemList; }

  void Bind(Binder& bind) override;

 private:
  Handle<LocalizationText> positionText;
  std::vector<Handle<GuestHandLayoutItem>> guestHandLayoutItemList;
};

// The guest list of the handbook, one row per restaurant, filled again each time the tab is chosen.
class GuestHandbookWindow : public Component {
  LK_COMPONENT(GuestHandbookWindow)
 public:
  static constexpr const char* ROW_TEMPLATE = "Prefab/Window/Handbook/SceneGuestItem";

  void ShowItemList();
  const std::vector<Handle<SceneGuestItem>>& Rows() const { return sceneGuestItemList; }

  void Bind(Binder& bind) override;

 private:
  void CheckItemList(std::size_t num);

  Handle<Node> content;
  std::string rowTemplate = ROW_TEMPLATE;
  std::vector<Handle<SceneGuestItem>> sceneGuestItemList;
};

}  // namespace lk
