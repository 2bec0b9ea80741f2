#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/model/guest_data.h"

namespace lk {

class Image;
class LocalizationText;
class Node;

// One line of an offered award: the item's picture and its count. A line without a positive count has no row:
// it removes itself and takes no part in the grant.
class GuestFirstItemUI : public Component {
  LK_COMPONENT(GuestFirstItemUI)
 public:
  static constexpr const char* TEMPLATE = "Prefab/Window/Offers/GuestFirstItemUI";

  // Creates a row for the line under `parent`; null (and no row) for a line that cannot show.
  static GuestFirstItemUI* Create(Node& parent, const DemandData& data);

  // False (and the row destroys itself) for a missing line or one with a count below 1.
  bool Init(const DemandData* data);
  void Remove();
  // One icon of the line's item flies from the row to its place in the top bar.
  void PlayFly() const;
  const DemandData& Data() const { return line; }

  void Bind(Binder& bind) override;

 private:
  Handle<Image> demandImg;
  Handle<LocalizationText> demandCnt;
  DemandData line;
};

}  // namespace lk
