/*
 * Shows an icon for each active boost and one shared tips box for whichever icon was tapped. A tap
 * goes from the item to the bar, which opens, moves or closes the box, and the UI count-down tick
 * goes through the bar to the box to update the remaining time. The icon map is keyed by boost
 * kind, so a kind has at most one icon.
 */
#include "screens/board/buff_bar.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/button.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/util/date_util.h"
#include "foundation/util/log.h"
#include "presentation/ui/localization_text.h"
#include "screens/board/board_sprites.h"

namespace lk {

LK_REGISTER_COMPONENT(BuffBar);
LK_REGISTER_COMPONENT(BuffBarItem);
LK_REGISTER_COMPONENT(BuffTips);

namespace {

constexpr const char* PERMANENT = "永久";

}  // namespace

// -- The bar --

void BuffBar::Bind(Binder& bind) {
  bind("buffTips", buffTips);
  bind("buffItemContainer", buffItemContainer);
}

void BuffBar::Awake() {
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Add(this, &BuffBar::Refresh);
  buffTips->Hide();
}

void BuffBar::OnDestroy() { RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.RemoveOwner(this); }

void BuffBar::Refresh(int ms) {
  if (BuffTips* tips = buffTips.Get()) {
    tips->Refresh(ms);
  }
}

// A map entry whose handle has gone empty does not count as an icon, so it is overwritten with the
// new one.
BuffBarItem* BuffBar::AddBuffItem(const BuffData& buff) {
  auto found = curShowBuffItemMap.find(buff.type);
  if (found != curShowBuffItemMap.end() && found->second) {
    Log::Warning("add buff item error, buff {0} has exist!", static_cast<int>(buff.type));
    return nullptr;
  }
  Node& node = Engine::Get().Templates().Instantiate(ITEM_TEMPLATE, *buffItemContainer);
  node.SetActive(true);
  node.SetName("buff" + std::to_string(static_cast<int>(buff.type)));
  auto* item = node.GetComponent<BuffBarItem>();
  curShowBuffItemMap[buff.type] = item;
  item->UpdateData(buff);
  return item;
}

// This overload also closes the tips box when it shows the same kind; the overload that takes a
// type leaves the box alone.
void BuffBar::RemoveBuffItem(const BuffData& buff) {
  BuffTips* tips = buffTips.Get();
  if (tips != nullptr && tips->Showing() && tips->ShownType() == buff.type) {
    tips->Hide();
  }
  RemoveBuffItem(buff.type);
}

void BuffBar::RemoveBuffItem(PropTypeEnum type) {
  auto found = curShowBuffItemMap.find(type);
  if (found == curShowBuffItemMap.end()) {
    return;
  }
  if (BuffBarItem* item = found->second.Get()) {
    item->Remove();
  }
  curShowBuffItemMap.erase(found);
}

void BuffBar::ShowBuffTips(const BuffData& data, BuffBarItem& item) {
  BuffTips* tips = buffTips.Get();
  if (tips == nullptr) {
    return;
  }
  // tipsItem keeps its value after the box is hidden, so Showing() has to be tested too. Otherwise
  // a tap on the same icon after the box timed out would not open it again.
  if (tips->Showing() && tipsItem.Get() == &item) {
    tips->Hide();
    return;
  }
  tipsItem = &item;
  tips->Show(data, glm::vec2(item.GetNode().WorldPosition()));
}

// -- One icon --

void BuffBarItem::Bind(Binder& bind) { bind("buffImg", buffImg); }

void BuffBarItem::Awake() {
  if (auto* button = GetNode().GetComponent<Button>()) {
    button->onClick.Add(this, &BuffBarItem::OnTap);
  }
}

// The item keeps its own copy of the boost and hands that copy to the tips box when tapped.
void BuffBarItem::UpdateData(const BuffData& buff) {
  data = buff;
  buffImg->SetSprite(BoardSprites::Buff(buff.type));
}

void BuffBarItem::Remove() { GetNode().Destroy(); }

void BuffBarItem::OnTap() {
  if (BuffBar::INSTANCE != nullptr) {
    BuffBar::INSTANCE->ShowBuffTips(data, *this);
  }
}

// -- The tips box --

void BuffTips::Bind(Binder& bind) {
  bind("nameText", nameText);
  bind("timeText", timeText);
}

bool BuffTips::Showing() const { return hasData && GetNode().ActiveSelf(); }

// The node is made active before Refresh(0), because Refresh returns early on an inactive box.
// That call takes nothing off the count-down but writes the time at once, or hides the box again
// if the boost has already run out.
void BuffTips::Show(const BuffData& buff, glm::vec2 worldPos) {
  data = buff;
  hasData = true;
  closeCountDown = CLOSE_MS;
  // The boost's name in the player's language: every kind has its prop's name text.
  nameText->SetKeyWithNeedLocalizationParam("buff_tips_name",
                                            {"prop_" + std::to_string(static_cast<int>(buff.type)) + "_name"});
  GetNode().SetActive(true);
  Refresh(0);
  GetNode().SetWorldPosition(worldPos - glm::vec2(0.0f, BELOW));
}

void BuffTips::Hide() { GetNode().SetActive(false); }

// The closing count-down is checked first, so the box also closes for a permanent boost, which is
// one with a negative validity time. With ticks of 1000 ms, the 15000 set by Show reaches 0 on the
// fifteenth tick.
void BuffTips::Refresh(int ms) {
  if (!hasData || !GetNode().ActiveSelf()) {
    return;
  }
  closeCountDown -= ms;
  if (closeCountDown <= 0) {
    Hide();
    return;
  }
  if (data.validityTimeMs < 0) {
    timeText->SetText(PERMANENT);
    return;
  }
  const std::int64_t rest = data.RestTimeMs(DateUtil::GetCurMillisecond());
  if (rest <= 0) {
    Hide();
    return;
  }
  timeText->SetText(DateUtil::ConvertMilliSecond(rest));
}

}  // namespace lk
