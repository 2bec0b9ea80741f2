#pragma once

#include <map>

#include <glm/vec2.hpp>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/model/buff_data.h"

namespace lk {

class BuffBarItem;
class BuffTips;
class Image;
class LocalizationText;
class Node;

// The row of boosts on the home screen, one icon per kind held. A tap on an icon opens a small box with the
// boost's name and the time it has left; a second tap, the end of the boost or fifteen seconds close it.
class BuffBar : public Component, public SingleInstance<BuffBar> {
  LK_COMPONENT(BuffBar)
 public:
  static constexpr const char* ITEM_TEMPLATE = "Prefab/Home/Board/BuffBarItem";

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

  // Null, with a warning, when the kind already has its icon.
  BuffBarItem* AddBuffItem(const BuffData& buff);
  void RemoveBuffItem(const BuffData& buff);
  void RemoveBuffItem(PropTypeEnum type);
  void ShowBuffTips(const BuffData& data, BuffBarItem& item);
  std::size_t ItemCount() const { return curShowBuffItemMap.size(); }
  BuffTips* Tips() const { return buffTips.Get(); }

 private:
  void Refresh(int ms);

  Handle<BuffTips> buffTips;
  Handle<Node> buffItemContainer;
  std::map<PropTypeEnum, Handle<BuffBarItem>> curShowBuffItemMap;
  Handle<BuffBarItem> tipsItem;
};

// One boost's icon in the bar.
class BuffBarItem : public Component {
  LK_COMPONENT(BuffBarItem)
 public:
  void Bind(Binder& bind) override;
  void Awake() override;
  void UpdateData(const BuffData& buff);
  void Remove();
  const BuffData& Data() const { return data; }

 private:
  void OnTap();

  Handle<Image> buffImg;
  BuffData data;
};

// The box under a boost's icon: its name and what is left of it, "永久" for a permanent one.
class BuffTips : public Component {
  LK_COMPONENT(BuffTips)
 public:
  static constexpr int CLOSE_MS = 15000;
  static constexpr float BELOW = 20.0f;

  void Bind(Binder& bind) override;
  void Show(const BuffData& buff, glm::vec2 worldPos);
  void Hide();
  void Refresh(int ms);
  bool Showing() const;
  PropTypeEnum ShownType() const { return data.type; }

 private:
  Handle<LocalizationText> nameText;
  Handle<LocalizationText> timeText;
  BuffData data;
  bool hasData = false;
  int closeCountDown = CLOSE_MS;
};

}  // namespace lk
