#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "rules/records/config/item_config.h"

namespace lk {

class Binder;
class Button;
class Image;
class LocalizationText;
class Node;

// The widgets a task row shows, main task or side goal alike: picture, title, progress bar with its count, the
// reward, and the button that leads to the task or claims it. A claimed row is masked and says so.
struct TaskRowView {
  Handle<Image> icon;
  Handle<LocalizationText> titleText;
  Handle<Node> progressBarBgImg;
  Handle<Node> progressBarFillImg;
  Handle<LocalizationText> progressText;
  Handle<Button> actionBtn;
  Handle<Image> actionBtnBg;
  Handle<LocalizationText> actionBtnText;
  Handle<Node> rewardGotText;
  Handle<Image> rewardIcon;
  Handle<LocalizationText> rewardNumText;
  Handle<Node> mask;
  std::string redBtnSprite = "texture/ui/btn_red";
  std::string orangeBtnSprite = "texture/ui/btn_gold";

  void Bind(Binder& bind);
  // Shows the progress and the reward, and the button: hidden once claimed, "get" on gold when claimable, else
  // `goKey` on red.
  void Show(float ratio, std::int64_t current, std::int64_t total, const ItemConfig& reward, bool received,
            bool claimable, std::string_view goKey);
};

}  // namespace lk
