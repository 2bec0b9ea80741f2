/*
 * Answers the calls the game makes to the native SDK, by method name, for login, advertisements,
 * payment, quitting and the stored UUID. Call records and dispatches them; answers go back mostly
 * through Send, as a receiver, a method and a text, usually after the short delay of Later. The
 * chosen outcomes decide what is reported, and the ASK ones put up a sheet whose two buttons
 * choose instead. Advertisements must be loaded before they are shown, and a paid order reaches
 * the server before the game is told.
 */
#include "standin/sdk/standin_sdk.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/net/http_client.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_mgr.h"
#include "standin/standin_uuid_storage.h"
#include "standin/zt_token.h"

namespace lk {

// What one sheet says: its title, its message and its two buttons.
struct SheetTexts {
  std::string title;
  std::string message;
  std::string finish;
  std::string cancel;
};

namespace {

// Advertisement answers go to the first receiver; login, logout and payment answers go to the
// second.
constexpr const char* kAdReceiver = "ZeltoAdMgr";
constexpr const char* kCallbackReceiver = "NativeCallbackMgr";

void SetLabel(Node& root, std::string_view path, const std::string& text) {
  // A path or label the template lacks is passed over, and the rest of the sheet is still filled
  // in.
  if (Node* node = root.Find(path)) {
    if (auto* label = node->GetComponent<Label>()) label->SetText(text);
  }
}

// The form encoding of one value: every byte but letters, digits and "-._~" as %XX.
std::string FormValue(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // The bytes are taken as unsigned because isalnum is undefined for negative values and the shift
  // below indexes kHex. "a b" becomes "a%20b", and a character of several bytes gets one escape
  // for each.
  for (unsigned char c : text) {
    if (std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The sheets speak the game's language as a device's dialogs speak the device's: Chinese for either Chinese (and
// before any language table is loaded), English for every other.
bool ChineseSheets() {
  const LanguageEnum language = LocalizationMgr::INSTANCE.CurLanguageEnum();
  return language == LanguageEnum::CHINESE_TRADITIONAL || language == LanguageEnum::CHINESE_SIMPLIFIED ||
         language == LanguageEnum::UNKNOWN;
}

SheetTexts RewardAdTexts() {
  if (ChineseSheets()) {
    return {"廣告（模擬）",
            "這裡會播放一段廣告影片。\n這是模擬畫面：沒有真的廣告，也不會收取任何費用。\n看完可以領取獎勵。", "看完了",
            "關閉"};
  }
  return {"Advertisement (stand-in)",
          "A video advertisement would play here.\nThis is a stand-in: there is no real advertisement and nothing is "
          "charged.\nWatch it to the end for the reward.",
          "Watched", "Close"};
}

SheetTexts FullScreenAdTexts() {
  if (ChineseSheets()) {
    return {"全螢幕廣告（模擬）", "這裡會顯示一則全螢幕廣告。\n這是模擬畫面：沒有真的廣告，也不會收取任何費用。",
            "繼續", "關閉"};
  }
  return {"Full-screen ad (stand-in)",
          "A full-screen advertisement would show here.\nThis is a stand-in: there is no real advertisement and "
          "nothing is charged.",
          "Continue", "Close"};
}

// The amount arrives already written with its two decimals; Pay works it out from hundredths.
SheetTexts PayTexts(const std::string& goods, const std::string& amount) {
  // The price in the mall's own currency sign.
  if (ChineseSheets()) {
    return {"付款（模擬）", "商品：" + goods + "\n價格：¥" + amount + "\n這是模擬的付款畫面，不會收取任何費用。",
            "確認付款", "取消"};
  }
  return {"Payment (stand-in)",
          "Item: " + goods + "\nPrice: ¥" + amount + "\nThis is a stand-in payment screen: no money is taken.", "Pay",
          "Cancel"};
}

SheetTexts QuitTexts() {
  if (ChineseSheets()) {
    return {"離開遊戲", "要離開燈籠小館嗎？\n（模擬的系統對話框）", "離開", "留下"};
  }
  return {"Leave the game", "Leave Lantern Kitchen?\n(a stand-in for the system's dialog)", "Leave", "Stay"};
}

}  // namespace

StandinSdk::StandinSdk(Engine& engine, StandinSdkOptions options) : engine(engine), options(std::move(options)) {}

StandinSdk::~StandinSdk() = default;

void StandinSdk::Later(std::function<void()> action) {
  // Real time: the SDK answers while the game is paused, as the device's would.
  engine.GetScheduler().Delay(*this, ANSWER_DELAY_SECONDS, std::move(action), TimeKind::REAL);
}

void StandinSdk::Send(const std::string& receiver, const std::string& method, const std::string& text) {
  // Without a send function the answer is dropped.
  if (options.send) options.send(receiver, method, text);
}

// Every call is recorded first, unknown ones included. Only isRewardAdLoaded and getUUID return
// something here; the others return an empty text and, where they have an answer, give it through
// Send.
std::string StandinSdk::Call(const std::string& className, const std::string& method,
                             const std::vector<std::string>& args) {
  calls.push_back({method, args});
  if (method == "login") {
    // The login outcome is read when the delay is over, so one set in the meantime still counts.
    Later([this] { Login(); });
  } else if (method == "logEvent") {
    events.emplace_back(!args.empty() ? args[0] : "", args.size() > 1 ? args[1] : "");
  } else if (method == "onQuitApp") {
    AskQuit();
  } else if (method == "loadRewardAd") {
    Later([this] { LoadAd("RewardAdCallback", &rewardLoaded); });
  } else if (method == "loadFullScreenAd") {
    Later([this] { LoadAd("FullScreenAdCallback", &fullScreenLoaded); });
  } else if (method == "loadBannerdAd") {
    // Banners need no loading here.
  } else if (method == "isRewardAdLoaded") {
    return rewardLoaded ? "true" : "false";
  } else if (method == "showRewardAd") {
    ShowRewardAd();
  } else if (method == "showFullScreenAd") {
    ShowFullScreenAd();
  } else if (method == "showBannerAd") {
    ShowBanner();
  } else if (method == "closeBannerAd") {
    HideBanner();
  } else if (method == "zeltoPay") {
    Pay(args);
  } else if (method == "init") {
    if (options.uuidStorage != nullptr) options.uuidStorage->Init();
  } else if (method == "getUUID") {
    return options.uuidStorage != nullptr ? options.uuidStorage->GetUUID() : "";
  } else if (method == "saveUUID") {
    if (options.uuidStorage != nullptr && !args.empty()) options.uuidStorage->SaveUUID(args[0]);
  } else {
    Log::Warning("stand-in SDK: unknown call {0}.{1}", className, method);
  }
  return {};
}

void StandinSdk::SetAdOutcome(StandinAdOutcome outcome) {
  // The loaded flags change without a callback to the game. FAIL counts as loaded, so that loading
  // succeeds and only the showing fails.
  adOutcome = outcome;
  // "none" takes the loaded video away at once; any other outcome has one ready.
  rewardLoaded = outcome != StandinAdOutcome::NONE;
  fullScreenLoaded = rewardLoaded;
}

// Empties the record as it hands it over, so the next take holds only later calls.
std::vector<StandinSdkCall> StandinSdk::TakeCalls() { return std::exchange(calls, {}); }

void StandinSdk::Login() {
  switch (loginOutcome) {
    case StandinLoginOutcome::OK: {
      // The uid depends on the account alone: account "ann" is "standin-ann" at each login, and
      // the token is issued for that uid.
      const std::string uid = "standin-" + account;
      const nlohmann::json user{{"userName", account}, {"uid", uid}, {"token", ZtToken::Issue(uid, options.appSecret)}};
      Send(kCallbackReceiver, "ZeltoLoginSuccess", user.dump());
      break;
    }
    case StandinLoginOutcome::FAIL: Send(kCallbackReceiver, "ZeltoLoginFailed", "stand-in login refused"); break;
    case StandinLoginOutcome::CANCEL: Send(kCallbackReceiver, "ZeltoLoginCancel", ""); break;
  }
}

void StandinSdk::Logout() {
  Later([this] { Send(kCallbackReceiver, "ZeltoLogout", ""); });
}

void StandinSdk::LoadAd(const char* method, bool* loaded) {
  *loaded = adOutcome != StandinAdOutcome::NONE;
  // The flag is set before the answer goes out, so a receiver that asks isRewardAdLoaded at once
  // gets the new state. A failure carries its reason behind the "*".
  Send(kAdReceiver, method, *loaded ? "LOAD_SUCCESS" : "LOAD_FAILED*no advertisement to show");
}

void StandinSdk::ShowRewardAd() {
  const std::string kind = "RewardAdCallback";
  if (!rewardLoaded || adOutcome == StandinAdOutcome::FAIL || adOutcome == StandinAdOutcome::NONE) {
    Later([this, kind] { Send(kAdReceiver, kind, "PLAY_FAILED*stand-in has no video"); });
    return;
  }
  // One loading allows one show. The flag falls at once, not with the delayed answer, so a second
  // call in between is refused.
  rewardLoaded = false;
  switch (adOutcome) {
    case StandinAdOutcome::COMPLETE:
      // For a watched video PLAY_SUCCESS stands between SHOW and CLOSE; SKIP leaves it out, which
      // is how the game can tell the two apart.
      Later([this, kind] {
        Send(kAdReceiver, kind, "SHOW");
        Send(kAdReceiver, kind, "PLAY_SUCCESS");
        Send(kAdReceiver, kind, "CLOSE");
      });
      break;
    case StandinAdOutcome::SKIP:
      Later([this, kind] {
        Send(kAdReceiver, kind, "SHOW");
        Send(kAdReceiver, kind, "CLOSE");
      });
      break;
    // ASK ends up here: SHOW is sent just before the sheet opens, and the button pressed decides
    // whether PLAY_SUCCESS comes before CLOSE.
    default:
      Later([this, kind] {
        Send(kAdReceiver, kind, "SHOW");
        ShowSheet(
            RewardAdTexts(),
            [this, kind] {
              Send(kAdReceiver, kind, "PLAY_SUCCESS");
              Send(kAdReceiver, kind, "CLOSE");
            },
            [this, kind] { Send(kAdReceiver, kind, "CLOSE"); });
      });
      break;
  }
}

void StandinSdk::ShowFullScreenAd() {
  const std::string kind = "FullScreenAdCallback";
  if (!fullScreenLoaded || adOutcome == StandinAdOutcome::FAIL || adOutcome == StandinAdOutcome::NONE) {
    Later([this, kind] { Send(kAdReceiver, kind, "PLAY_FAILED*stand-in has no advertisement"); });
    return;
  }
  fullScreenLoaded = false;
  if (adOutcome != StandinAdOutcome::ASK) {
    Later([this, kind] {
      Send(kAdReceiver, kind, "SHOW");
      Send(kAdReceiver, kind, "CLOSE");
    });
    return;
  }
  Later([this, kind] {
    Send(kAdReceiver, kind, "SHOW");
    auto close = [this, kind] { Send(kAdReceiver, kind, "CLOSE"); };
    // Both buttons do the same: this kind of advertisement sends no PLAY_SUCCESS, so there is
    // nothing to tell apart.
    ShowSheet(FullScreenAdTexts(), close, close);
  });
}

void StandinSdk::ShowBanner() {
  // Built once under the persistent root; HideBanner only switches it off, so a later call shows
  // the same node again.
  if (!banner) {
    banner = &engine.Templates().Instantiate(BANNER_TEMPLATE, engine.GetWorld().PersistentRoot());
  }
  banner->SetActive(true);
  Later([this] { Send(kAdReceiver, "BannerAdCallback", "SHOW"); });
}

void StandinSdk::HideBanner() {
  if (banner) banner->SetActive(false);
}

void StandinSdk::Pay(const std::vector<std::string>& args) {
  // activity, order id, item name, item id, price in hundredths, extra text
  const std::string orderId = args.size() > 1 ? args[1] : "";
  const std::string goods = args.size() > 2 ? args[2] : "";
  // Missing arguments become empty texts, or a price of 0.
  const std::string price = args.size() > 4 ? args[4] : "0";
  switch (payOutcome) {
    case StandinPayOutcome::OK: ReportPaid(orderId, goods, price); break;
    case StandinPayOutcome::CANCEL:
      Later([this] { Send(kCallbackReceiver, "ZeltoPayCancel", "stand-in payment cancelled"); });
      break;
    case StandinPayOutcome::FAIL:
      Later([this] { Send(kCallbackReceiver, "ZeltoPayFailed", "stand-in payment failed"); });
      break;
    case StandinPayOutcome::ASK: {
      const long long cents = std::atoll(price.c_str());
      // 1205 hundredths give 12, then a padding zero for the remainder 5: "12.05". Text that is no
      // number counts as 0 and shows "0.00".
      const std::string amount =
          std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
      // The texts are captured by copy, since the sheet's buttons are pressed long after this call
      // has returned.
      Later([this, orderId, goods, price, amount] {
        ShowSheet(
            PayTexts(goods, amount), [this, orderId, goods, price] { ReportPaid(orderId, goods, price); },
            [this] { Send(kCallbackReceiver, "ZeltoPayCancel", "stand-in payment cancelled"); });
      });
      break;
    }
  }
}

void StandinSdk::ReportPaid(const std::string& orderId, const std::string& goods, const std::string& price) {
  // The order is marked paid on the server before the game hears of the success.
  HttpRequest request;
  request.method = "POST";
  request.url = options.serverUrl + "/standin/pay";
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  request.body = "tradeOrderId=" + FormValue(orderId);
  request.timeoutSeconds = 5.0;
  engine.Http().Send(*this, std::move(request), [this, orderId, goods, price](const HttpResponse& response) {
    // Any status but 200 is reported as a failed payment, so the game never hears of a success the
    // server did not confirm.
    if (response.status != 200) {
      Send(kCallbackReceiver, "ZeltoPayFailed", "stand-in payment not recorded: " + std::to_string(response.status));
      return;
    }
    // The money stays in hundredths here: a price of "1205" is sent as the number 1205.
    const nlohmann::json info{
        {"paytype", 1},       {"mentId", 0},    {"status", 1}, {"serverId", 0}, {"money", std::atoll(price.c_str())},
        {"orderId", orderId}, {"goods", goods}, {"ext", ""}};
    Send(kCallbackReceiver, "ZeltoPaySuccess", info.dump());
  });
}

void StandinSdk::AskQuit() {
  ShowSheet(
      QuitTexts(),
      [this] {
        if (options.quitApp) options.quitApp();
      },
      [] {});
}

void StandinSdk::ShowSheet(const SheetTexts& texts, const std::function<void()>& onFinish,
                           const std::function<void()>& onCancel) {
  // One sheet stands at a time; an earlier one is removed without running either of its actions.
  if (sheet) sheet->Destroy();
  Node& node = engine.Templates().Instantiate(SHEET_TEMPLATE, engine.GetWorld().PersistentRoot());
  sheet = &node;
  SetLabel(node, "body/title", texts.title);
  SetLabel(node, "body/message", texts.message);
  SetLabel(node, "body/finishBtn/label", texts.finish);
  SetLabel(node, "body/cancelBtn/label", texts.cancel);
  // Shared by the copies of close that the two buttons hold, so that only the first press counts
  // even if a further click comes before the sheet is gone.
  auto done = std::make_shared<bool>(false);
  // The lambda keeps this sheet's own handle and not the sheet member, which may name a newer
  // sheet by then.
  Handle<Node> self(&node);
  auto close = [done, self](const std::function<void()>& action) {
    if (*done) return;
    *done = true;
    // The sheet goes before the action runs, as the action may lead the game to open another.
    if (self) self->Destroy();
    if (action) action();
  };
  if (Node* finish = node.Find("body/finishBtn")) {
    finish->GetComponent<Button>()->onClick.Add(this, [close, onFinish] { close(onFinish); });
  }
  if (Node* cancel = node.Find("body/cancelBtn")) {
    cancel->GetComponent<Button>()->onClick.Add(this, [close, onCancel] { close(onCancel); });
  }
}

}  // namespace lk
