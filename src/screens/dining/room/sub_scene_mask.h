#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class Label;
class LocalizationText;
class Node;
struct SubSceneConfig;

// The cover over a locked side room, with its price and the two ways to open it: coins, or watching
// advertisements (one for the left room, two for the right).
class SubSceneMask : public Component {
  LK_COMPONENT(SubSceneMask)
 public:
  void Bind(Binder& bind) override;
  void OnDestroy() override;

  void GameInit();
  void SceneRefresh();
  void LockState(bool locked);
  int MaskIndex() const { return maskIndex; }
  Node* UnlockButton() const;

  void TryUnlockSubSceneByCoin();
  void TryUnlockSubSceneByAd();

 private:
  void AdButtonRefresh();

  int maskIndex = 0;
  const SubSceneConfig* config = nullptr;
  bool hadInit = false;
  Handle<Button> unlockBtnCoin;
  Handle<Button> unlockBtnAd;
  Handle<Node> adButton;
  Handle<Label> costText;
  Handle<LocalizationText> contentText;
  Handle<LocalizationText> adContentText;
  Handle<Label> progressText;
};

}  // namespace lk
