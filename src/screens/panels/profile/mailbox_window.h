#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;
class LocalizationText;

// The mailbox. No mail is ever sent to it, so it shows its empty state; it keeps ten rows ready, hidden.
class MailboxWindow : public WindowBase {
  LK_COMPONENT(MailboxWindow)
 public:
  static constexpr int kRowCount = 10;

  void UpdateView();
  void CheckItemList(int num);
  void DeleteBtnClick() {}
  std::size_t RowCount() const { return itemList ? itemList->size() : 0; }

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void Start() override;

 private:
  Handle<Button> deleteBtn;
  Handle<Node> content;
  std::string rowTemplate;
  std::unique_ptr<std::vector<Handle<Node>>> itemList;
};

// Shows how to reach the makers and copies it.
class FeedbackWindow : public WindowBase {
  LK_COMPONENT(FeedbackWindow)
 public:
  void CopyButton();

  void Bind(Binder& bind) override;
  void AddEvent() override;

 private:
  Handle<LocalizationText> wxText;
  Handle<Button> copyBtn;
};

}  // namespace lk
