#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"
#include "rules/online/sdk/analysis_event.h"

namespace lk {

class Button;

// What sets one reward offer apart from the others: its advertisement placement and banner, its price in
// diamonds, the analytics event it reports under, and how its diamond button behaves.
struct OfferTerms {
  // The diamond button: always there, there only while no advertisement is ready, or absent.
  enum class DiamondShown { ALWAYS, WITHOUT_AD, NEVER };
  // Where the diamond click is reported: before the payment is tried, after it succeeded, or not at all.
  enum class DiamondEventAt { BEFORE_PAYMENT, AFTER_PAYMENT, NONE };

  std::string adId;
  std::string bannerId;  // empty: the offer shows no banner
  int diamondPrice = 0;
  AnalysisEvent event;
  DiamondShown diamondShown = DiamondShown::ALWAYS;
  DiamondEventAt diamondEventAt = DiamondEventAt::NONE;
};

// A window that offers a reward for a rewarded advertisement or for diamonds. The advertisement button shows only
// while an advertisement is ready; the reward comes only with PLAY_SUCCESS, through the shared advertisement
// path, so a late result still pays; a lack of diamonds opens the bank on its diamond tab. Each window grants
// once: after its grant, and from the moment it starts to close, its buttons do nothing. A subclass gives its
// terms, what each path grants and what the diamonds buy.
class OfferWindow : public WindowBase {
 public:
  using Grant = std::function<void()>;

  const OfferTerms& Terms() const { return terms; }
  bool HasGranted() const { return *granted; }

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void OnCloseButton() override { CloseOffer(); }

  void OnAdButton();
  void OnDiamondButton();
  // Hides the banner when the offer has one, then closes.
  void CloseOffer();

 protected:
  explicit OfferWindow(OfferTerms offerTerms) : terms(std::move(offerTerms)) {}

  // The page-shown event.
  void SendShowPage() const;
  // Shows the advertisement button exactly when an advertisement is ready (then reports it), and the diamond
  // button as the terms says.
  void CheckAdButton();
  void ShowBanner() const;
  // Counts a grant made outside the two paths (a plain take), so that nothing more is granted.
  void MarkGranted() { *granted = true; }
  // Makes this window pay out under a flag it shares with others that offer the same thing, so that between
  // them they pay once. Called before any button can be pressed.
  void ShareGrantedFlag(std::shared_ptr<bool> flag) { granted = std::move(flag); }

  // What the advertisement grants: it owns copies of all it needs, for it may run after the window has gone.
  virtual Grant AdGrant() = 0;
  // What the diamonds grant, once paid; the advertisement's grant unless a window says otherwise.
  virtual Grant DiamondGrant() { return AdGrant(); }
  // Takes the price; false when the player cannot pay (nothing was taken).
  virtual bool PayDiamonds();
  // What the living window does after either grant: by default it closes.
  virtual void AfterGrant() { CloseOffer(); }

  Handle<Button> adBtn;
  Handle<Button> diamondBtn;

 private:
  bool Accepting() const { return !*granted && Interactable(); }

  OfferTerms terms;
  // Shared with the advertisement requests, which may outlive the window.
  std::shared_ptr<bool> granted = std::make_shared<bool>(false);
};

}  // namespace lk
