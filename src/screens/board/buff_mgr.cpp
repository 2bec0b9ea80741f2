/*
 * Connects boost, prop and count-down events to the boost service and the buff bar. Ticks and used
 * props go to the service, while starts and ends that the service's events report go to the bar.
 * Init must run for any of this to happen, since it adds the listeners.
 */
#include "screens/board/buff_mgr.h"

#include "engine/scene/component_registry.h"
#include "foundation/events/refresh_event_holder.h"
#include "rules/events/buff_event_holder.h"
#include "rules/events/prop_event_holder.h"
#include "rules/records/model/buff_data.h"
#include "rules/records/model/prop_data.h"
#include "rules/services/buff_svr.h"
#include "screens/board/buff_bar.h"

namespace lk {

LK_REGISTER_COMPONENT(BuffMgr);

void BuffMgr::Init() {
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_DATA.Add(this, &BuffMgr::Refresh);
  PropEventHolder::ON_PROP_USED.Add(this, &BuffMgr::OnPropUse);
  BuffEventHolder::ON_BUFF_START.Add(this, &BuffMgr::OnBuffStart);
  BuffEventHolder::ON_BUFF_END.Add(this, &BuffMgr::OnBuffEnd);
  BuffRecover();
}

void BuffMgr::OnDestroy() {
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_DATA.RemoveOwner(this);
  PropEventHolder::ON_PROP_USED.RemoveOwner(this);
  BuffEventHolder::ON_BUFF_START.RemoveOwner(this);
  BuffEventHolder::ON_BUFF_END.RemoveOwner(this);
}

void BuffMgr::BuffRecover() {
  if (BuffSvr::INSTANCE == nullptr) {
    return;
  }
  // The service is refreshed before the walk, so the icons are made from an up-to-date list. An
  // end reported during that refresh finds no icon, which RemoveBuffItem accepts quietly.
  BuffSvr::INSTANCE->Refresh(0);
  BuffSvr::INSTANCE->IterateBuffList([this](const BuffData& buff) { OnBuffStart(buff); });
}

void BuffMgr::Refresh(int ms) {
  if (BuffSvr::INSTANCE != nullptr) {
    BuffSvr::INSTANCE->Refresh(ms);
  }
}

void BuffMgr::OnPropUse(const PropData& propData) {
  if (BuffSvr::INSTANCE != nullptr) {
    BuffSvr::INSTANCE->CreateBuffByProp(&propData);
  }
}

// BuffRecover calls this too; a kind that already has an icon is left as it is.
void BuffMgr::OnBuffStart(const BuffData& buff) {
  if (BuffBar::INSTANCE != nullptr) {
    BuffBar::INSTANCE->AddBuffItem(buff);
  }
}

void BuffMgr::OnBuffEnd(const BuffData& buff) {
  if (BuffBar::INSTANCE != nullptr) {
    BuffBar::INSTANCE->RemoveBuffItem(buff);
  }
}

}  // namespace lk
