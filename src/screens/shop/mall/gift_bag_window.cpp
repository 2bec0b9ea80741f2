/*
 * Plays the opening of a gift box and lets the granted items jump out of it. Init stores the items
 * and starts a scheduled routine, Steps, which makes the cells, plays the box clips and releases
 * the cells one by one through ShowCell. A tap meanwhile cancels the routine and releases the rest
 * together. showState decides what a tap does, and the landing of the last cell moves it to
 * FINISHED, after which a tap closes the window.
 */
#include "screens/shop/mall/gift_bag_window.h"

#include "engine/anim/armature.h"
#include "engine/anim/ease.h"
#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_group.h"
#include "presentation/media/object_mgr.h"
#include "presentation/media/skeleton_anim_util.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "screens/shop/mall/icon_fit.h"
#include "screens/shop/mall/mall_texts.h"

namespace lk {

LK_REGISTER_COMPONENT(GiftBagItem);
LK_REGISTER_COMPONENT(GiftBagWindow);
LK_REGISTER_POOLED(GiftBagItem, "Prefab/Window/Mall/GiftBagItem");
LK_REGISTER_WINDOW(GiftBagWindow, "Prefab/Window/Mall/GiftBagWindow");

namespace {

constexpr glm::vec2 kCellIconBox{96.0f, 96.0f};
constexpr float kJumpHeight = 100.0f;
constexpr float kLightFadeSeconds = 0.18f;
constexpr float kTitleDelaySeconds = 0.28f;
constexpr float kTitleGrowSeconds = 0.23f;
constexpr float kTitleGrowScale = 1.6f;
constexpr float kTitleSettleSeconds = 0.1f;
constexpr float kFirstShare = 0.3f;
constexpr float kSecondShare = 0.7f;
constexpr const char* kClipIn = "in";
constexpr const char* kClipOpen = "open";
constexpr const char* kClipOpenOnce = "open1";
constexpr const char* kClipOpened = "opend";

}  // namespace

// -- Cell --

void GiftBagItem::Bind(Binder& bind) {
  bind("iconImage", iconImage);
  bind("nameText", nameText);
}

void GiftBagItem::Init(const ItemConfig* item) {
  if (item == nullptr) {
    Remove();
    return;
  }
  config = *item;
  // At zero scale the cell stays unseen but keeps its place in the layout until ShowAni grows it.
  GetNode().SetLocalScale(0.0f);
  FitIcon(*iconImage, TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetItemSprite(item) : std::string(),
          kCellIconBox);
  nameText->SetText(MallTexts::ItemName(*item));
  // Returning to PREPARE is what allows a reused cell to jump again.
  showState = RewardShowEnum::PREPARE;
}

// Calls in any state but PREPARE do nothing, which lets ShowAll go over cells that have already
// jumped.
void GiftBagItem::ShowAni(glm::vec2 start, const std::function<void()>& action, float seconds) {
  if (showState != RewardShowEnum::PREPARE) {
    return;
  }
  showState = RewardShowEnum::SHOWING;
  Node& node = GetNode();
  // The place given by the layout must be read before the cell is moved to the start, or the jump
  // would have no way back.
  const glm::vec2 home(node.LocalPosition());
  Tweens::Scale(node, 1.0f, seconds);
  if (Node* parent = node.Parent()) {
    node.SetLocalPosition(parent->WorldToLocal(start));
  }
  Handle<GiftBagItem> self(this);
  // The cell may be gone when the jump ends, hence the handle; the action runs even then, so the
  // window still learns of the landing.
  Tweens::Jump(node, home, kJumpHeight, 1, seconds).OnComplete([self, action] {
    if (GiftBagItem* cell = self.Get()) {
      cell->showState = RewardShowEnum::SHOW_END;
    }
    if (action) {
      action();
    }
  });
}

void GiftBagItem::Remove() {
  showState = RewardShowEnum::FINISHED;
  if (ObjectMgr::INSTANCE != nullptr) {
    ObjectMgr::INSTANCE->Free(*this);
  } else {
    GetNode().Destroy();
  }
}

// -- Window --

void GiftBagWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("itemLayout", itemLayout);
  bind("boxTran", boxTran);
  bind("titleText", titleText);
  bind("bgLight", bgLight);
  bind("titleStar", titleStar);
  bind("tapArea", tapArea);
}

void GiftBagWindow::AddEvent() { tapArea->onClick.Add(this, &GiftBagWindow::GetClick); }

void GiftBagWindow::RemoveEvent() {
  if (tapArea) {
    tapArea->onClick.RemoveOwner(this);
  }
}

void GiftBagWindow::Init(const ItemConfig* item) {
  if (item == nullptr) {
    Remove();
    return;
  }
  Init(std::vector<ItemConfig>{*item});
}

void GiftBagWindow::Init(const std::vector<ItemConfig>& list) {
  if (list.empty()) {
    Remove();
    return;
  }
  // The list is copied because the routine reads it after this call has returned.
  showConfigList = list;
  showState = RewardShowEnum::PREPARE;
  ShowAni();
}

void GiftBagWindow::ShowAni() {
  if (showState != RewardShowEnum::PREPARE) {
    return;
  }
  showState = RewardShowEnum::SHOWING;
  // The task id is kept so that ShowAll can cancel the routine halfway.
  aniCor = Engine::Get().GetScheduler().Start(*this, Steps());
}

