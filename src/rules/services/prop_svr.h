#pragma once

#include <optional>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/model/prop_data.h"
#include "rules/records/service/abstract_svr.h"

namespace lk {

struct ItemConfig;

// The props the player owns, one record per prop id in their sort order. Using a prop announces it first (the
// buff manager turns it into a boost), then takes one away.
class PropSvr : public AbstractSvr, public SingleInstance<PropSvr> {
 public:
  using SingleInstance<PropSvr>::INSTANCE;

  PropSvr() : AbstractSvr(SvrKind::PROP) {}

  bool CollectDocuments(DocumentBatch& batch) override;

  // A record for a PROP item, not yet owned; nothing for any other kind.
  std::optional<PropData> CreateProp(const ItemConfig& config) const;
  void IncreaseProp(const PropData& propData);
  // The owned record that now holds the props: the existing one after a merge, else the newcomer.
  PropData& AddOrMergeProp(const PropData& propData);
  // Owned props are found by their id; one that is not owned is ignored.
  void UseProp(const PropData& propData);
  void DecreaseProp(const PropData& propData);

  const std::vector<PropData>& GetAllProp() const { return data.ownPropList; }
  PropTotalData& GetPropTotalData() { return data; }

 protected:
  void RealInit() override;

 private:
  PropData* FindOwned(int propId);
  void Sort();

  PropTotalData data;
};

}  // namespace lk
