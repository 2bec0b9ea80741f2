/*
 * Declares the guest page that the cookbook opens with a place and a guest, and whose back button
 * leads to the cookbook again. UpdateView both fills and shows it; Guest() tells which guest it
 * was last given.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class Image;
class LocalizationText;
struct GuestConfig;

// A guest's page in the handbook: picture, name, where the player meets them, their origin and story.
class GuestDetailWindow : public Component {
  LK_COMPONENT(GuestDetailWindow)
 public:
  static constexpr const char* POSITION_KEY = "guest_handbook_unlock_sence";
  static constexpr const char* POSITION_COLOR = "#BC4500";

  void UpdateView(const std::string& position, const GuestConfig* guest);
  void BackBtnClick();
  const GuestConfig* Guest() const { return guestConfigData; }

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  Handle<LocalizationText> personNameText;
  Handle<LocalizationText> unlockSceneText;
  Handle<LocalizationText> personIntroText;
  Handle<LocalizationText> personDetailText;
  Handle<Button> backBtn;
  Handle<Image> personImage;
  // Points at the caller's config without owning it, so that config has to outlive its use here.
  const GuestConfig* guestConfigData = nullptr;
};

}  // namespace lk
