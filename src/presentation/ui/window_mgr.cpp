#include "presentation/ui/window_mgr.h"

#include <exception>
#include <utility>

#include "engine/core/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/ports.h"
#include "foundation/util/log.h"
#include "foundation/util/scene_object_util.h"
#include "presentation/ports.h"
#include "presentation/ui/game_toast.h"
#include "presentation/ui/tile_windows.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/enums/tile_state_enum.h"
#include "rules/records/model/tile_data.h"

namespace lk {

LK_REGISTER_COMPONENT(WindowMgr);
LK_REGISTER_WINDOW(GameToast, "Prefab/Quillora/GameToast", GuestPause::IGNORE);

WindowMgr::WindowMgr() = default;

WindowMgr::~WindowMgr() { RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.RemoveOwner(this); }

void WindowMgr::Bind(Binder& bind) {
  bind("layer1", layer1);
  bind("layer2", layer2);
}

void WindowMgr::OnDestroy() {
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.RemoveOwner(this);
  for (CareWindow& care : showingCareWindowList) {
    if (WindowBase* window = care.window.Get()) {
      window->onWindowRemove.RemoveOwner(this);
    }
  }
  windowQueue.Clear();
}

Component* WindowMgr::ShowByName(std::string_view typeName) {
  const WindowRegistry::Entry* entry = WindowRegistry::Find(typeName);
  if (entry == nullptr) {
    Log::Error("window type:{0} can't find path", typeName);
    return nullptr;
  }
  return Open(typeName, entry->path, entry->guestPause == GuestPause::PAUSE);
}

Component* WindowMgr::ShowFromTemplate(std::string_view templatePath, std::string_view typeName) {
  // A registered type keeps its registered choice about the guests; any other window holds them.
  const WindowRegistry::Entry* entry = WindowRegistry::Find(typeName);
  const bool pausesGuests = entry == nullptr || entry->guestPause == GuestPause::PAUSE;
  return Open(typeName, std::string(templatePath), pausesGuests);
}

Component* WindowMgr::Open(std::string_view typeName, const std::string& path, bool pausesGuests) {
  if (!layer1) {
    Log::Error("window type:{0} has no layer to open on", typeName);
    return nullptr;
  }
  Node* node = nullptr;
  try {
    node = &Engine::Get().Templates().Instantiate(path, *layer1);
  } catch (const std::exception& error) {
    Log::Error("window type:{0} failed to build: {1}", typeName, error.what());
    return nullptr;
  }
  Component* component = node->FindComponentByName(typeName);
  if (component == nullptr) {
    Log::Error("window type:{0} has no such component at the root of {1}", typeName, path);
    node->Destroy();
    return nullptr;
  }
  CheckIsCareWindow(typeName, *component, pausesGuests);
  return component;
}

void WindowMgr::CheckIsCareWindow(std::string_view typeName, Component& component, bool pausesGuests) {
  if (typeName == GameToast::kTypeName) {
    Log::Info("ignore window: GameToast");
    return;
  }
  auto* window = dynamic_cast<WindowBase*>(&component);
  if (window == nullptr) {
    Log::Warning("window:{0} is NOT WindowBase", typeName);
    return;
  }
  if (!pausesGuests) {
    Log::Info("ignore window:{0}", typeName);
    return;
  }
  IncreaseWindowNum(*window);
}

void WindowMgr::IncreaseWindowNum(WindowBase& windowBase) {
  showingCareWindowList.push_back({Handle<WindowBase>(&windowBase), windowBase.GetNode().Name()});
  windowBase.onWindowRemove.Add(this, &WindowMgr::DecreaseWindowNum);
  if (showingCareWindowList.size() == 1) {
    PauseAction();
  }
}

void WindowMgr::DecreaseWindowNum(WindowBase& windowBase) {
  if (showingCareWindowList.empty()) {
    return;
  }
  std::erase_if(showingCareWindowList, [&](const CareWindow& care) { return care.window.Get() == &windowBase; });
  if (!showingCareWindowList.empty()) {
    return;
  }
  if (windowQueue.IsEmpty()) {
    ResumeAction();
  } else {
    windowQueue.ShowNext();
  }
}

void WindowMgr::PauseAction() {
  if (isPausing) {
    return;
  }
  isPausing = true;
  Log::Info("WindowMgr.PauseAction");
  PresentationPorts::MoveGuestPauseSwitches(-1);
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Add(this, &WindowMgr::CheckResumeAction);
}

void WindowMgr::ResumeAction() {
  if (!isPausing) {
    return;
  }
  isPausing = false;
  Log::Info("WindowMgr.ResumeAction");
  PresentationPorts::MoveGuestPauseSwitches(1);
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Remove(this, &WindowMgr::CheckResumeAction);
}

void WindowMgr::CheckResumeAction(int /*ms*/) {
  if (!isPausing) {
    RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Remove(this, &WindowMgr::CheckResumeAction);
    return;
  }
  if ((layer1 && layer1->ChildCount() > 0) || (layer2 && layer2->ChildCount() > 0)) {
    return;
  }
  FoundationPorts::ReportException(
      std::string(CLASS_NAME) + "/checkResumeAction",
      {{"windowCount", std::to_string(showingCareWindowList.size())}, {"window", GetShowingCareWindowName()}});
  showingCareWindowList.clear();
  ResumeAction();
}

std::vector<std::string> WindowMgr::OpenWindowNames() const {
  std::vector<std::string> names;
  for (const Node* layer : {layer1.Get(), layer2.Get()}) {
    if (layer == nullptr) continue;
    for (const std::unique_ptr<Node>& child : layer->Children()) {
      if (const auto* window = child->GetComponent<WindowBase>()) names.emplace_back(window->TypeName());
    }
  }
  return names;
}

std::string WindowMgr::GetShowingCareWindowName() const {
  if (showingCareWindowList.empty()) {
    return "null";
  }
  std::string names;
  for (const CareWindow& care : showingCareWindowList) {
    names += care.name;
  }
  return names;
}

void WindowMgr::ShowToast(const std::string& msg, float showTime, float appearTime, float disTime) {
  if (msg.empty()) {
    return;
  }
  if (auto* toast = Show<GameToast>()) {
    toast->ShowToast(msg, showTime, appearTime, disTime);
  }
}

void WindowMgr::ShowLocalizedToast(const std::string& key) {
  ShowToast(LocalizationMgr::INSTANCE.GetLocalizationText(key));
}

void WindowMgr::ShowBuildDishTileForNormalNotEnough() { ShowLocalizedToast("build_dish_tile_for_normal_not_enough"); }

void WindowMgr::ShowBuildDishTileForSpecialNotEnough() { ShowLocalizedToast("build_dish_tile_for_special_not_enough"); }

void WindowMgr::ShowDiamondNotEnoughToast() { ShowLocalizedToast("common_diamond_not_enough"); }

void WindowMgr::ShowDiamondNotEnoughToastAndWindow() {
  if (auto* bank = dynamic_cast<IDiamondTab*>(ShowByName("BankWindow"))) {
    bank->DiamondTagButton();
  }
  ShowDiamondNotEnoughToast();
}

void WindowMgr::ShowCoinNotEnoughToast() { ShowLocalizedToast("common_coin_not_enough"); }

void WindowMgr::ShowCoinNotEnoughToastAndWindow() {
  ShowByName("SubsidyWindow");
  ShowCoinNotEnoughToast();
}

namespace {

const char* StateName(TileStateEnum state) {
  switch (state) {
    case TileStateEnum::LOCK_NOT_OPEN: return "LOCK_NOT_OPEN";
    case TileStateEnum::LOCK_OPEN: return "LOCK_OPEN";
    case TileStateEnum::CAN_UNLOCK: return "CAN_UNLOCK";
    case TileStateEnum::CAN_UNLOCK_CLICK_ONCE: return "CAN_UNLOCK_CLICK_ONCE";
    case TileStateEnum::UNLOCK: return "UNLOCK";
    case TileStateEnum::NORMAL_DISH_BUILDING: return "NORMAL_DISH_BUILDING";
    case TileStateEnum::NORMAL_DISH_PRODUCING: return "NORMAL_DISH_PRODUCING";
    case TileStateEnum::SPECIAL_DISH_MASTER_BUILDING: return "SPECIAL_DISH_MASTER_BUILDING";
    case TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING: return "SPECIAL_DISH_MASTER_PRODUCING";
    case TileStateEnum::SPECIAL_DISH_SLAVE_BUILDING: return "SPECIAL_DISH_SLAVE_BUILDING";
    case TileStateEnum::SPECIAL_DISH_SLAVE_PRODUCING: return "SPECIAL_DISH_SLAVE_PRODUCING";
  }
  return "UNKNOWN";
}

}  // namespace

void WindowMgr::ShowTileWindow(const std::shared_ptr<TileData>& tileData, Component* mergeTile) {
  if (!tileData) {
    Log::Error("no tile to show a window for");
    return;
  }
  const TileStateEnum state = tileData->state;
  Log::Info("state:{0} show window...", StateName(state));
  const char* typeName = nullptr;
  switch (state) {
    case TileStateEnum::NORMAL_DISH_BUILDING: typeName = "NormalDishBuildingWindow"; break;
    case TileStateEnum::NORMAL_DISH_PRODUCING: typeName = "NormalDishProducingWindow"; break;
    case TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING: typeName = "SpecialDishProducingWindow"; break;
    case TileStateEnum::SPECIAL_DISH_MASTER_BUILDING: {
      if (mergeTile == nullptr) {
        Log::Error("mergeTile can't be null!");
        return;
      }
      if (auto* window = dynamic_cast<ISpecialDishBuildingWindow*>(ShowByName("SpecialDishBuildingWindow"))) {
        window->UpdateData(*mergeTile);
      }
      return;
    }
    default: Log::Error("unexpected state:{0}", StateName(state)); return;
  }
  Component* opened = ShowByName(typeName);
  if (auto* window = dynamic_cast<IDishDetailWindow*>(opened)) {
    window->UpdateData(tileData);
  } else if (opened != nullptr) {
    Log::Error("window {0} cannot show a tile", typeName);
  }
}

void WindowMgr::AddToWindowQueue(WindowQueue::Factory func) {
  windowQueue.AddWindow(std::move(func));
  if (showingCareWindowList.empty()) {
    windowQueue.ShowNext();
  }
}

void WindowMgr::ResetCamera() { SceneObjectUtil::ResetCamera(GetNode(), SortingLayerEnum::WINDOW); }

void WindowMgr::CloseAllWindow() {
  std::size_t attached = 0;
  for (Node* layer : {layer1.Get(), layer2.Get()}) {
    if (layer == nullptr) {
      continue;
    }
    for (const auto& child : layer->Children()) {
      child->Destroy();
    }
    attached += layer->ChildCount();
  }
  Log::Info("WindowMgr.childCount:{0}", attached);
  for (CareWindow& care : showingCareWindowList) {
    if (WindowBase* window = care.window.Get()) {
      window->onWindowRemove.RemoveOwner(this);
    }
  }
  showingCareWindowList.clear();
  windowQueue.Clear();
  isPausing = false;
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Remove(this, &WindowMgr::CheckResumeAction);
}

}  // namespace lk
