#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_mgr.h"

namespace lk {

class BankWindowCoinLayoutItem;
class BankWindowDiamondLayoutItem;
class Button;
class LocalizationText;
class Node;

// The bank: diamonds turned into coins on one tab, free diamonds for advertisements on the other. The diamond tab
// exists only while an advertisement is ready. Whoever opens it on the diamond tab says so right after opening;
// the window then keeps that tab. Closing it may show a full-screen advertisement.
class BankWindow : public WindowBase, public IDiamondTab {
  LK_COMPONENT(BankWindow)
 public:
  void CoinTagButton();
  void DiamondTagButton() override;
  void CloseButton();

  bool CoinTabShown() const;
  const std::vector<Handle<BankWindowDiamondLayoutItem>>& DiamondItems() const { return diamondItem; }

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void Start() override;
  void OnCloseButton() override { CloseButton(); }

 private:
  void ShowTabs(bool coinTab, bool adReady);
  void ShowDiamondNum(int diamond);

  Handle<Node> coinSelectedButton;
  Handle<Button> coinUnselectedButton;
  Handle<Node> diamondSelectedButton;
  Handle<Button> diamondUnselectedButton;
  Handle<Node> coinLayout;
  Handle<Node> diamondLayout;
  Handle<LocalizationText> diamondNumText;
  std::vector<Handle<BankWindowCoinLayoutItem>> coinItem;
  std::vector<Handle<BankWindowDiamondLayoutItem>> diamondItem;
  bool tabChosen = false;
};

}  // namespace lk
