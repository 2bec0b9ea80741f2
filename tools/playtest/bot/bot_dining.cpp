// The dining room: take the guests' payments and open the side rooms.

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/bot_policy.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/store_scene_svr.h"
#include "screens/dining/orders/guest_settle_ui.h"
#include "screens/dining/room/home_camera_mgr.h"
#include "screens/dining/room/sub_scene_mask.h"

namespace lk {
namespace {

constexpr double kAfterTap = 0.3;
// The rooms' strip, in world pixels: the dining room fills the top half of the canvas.
constexpr float kRoomLow = 0.0f;
constexpr std::array<float, 3> kRoomDragRows{330.0f, 230.0f, 430.0f};
constexpr float kRoomDragX = 300.0f;
constexpr double kRoomRetry = 120.0;
// How often the bot looks into a side room whose guests wait to pay.
constexpr double kSideRoomEvery = 8.0;

// Where the pay bubbles stand that wait for a tap: a tap runs frames, and a paid bubble goes away.
std::vector<glm::vec2> PayBubbles(Bot& bot) {
  std::vector<glm::vec2> bubbles;
  for (Node* node : bot.eyes.All("GuestSettleUI")) {
    auto* bubble = node->GetComponent<GuestSettleUI>();
    if (bubble == nullptr || bubble->SettleDoing() || !bubble->clickable) continue;
    Node* picture = bot.eyes.Inside(*node, "bubble");
    bubbles.push_back(BotEyes::Centre(picture != nullptr ? *picture : *node));
  }
  return bubbles;
}

bool TapBubblesInSight(Bot& bot) {
  bool tapped = false;
  for (glm::vec2 at : PayBubbles(bot)) {
    if (!BotEyes::OnCanvas(at, 40.0f) || at.y < kRoomLow) continue;
    bot.hands.Tap(at);
    tapped = true;
  }
  if (tapped) bot.hands.Wait(kAfterTap);
  return tapped;
}

bool SlideRooms(Bot& bot, int way);
void ToMainRoom(Bot& bot);

// Taps every pay bubble in sight; now and then it slides to a side room whose guests wait to pay, and back.
class PayActivity : public BotActivity {
 public:
  const char* Name() const override { return "pay"; }
  bool Act(Bot& bot) override {
    if (TapBubblesInSight(bot)) return true;
    int way = 0;
    for (glm::vec2 at : PayBubbles(bot)) {
      if (at.y >= kRoomLow && !BotEyes::OnCanvas(at, 40.0f)) way = at.x < 0.0f ? -1 : 1;
    }
    if (way == 0 || !bot.Due("pay_side_room", kSideRoomEvery)) return false;
    if (SlideRooms(bot, way)) TapBubblesInSight(bot);
    ToMainRoom(bot);
    return true;
  }
};

// Slides the rooms one room at a time, towards the left room (-1) or the right one (+1); false when the view is
// locked or at its end. A press on a guest, a box or a button does not slide the view, so the drag is tried on a
// few rows of the floor.
bool SlideRooms(Bot& bot, int way) {
  auto* camera = HomeCameraMgr::INSTANCE;
  if (camera == nullptr) return false;
  const int before = camera->CurSceneStay();
  if (before + way < 0 || before + way > 2) return false;
  for (float row : kRoomDragRows) {
    // Dragging the rooms to the right brings the left room into view.
    const glm::vec2 from{static_cast<float>(way) * kRoomDragX * 0.5f, row};
    bot.hands.Drag(from, from - glm::vec2(static_cast<float>(way) * kRoomDragX * 1.4f, 0.0f), 0.4);
    bot.hands.Wait(1.0);
    if (camera->CurSceneStay() != before) return true;
    if (!bot.eyes.Windows().empty()) return false;  // the press opened something: the window activity answers it
  }
  return false;
}

// Back to the main room, where the bubbles are tapped.
void ToMainRoom(Bot& bot) {
  for (int tries = 0; tries < 3 && HomeCameraMgr::INSTANCE != nullptr && HomeCameraMgr::INSTANCE->CurSceneStay() != 1;
       ++tries) {
    SlideRooms(bot, HomeCameraMgr::INSTANCE->CurSceneStay() < 1 ? 1 : -1);
  }
}

// Opens a side room once its price is in hand: slides the room into view, taps its price, slides back.
class UnlockRoomActivity : public BotActivity {
 public:
  const char* Name() const override { return "unlock_room"; }
  bool Act(Bot& bot) override {
    if (StoreSceneSvr::INSTANCE == nullptr || UserSvr::INSTANCE == nullptr || HomeCameraMgr::INSTANCE == nullptr) {
      return false;
    }
    // Below level 3 the view does not slide until the rooms' guide opens it.
    if (HomeCameraMgr::INSTANCE->LockType() == SubSceneChangeLockEnum::LOCK_ALL) return false;
    for (Node* node : bot.eyes.All("SubSceneMask")) {
      auto* mask = node->GetComponent<SubSceneMask>();
      Node* button = mask != nullptr ? mask->UnlockButton() : nullptr;
      if (button == nullptr || !button->ActiveInHierarchy()) continue;
      const int room = mask->MaskIndex();
      const int cost = StoreSceneSvr::INSTANCE->GetUnlockCost(room);
      if (cost < 0 || cost > UserSvr::INSTANCE->GetCoin() || StoreSceneSvr::INSTANCE->GetSubSceneUnLockState(room)) {
        continue;
      }
      if (!bot.Due("unlock_room" + std::to_string(room), kRoomRetry)) continue;
      for (int tries = 0; tries < 3 && !BotEyes::OnCanvas(BotEyes::Centre(*button), 40.0f); ++tries) {
        if (!SlideRooms(bot, BotEyes::Centre(*button).x < 0.0f ? -1 : 1)) break;
      }
      if (BotEyes::OnCanvas(BotEyes::Centre(*button), 40.0f)) {
        bot.hands.Tap(*button);
        bot.hands.Wait(1.0);
      } else {
        bot.Note("room " + std::to_string(room) + " does not slide into view");
      }
      ToMainRoom(bot);
      return true;
    }
    // A guide or a store change may have left the view on a side room.
    if (HomeCameraMgr::INSTANCE != nullptr && HomeCameraMgr::INSTANCE->CurSceneStay() != 1 &&
        bot.Due("main_room", kRoomRetry)) {
      ToMainRoom(bot);
      return true;
    }
    return false;
  }
};

}  // namespace

std::unique_ptr<BotActivity> MakePayActivity() { return std::make_unique<PayActivity>(); }
std::unique_ptr<BotActivity> MakeUnlockRoomActivity() { return std::make_unique<UnlockRoomActivity>(); }

}  // namespace lk
