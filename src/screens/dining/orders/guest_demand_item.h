#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/model/guest_data.h"

namespace lk {

class Image;
class Label;

// One line of an order bubble: the dish's or drink's picture, with a tick once the stock covers it.
class GuestDemandItem : public Component {
  LK_COMPONENT(GuestDemandItem)
 public:
  void Bind(Binder& bind) override;

  // False when the line's row is missing: the picture then goes back to the pool at once.
  bool Init(const DemandData& data);
  void Refresh(const DemandData* data);
  void InitLayer(int layerOrder);
  void Remove();
  bool TickShown() const;

  DemandData demandData;
  bool hasData = false;

 private:
  Handle<Image> dishDemand;
  Handle<Image> finishedIcon;
  Handle<Label> countText;
};

}  // namespace lk
