// The dining room: take the guests' payments and open the side rooms.

#include <vector>
#include "engine/scene/node.h"

#include "playtest/bot/bot.h"
#include "playtest/bot/bot_policy.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/store_scene_svr.h"
#include "screens/dining/orders/guest_settle_ui.h"
#include "screens/dining/room/sub_scene_mask.h"

namespace lk {
namespace {

constexpr double kAfterTap = 0.3;
// The rooms' strip, in world pixels: the dining room fills the top half of the canvas.
constexpr float kRoomLow = 0.0f;
constexpr float kRoomDragY = 330.0f;
constexpr float kRoomDragX = 300.0f;
constexpr double kRoomRetry = 120.0;

// Taps every pay bubble in sight; a bubble off screen pays by itself a little later.
class PayActivity : public BotActivity {
 public:
  const char* Name() const override { return "pay"; }
  bool Act(Bot& bot) override {
    // Where the bubbles stand, first: a tap runs frames, and a paid bubble goes away.
    std::vector<glm::vec2> bubbles;
    for (Node* node : bot.eyes.All("GuestSettleUI")) {
      auto* bubble = node->GetComponent<GuestSettleUI>();
      if (bubble == nullptr || bubble->SettleDoing() || !bubble->clickable) continue;
      Node* picture = bot.eyes.Inside(*node, "bubble");
      const glm::vec2 at = BotEyes::Centre(picture != nullptr ? *picture : *node);
      if (BotEyes::OnCanvas(at, 40.0f) && at.y >= kRoomLow) bubbles.push_back(at);
    }
    for (glm::vec2 at : bubbles) bot.hands.Tap(at);
    const bool tapped = !bubbles.empty();
    if (tapped) bot.hands.Wait(kAfterTap);
    return tapped;
  }
};

// Opens a side room once its price is in hand: slides the room into view, taps its price, slides back.
class UnlockRoomActivity : public BotActivity {
 public:
  const char* Name() const override { return "unlock_room"; }
  bool Act(Bot& bot) override {
    if (StoreSceneSvr::INSTANCE == nullptr || UserSvr::INSTANCE == nullptr) return false;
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
      // The left room lies left of the main one: drag the rooms to the right to see it.
      const float way = BotEyes::Centre(*button).x < 0.0f ? 1.0f : -1.0f;
      const glm::vec2 from{-way * kRoomDragX * 0.5f, kRoomDragY};
      bot.hands.Drag(from, from + glm::vec2(way * kRoomDragX * 1.4f, 0.0f), 0.4);
      bot.hands.Wait(1.0);
      if (BotEyes::OnCanvas(BotEyes::Centre(*button), 40.0f)) {
        bot.hands.Tap(*button);
        bot.hands.Wait(1.0);
      } else {
        bot.Note("room " + std::to_string(room) + " does not slide into view");
      }
      bot.hands.Drag(from + glm::vec2(way * kRoomDragX * 1.4f, 0.0f), from, 0.4);
      bot.hands.Wait(1.0);
      return true;
    }
    return false;
  }
};

}  // namespace

std::unique_ptr<BotActivity> MakePayActivity() { return std::make_unique<PayActivity>(); }
std::unique_ptr<BotActivity> MakeUnlockRoomActivity() { return std::make_unique<UnlockRoomActivity>(); }

}  // namespace lk
