#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class ExploreWindow;
class Image;
class Node;
struct ExploreAreaConfig;

// One area on the exploration map: its landmark, a highlight shown while it is picked or explored, and a
// collider that the map's press finds. It knows its area by the id the template gives it.
class ExploreAreaItem : public Component {
  LK_COMPONENT(ExploreAreaItem)
 public:
  static constexpr int kDefaultAreaId = 10;

  void UpdateData(ExploreWindow* window, bool isExploring);
  void OnClick();
  void ResetSelectState();

  int Id() const { return id; }
  const ExploreAreaConfig* AreaData() const { return areaData; }
  bool IsExploring() const { return isExploring; }
  bool Highlighted() const;

  void Bind(Binder& bind) override;

 private:
  int id = kDefaultAreaId;
  Handle<Node> img;
  const ExploreAreaConfig* areaData = nullptr;
  ExploreWindow* parent = nullptr;
  bool isExploring = false;
};

}  // namespace lk