Routine GiftBagWindow::Steps() {
  showItemList.clear();
  for (const ItemConfig& item : showConfigList) {
    auto* cell = ObjectMgr::INSTANCE != nullptr ? ObjectMgr::INSTANCE->Get<GiftBagItem>(itemLayout.Get()) : nullptr;
    // An item that gets no cell is skipped, so showItemList may be shorter than showConfigList and
    // indexes of the two need not match.
    if (cell == nullptr) {
      continue;
    }
    cell->Init(&item);
    showItemList.emplace_back(cell);
  }
  // The cells need their places before the first of them jumps to it.
  if (auto* layout = itemLayout->GetComponent<LayoutGroup>()) {
    layout->Rebuild();
  }
  // With no cell there is no landing to end the show, so the state is set here and the next tap
  // closes the window.
  if (showItemList.empty()) {
    showState = RewardShowEnum::FINISHED;
    co_return;
  }

  bgLight->GetNode().SetAlpha(0.0f);
  Tweens::Fade(bgLight->GetNode(), 1.0f, kLightFadeSeconds).SetEase(Ease::IN_OUT_QUAD);
  Node& title = *titleText;
  title.SetLocalScale(0.0f);
  Handle<Node> titleHandle(&title);
  // The title waits 0.28 s, grows to 1.6 times its size in 0.23 s and settles to normal in 0.1 s,
  // about 0.61 s in all, while the routine carries on with the box.
  Tweens::Scale(title, kTitleGrowScale, kTitleGrowSeconds)
      .SetDelay(kTitleDelaySeconds)
      .SetEase(Ease::IN_OUT_QUAD)
      .OnComplete([titleHandle] {
        if (Node* node = titleHandle.Get()) {
          Tweens::Scale(*node, 1.0f, kTitleSettleSeconds).SetEase(Ease::IN_CUBIC);
        }
      });

  Armature* box = boxTran.Get();
  SkeletonAnimUtil::PlayBoneAni(box, kClipIn, 1, false, true);
  co_await Wait(SkeletonAnimUtil::GetAniLength(box, kClipIn));
  titleStar->SetActive(true);
  // The box is fetched from its handle again after each wait, as a pointer kept across the pause
  // could have gone stale.
  SkeletonAnimUtil::PlayBoneAni(boxTran.Get(), kClipOpen, 1, true, true);
  co_await Wait(SkeletonAnimUtil::GetAniLength(boxTran.Get(), kClipOpen));

  const float openOnce = SkeletonAnimUtil::GetAniLength(boxTran.Get(), kClipOpenOnce);
  // The two shares add up to the whole clip, so one opening ends before the next begins. With a
  // clip of 1 s, three cells leave at 0.3, 1.3 and 2.3 s after the loop starts.
  const float intervalOne = openOnce * kFirstShare;
  const float intervalTwo = openOnce * kSecondShare;
  for (std::size_t index = 0; index < showItemList.size(); ++index) {
    SkeletonAnimUtil::PlayBoneAni(boxTran.Get(), kClipOpenOnce, 1, true, true);
    co_await Wait(intervalOne);
    ShowCell(index);
    co_await Wait(intervalTwo);
  }
  SkeletonAnimUtil::PlayBoneAni(boxTran.Get(), kClipOpened, -1, true, true);
}

void GiftBagWindow::ShowCell(std::size_t index) {
  GiftBagItem* cell = index < showItemList.size() ? showItemList[index].Get() : nullptr;
  if (cell == nullptr) {
    return;
  }
  cell->GetNode().SetActive(true);
  // Only the last cell reports its landing: with three cells that is index 2, and the others pass
  // an empty function.
  const bool last = index + 1 == showItemList.size();
  Handle<GiftBagWindow> self(this);
  std::function<void()> landed;
  if (last) {
    landed = [self] {
      if (GiftBagWindow* window = self.Get()) {
        window->ShowEnd();
      }
    };
  }
  const glm::vec2 from = boxTran ? glm::vec2(boxTran->GetNode().WorldPosition()) : glm::vec2(0.0f);
  cell->ShowAni(from, landed, CELL_SECONDS);
}

// The close button leads here as well, so it follows the same steps as a tap. SHOW_END and CLOSING
// fall to the default, so taps are ignored while the last cells are in the air or the window is
// closing.
void GiftBagWindow::GetClick() {
  switch (showState) {
    case RewardShowEnum::PREPARE: ShowAni(); return;
    case RewardShowEnum::SHOWING: ShowAll(); return;
    case RewardShowEnum::FINISHED: Close(); return;
    default: return;
  }
}

void GiftBagWindow::ShowAll() {
  // The routine has to stop first, or it would go on to replay the opening clip over the final
  // one.
  if (aniCor != 0) {
    Engine::Get().GetScheduler().Cancel(aniCor);
    aniCor = 0;
  }
  SkeletonAnimUtil::PlayBoneAni(boxTran.Get(), kClipOpened, -1, true, true);
  titleStar->SetActive(true);
  showState = RewardShowEnum::SHOW_END;
  // Cells already released ignore the second call. If the last one is among them, the callback
  // from its first release still ends the show.
  for (std::size_t index = 0; index < showItemList.size(); ++index) {
    ShowCell(index);
  }
}

void GiftBagWindow::ShowEnd() { showState = RewardShowEnum::FINISHED; }

void GiftBagWindow::Close() {
  // Set before the base class closes the window, so that a further tap does not start another
  // close.
  showState = RewardShowEnum::CLOSING;
  WindowBase::Close();
}

}  // namespace lk
