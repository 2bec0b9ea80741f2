/*
 * Runs the shared pieces of the tutorial overlay for the script in progress. StartTutorialWith
 * either builds a script on the overlay's node and starts it, or queues the function that would
 * build it; the script then calls the focus, finger, tips and layer methods. Taps on the masks or
 * on the tap-anywhere layer go back to it as events. HardTutorialComplete resets the shared state
 * and lets the next queued script start from a delayed call. The soft hints have a finger and tips
 * of their own, and their container is hidden during a hard tutorial.
 */
#include "screens/tutorial/game_tutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/armature.h"
#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/core/scheduler.h"
#include "engine/scene/binder.h"
#include "engine/scene/canvas.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"
#include "foundation/util/sorting_layer_enum.h"
#include "screens/board/bottom_mgr.h"
#include "screens/board/merge_tile.h"
#include "screens/tutorial/game_tutorial_parts.h"
#include "screens/tutorial/tutorial_base.h"

namespace lk {

LK_REGISTER_COMPONENT(GameTutorial);

namespace {

constexpr const char* FINGER_CLIP = "TutorialFinger";
constexpr const char* ARROW_CLIP = "TutorialArrow";

}  // namespace

void GameTutorial::Bind(Binder& bind) {
  bind("hardTutorial", hardTutorial);
  bind("leftMaskRt", leftMaskRt);
  bind("upMaskRt", upMaskRt);
  bind("rightMaskRt", rightMaskRt);
  bind("downMaskRt", downMaskRt);
  bind("focusAreaCenterRt", focusAreaCenterRt);
  bind("focusAreaCircularImgRt", focusAreaCircularImgRt);
  bind("focusAreaRoundBoxImgRt", focusAreaRoundBoxImgRt);
  bind("focusAreaRoundBox1ImgRt", focusAreaRoundBox1ImgRt);
  bind("blockInputLayer", blockInputLayer);
  bind("clickEveryWhereLayer", clickEveryWhereLayer);
  bind("gameTutorialTips1", gameTutorialTips1);
  bind("dragRightArrowAnimator", dragRightArrowAnimator);
  bind("hardTutorialFingerAnimator", hardTutorialFingerAnimator);
  bind("gameTutorialDragProcessLayer", gameTutorialDragProcessLayer);
  bind("softTutorialFingerAnimator", softTutorialFingerAnimator);
  bind("arrowAndTips1", arrowAndTips1);
  bind("arrowAndTips2", arrowAndTips2);
  bind("arrowImg", arrowImg);
  bind("softTutorialContainer", softTutorialContainer);
  bind("softBottomTipsTransform", softBottomTipsTransform);
  bind("softHarvestTipsTransform", softHarvestTipsTransform);
  bind("softUnlockTipsTipsTransform", softUnlockTipsTipsTransform);
}

void GameTutorial::Awake() {
  instance = this;
  // All four masks must be bound, since they are used without a test; the GameTutorialMask
  // component on them may be absent.
  for (Node* mask : {leftMaskRt.Get(), upMaskRt.Get(), rightMaskRt.Get(), downMaskRt.Get()}) {
    if (auto* component = mask->GetComponent<GameTutorialMask>()) {
      component->gameTutorial = this;
    }
  }
  SetCanvasLayerToUI();
}

void GameTutorial::OnDestroy() {
  // The listener sits on the scroll list, a separate object, so it has to be taken off before its
  // owner is gone.
  HideSoftBottomTipsOnScroll();
  if (instance == this) {
    instance = nullptr;
  }
}

// -- Start and completion --

TutorialBase* GameTutorial::StartTutorialWith(std::function<TutorialBase&(Node&)> make) {
  if (isInHardTutorial) {
    // One tutorial at a time: this one follows when the running one completes.
    queued.push_back(std::move(make));
    Log::Info("tutorial queued behind the running one ({0} waiting)", queued.size());
    return nullptr;
  }
  // Set before the script is built, so a tutorial asked for from inside make or StartTutorial is
  // queued and not started within this one.
  isInHardTutorial = true;
  softTutorialContainer->SetActive(false);
  TutorialBase& script = make(GetNode());
  // Stored before StartTutorial, so code run by the first step already finds the script in
  // curTutorial.
  curTutorial = &script;
  script.StartTutorial(*this);
  Engine::Get().GetScheduler().Delay(*this, 0.0, [this] { SetTips1FontSizeByLanguage(); });
  return &script;
}

void GameTutorial::SetTips1FontSizeByLanguage() {
  const LanguageEnum language = LocalizationMgr::INSTANCE.CurLanguageEnum();
  // Japanese and Korean may shrink to 25, the other languages only to 30.
  const bool small = language == LanguageEnum::JAPANESE || language == LanguageEnum::KOREAN;
  gameTutorialTips1->SetMinFontSize(small ? MIN_FONT_SIZE_JP_KO : MIN_FONT_SIZE);
}

void GameTutorial::HardTutorialComplete() {
  isInHardTutorial = false;
  HideTips1();
  HideFinger();
  hardTutorial->SetActive(false);
  // Both click events are emptied here, so a tap during the next script cannot reach a listener of
  // the finished one.
  onMaskClickEvent.Clear();
  SetCanvasLayerToUI();
  HideEveryWhereClickLayer();
  onEveryWhereClickEvent.Clear();
  HideDrawInputLayer();
  softTutorialContainer->SetActive(true);
  isNeedToLimitDragMergeTile = false;
  canDragTileList.clear();
  HideAllArrowAndTips();
  if (!queued.empty()) {
    // Delayed so that the finishing script's call into this method can return before the next
    // script is built.
    Engine::Get().GetScheduler().Delay(*this, 0.0, [this] {
      // Checked again because another caller may have started a tutorial in the meantime; the
      // queue then waits for that one to complete.
      if (queued.empty() || isInHardTutorial) {
        return;
      }
      auto make = std::move(queued.front());
      // Taken off before the start, and one entry per completion: with three waiting, the other
      // two stay in order for later completions.
      queued.pop_front();
      StartTutorialWith(std::move(make));
    });
  }
}

void GameTutorial::StartHardTutorial() { hardTutorial->SetActive(true); }

// -- Focus --

glm::vec2 GameTutorial::WorldPosToAnchoredPos(glm::vec2 worldPos) const {
  // The room slides under a fixed camera, so a world point is a canvas point measured from the overlay's centre.
  return worldPos - glm::vec2(GetNode().WorldPosition());
}

void GameTutorial::FocusByWorldPos(glm::vec2 worldPos, glm::vec2 size, FocusShape shape) {
  // With the overlay at (100, 100), the world point (300, 500) is focused at (200, 400).
  FocusByAnchoredPosition(WorldPosToAnchoredPos(worldPos), size, shape);
}

void GameTutorial::PlaceMask(Node& mask, glm::vec2 center, glm::vec2 extent) {
  // A mask whose extent is not positive (the hole reaches or passes that edge) covers nothing.
  mask.SetActive(extent.x > 0.0f && extent.y > 0.0f);
  mask.SetLocalPosition(center);
  // The size is clamped at zero here, while lastMasks keeps the unclamped value.
  mask.SetSize(glm::max(extent, glm::vec2(0.0f)));
}

// Leaves a hole around pos by laying four masks against the edges of a canvas centred on the
// origin. The upper and lower masks span the full width and the side masks are only as tall as the
// hole, so they meet without overlapping. On a canvas of 1000 by 2000, a hole of 200 by 100 at
// (100, 300) has its top at 350, bottom at 250, left at 0 and right at 200. The masks are then 650
// and 1250 high above and below, and 500 and 300 wide to the left and right.
void GameTutorial::FocusByAnchoredPosition(glm::vec2 pos, glm::vec2 size, FocusShape shape) {
  const float w = kCanvasSize.x;
  const float h = kCanvasSize.y;
  const float top = pos.y + size.y / 2.0f;
  const float bottom = pos.y - size.y / 2.0f;
  const float left = pos.x - size.x / 2.0f;
  const float right = pos.x + size.x / 2.0f;
  lastMasks.up = {w, h / 2.0f - top};
  lastMasks.down = {w, bottom + h / 2.0f};
  lastMasks.left = {left + w / 2.0f, size.y};
  lastMasks.right = {w / 2.0f - right, size.y};
  // Each centre lies midway between the canvas edge and the hole's edge. In the example above the
  // upper mask sits at y = (1000 + 350) / 2 = 675 and covers 350 to 1000.
  PlaceMask(*upMaskRt, {0.0f, (h / 2.0f + top) / 2.0f}, lastMasks.up);
  PlaceMask(*downMaskRt, {0.0f, (-h / 2.0f + bottom) / 2.0f}, lastMasks.down);
  PlaceMask(*leftMaskRt, {(-w / 2.0f + left) / 2.0f, pos.y}, lastMasks.left);
  PlaceMask(*rightMaskRt, {(w / 2.0f + right) / 2.0f, pos.y}, lastMasks.right);
  focusAreaCenterRt->SetActive(true);
  focusAreaCenterRt->SetLocalPosition(pos);
  focusAreaCenterRt->SetSize(size);
  // All three frames are set on each focus, so the frame of an earlier shape goes away.
  focusAreaCircularImgRt->SetActive(shape == FocusShape::CIRCLE);
  focusAreaRoundBoxImgRt->SetActive(shape == FocusShape::ROUND_BOX);
  focusAreaRoundBox1ImgRt->SetActive(shape == FocusShape::ROUND_BOX1);
}

// Leaves lastMasks alone, so LastMasks still reports the previous focus.
void GameTutorial::HideFocus() {
  for (Node* node : {leftMaskRt.Get(), upMaskRt.Get(), rightMaskRt.Get(), downMaskRt.Get(), focusAreaCenterRt.Get()}) {
    node->SetActive(false);
  }
}

// -- Tips, finger and arrows --

void GameTutorial::ShowTips1(glm::vec3 worldPos, const std::string& text, bool isShowClickToNext) {
  gameTutorialTips1->Show(worldPos, text, isShowClickToNext);
}

void GameTutorial::HideTips1() { gameTutorialTips1->Hide(); }

void GameTutorial::MoveFingerTo(Node& finger, glm::vec3 pos) { finger.SetWorldPosition(glm::vec2(pos)); }

void GameTutorial::ShowClickFinger(glm::vec3 position) {
  Node& finger = hardTutorialFingerAnimator->GetNode();
  finger.SetActive(true);
  hardTutorialFingerAnimator->Play(FINGER_CLIP, 0);
  // ShowDragFinger and HideFinger leave the animator stopped, so the tap clip has to be resumed
  // here.
  hardTutorialFingerAnimator->Resume();
  MoveFingerTo(finger, position);
}

void GameTutorial::ShowDragFinger(glm::vec3 fromPos, glm::vec3 toPos, float duration) {
  Node& finger = hardTutorialFingerAnimator->GetNode();
  // No tap while it travels: the hand rests in the first pose of its clip.
  hardTutorialFingerAnimator->Play(FINGER_CLIP, 0);
  hardTutorialFingerAnimator->Stop();
  finger.SetActive(true);
  // MoveWorld is given only the end point, so the finger must stand at fromPos before the tween is
  // made.
  MoveFingerTo(finger, fromPos);
  Tweens::MoveWorld(finger, glm::vec2(toPos), duration).SetEase(Ease::LINEAR).SetLoops(-1);
}

void GameTutorial::MoveFinger(glm::vec3 pos) { MoveFingerTo(hardTutorialFingerAnimator->GetNode(), pos); }

void GameTutorial::HideFinger() {
  Node& finger = hardTutorialFingerAnimator->GetNode();
  hardTutorialFingerAnimator->Stop();
  finger.SetActive(false);
  // The tween moves the node, not the clip, so Stop does not end it. Without this the hidden
  // finger would keep travelling, and a later click finger would be drawn away from its place.
  Tweens::Kill(finger);
}

void GameTutorial::ShowDragRightArrowAnim(glm::vec3 worldPos) {
  Node& arrow = dragRightArrowAnimator->GetNode();
  arrow.SetWorldPosition(glm::vec2(worldPos));
  arrow.SetActive(true);
  dragRightArrowAnimator->Play(ARROW_CLIP, 0);
  dragRightArrowAnimator->Resume();
}

void GameTutorial::HideDragRightArrowAnim() {
  dragRightArrowAnimator->Stop();
  dragRightArrowAnimator->GetNode().SetActive(false);
}

void GameTutorial::ShowArrowAndTips1(glm::vec2 pos, const std::string& text) {
  arrowAndTips1->Show(glm::vec3(pos, 0.0f), text);
}

void GameTutorial::ShowArrowAndTips2(glm::vec2 pos, const std::string& text) {
  arrowAndTips2->Show(glm::vec3(pos, 0.0f), text);
}

void GameTutorial::HideAllArrowAndTips() {
  arrowAndTips1->GetNode().SetActive(false);
  arrowAndTips2->GetNode().SetActive(false);
}

void GameTutorial::ShowArrowImg(glm::vec3 pos, float rotation) {
  arrowImg->SetActive(true);
  arrowImg->SetWorldPosition(glm::vec2(pos));
  arrowImg->SetLocalRotation(rotation);
}

void GameTutorial::HideArrowImg() { arrowImg->SetActive(false); }

// -- Layers --

void GameTutorial::SetCanvasLayerToWindow() {
  GetNode().SetSortingLayer(SortingLayerEnumUtil::GetName(SortingLayerEnum::WINDOW));
  GetNode().SetSortingOrder(WINDOW_ORDER);
}

// Called from Awake and on completion, so the overlay returns here between scripts.
// StartTutorialWith leaves the layer alone; a script that points into a window raises it with
// SetCanvasLayerToWindow.
void GameTutorial::SetCanvasLayerToUI() {
  GetNode().SetSortingLayer(SortingLayerEnumUtil::GetName(SortingLayerEnum::UI));
  GetNode().SetSortingOrder(UI_ORDER);
}

// These are plain switches and not counted: one ResumeAllInput ends the block however often
// BlockAllInput was called.
void GameTutorial::BlockAllInput() { blockInputLayer->SetActive(true); }
void GameTutorial::ResumeAllInput() { blockInputLayer->SetActive(false); }
void GameTutorial::ShowEveryWhereClickLayer() { clickEveryWhereLayer->SetActive(true); }
void GameTutorial::HideEveryWhereClickLayer() { clickEveryWhereLayer->SetActive(false); }

void GameTutorial::ShowDrawInputLayer(std::vector<Handle<Node>> canDragTransformList) {
  gameTutorialDragProcessLayer->GetNode().SetActive(true);
  gameTutorialDragProcessLayer->SetCanDragTransformList(std::move(canDragTransformList));
}

void GameTutorial::HideDrawInputLayer() {
  gameTutorialDragProcessLayer->GetNode().SetActive(false);
  // The list goes with the layer, so objects allowed by one script are not carried over to the
  // next.
  gameTutorialDragProcessLayer->RemoveCanDragTransformList();
}

// Replaces the previous list. An empty one limits nothing, because CanDropOn then lets every tile
// pass.
void GameTutorial::SetDropLimit(std::vector<Handle<MergeTile>> tiles) {
  canDragTileList = std::move(tiles);
  isNeedToLimitDragMergeTile = true;
}

// Without a hard tutorial, a limit or a listed tile, the answer is yes. Otherwise the tile itself
// must be in the list, compared by address: with two tiles listed, a third is refused. A handle
// that has become null matches nothing.
bool GameTutorial::CanDropOn(const MergeTile& tile) const {
  if (!isInHardTutorial || !isNeedToLimitDragMergeTile || canDragTileList.empty()) {
    return true;
  }
  return std::any_of(canDragTileList.begin(), canDragTileList.end(),
                     [&](const Handle<MergeTile>& listed) { return listed.Get() == &tile; });
}

// The click methods only pass the tap on; what it does is up to the listeners the running script
// has added.
void GameTutorial::OnBlackMaskClick() { onMaskClickEvent.Raise(); }
void GameTutorial::OnEveryWhereLayerClick() { onEveryWhereClickEvent.Raise(); }

// -- Soft hints --

void GameTutorial::PlaySoftTutorialFingerDragAnimBySpeed(glm::vec3 fromPos, glm::vec3 toPos, float speed) {
  // Only x and y count, as the finger moves in the plane. From (0, 0) to (300, 400) the distance
  // is 500, so a speed of 250 gives a duration of 2. A speed of zero or below gives 0 and avoids
  // the division.
  const float distance = std::hypot(toPos.x - fromPos.x, toPos.y - fromPos.y);
  PlaySoftTutorialFingerDragAnimByDuration(fromPos, toPos, speed > 0.0f ? distance / speed : 0.0f);
}

// Unlike ShowDragFinger, this leaves the clip untouched, so only the position is animated from
// here.
void GameTutorial::PlaySoftTutorialFingerDragAnimByDuration(glm::vec3 fromPos, glm::vec3 toPos, float duration) {
  Node& finger = softTutorialFingerAnimator->GetNode();
  finger.SetActive(true);
  MoveFingerTo(finger, fromPos);
  Tweens::MoveWorld(finger, glm::vec2(toPos), duration).SetEase(Ease::LINEAR).SetLoops(-1);
}

void GameTutorial::PlaySoftTutorialFingerClickAnim(glm::vec3 pos) {
  Node& finger = softTutorialFingerAnimator->GetNode();
  finger.SetActive(true);
  softTutorialFingerAnimator->Play(FINGER_CLIP, 0);
  softTutorialFingerAnimator->Resume();
  MoveFingerTo(finger, pos);
}

// Ends a drag hint and a click hint alike, as it stops both the tween and the clip. Hiding the
// node also turns SoftFingerPlaying false.
void GameTutorial::StopSoftTutorialFinger() {
  Node& finger = softTutorialFingerAnimator->GetNode();
  Tweens::Kill(finger);
  softTutorialFingerAnimator->Stop();
  finger.SetActive(false);
}

// This and the next two read the nodes themselves, so there is no separate flag to keep in step.
bool GameTutorial::SoftFingerPlaying() const { return softTutorialFingerAnimator->GetNode().ActiveSelf(); }
bool GameTutorial::SoftHarvestTipsShown() const { return softHarvestTipsTransform->ActiveSelf(); }
bool GameTutorial::SoftUnlockTileTipsShown() const { return softUnlockTipsTipsTransform->ActiveSelf(); }

void GameTutorial::ShowSoftHarvestTips(glm::vec3 pos) {
  softHarvestTipsTransform->SetActive(true);
  // Raised by 50 to stand above its target: for (200, 300) the hint appears at (200, 350).
  softHarvestTipsTransform->SetWorldPosition(glm::vec2(pos.x, pos.y + SOFT_TIPS_RAISE));
}

void GameTutorial::HideSoftHarvestTips() { softHarvestTipsTransform->SetActive(false); }

void GameTutorial::ShowSoftUnlockTileTips(glm::vec3 pos) {
  softUnlockTipsTipsTransform->SetActive(true);
  softUnlockTipsTipsTransform->SetWorldPosition(glm::vec2(pos.x, pos.y + SOFT_TIPS_RAISE));
}

void GameTutorial::HideSoftUnlockTileTips() { softUnlockTipsTipsTransform->SetActive(false); }

// Removes only the scroll listener; the hint itself is hidden by SoftBottomTipsState.
void GameTutorial::HideSoftBottomTipsOnScroll() {
  if (BottomNormalDishScrollList::INSTANCE != nullptr) {
    BottomNormalDishScrollList::INSTANCE->onScrollEvent.RemoveOwner(this);
  }
}

void GameTutorial::SoftBottomTipsState(bool state, glm::vec2 pos) {
  // A repeated state changes nothing, so a hint already shown has to be hidden before it can be
  // shown at another pos.
  if (state == softBottomShown) {
    return;
  }
  softBottomShown = state;
  // Done in both directions: hiding needs no listener any more, and showing then starts with just
  // one.
  HideSoftBottomTipsOnScroll();
  if (state && BottomNormalDishScrollList::INSTANCE != nullptr) {
    // The first scroll hides the hint, and that call removes this listener again.
    BottomNormalDishScrollList::INSTANCE->onScrollEvent.Add(this, [this] { SoftBottomTipsState(false, {}); });
  }
  softBottomTipsTransform->SetActive(state);
  // The offset puts the hint up and to the left: for (500, 200) it appears at (460, 300). On
  // hiding, the position passed has no visible effect, and the next showing sets it anew.
  softBottomTipsTransform->SetWorldPosition(pos + SOFT_BOTTOM_TIPS_OFFSET);
}

}  // namespace lk
