/*
 * Holds two small windows: a mailbox that prepares a pool of hidden rows, and a feedback window
 * that copies its contact text to the clipboard. The mailbox's Start and UpdateView both go
 * through CheckItemList, which adds just the rows still lacking.
 */
#include "screens/panels/profile/mailbox_window.h"

#include "engine/core/engine.h"
#include "engine/platform/clipboard.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"

namespace lk {

LK_REGISTER_COMPONENT(MailboxWindow);
LK_REGISTER_WINDOW(MailboxWindow, "Prefab/Window/User/Mailbox/MailboxWindow");
LK_REGISTER_COMPONENT(FeedbackWindow);
LK_REGISTER_WINDOW(FeedbackWindow, "Prefab/Window/User/FeedbackWindow");

void MailboxWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("deleteBtn", deleteBtn);
  bind("content", content);
  bind.Field("row", rowTemplate);
}

void MailboxWindow::AddEvent() { deleteBtn->onClick.Add(this, &MailboxWindow::DeleteBtnClick); }

void MailboxWindow::Start() { CheckItemList(kRowCount); }

void MailboxWindow::UpdateView() { CheckItemList(kRowCount); }

// Makes the list on first use; until then RowCount() gives 0. The first call with 10 creates ten
// rows, and a later call with 10 creates none.
void MailboxWindow::CheckItemList(int num) {
  if (!itemList) {
    itemList = std::make_unique<std::vector<Handle<Node>>>();
  }
  TemplateLibrary& templates = Engine::Get().Templates();
  // The size is cast to int so the comparison is signed: a negative `num` then adds no rows
  // instead of turning into a huge unsigned count.
  while (static_cast<int>(itemList->size()) < num) {
    Node& row = templates.Instantiate(rowTemplate, *content);
    row.SetActive(false);
    itemList->emplace_back(&row);
  }
}

void FeedbackWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("wxText", wxText);
  bind("copyBtn", copyBtn);
}

void FeedbackWindow::AddEvent() { copyBtn->onClick.Add(this, &FeedbackWindow::CopyButton); }

void FeedbackWindow::CopyButton() {
  // Copies the text as the label holds it; the copy is made even when there is no window manager
  // to show the toast.
  Clipboard::SetText(wxText->Text());
  if (WindowMgr::INSTANCE != nullptr) {
    WindowMgr::INSTANCE->ShowToast(LocalizationMgr::INSTANCE.GetLocalizationText("person_info_copied"));
  }
}

}  // namespace lk
