#pragma once

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"

namespace lk::testing {

// Opens every registered window from its template and takes one of every pooled type, checking that each has
// its component at the root. A test program that links the screens calls it too, so the walk covers every window
// the game has.
inline void ExpectEveryRegisteredTemplateBuilds(WindowMgr& mgr, ObjectMgr& pools) {
  const auto windows = WindowRegistry::All();
  EXPECT_FALSE(windows.empty());
  for (const WindowRegistry::Entry& entry : windows) {
    SCOPED_TRACE(entry.typeName + " at " + entry.path);
    Component* component = mgr.ShowByName(entry.typeName);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetNode().Parent(), mgr.layer1.Get());
  }
  mgr.CloseAllWindow();
  for (const ObjectMgr::Registration& pooled : ObjectMgr::Registered()) {
    SCOPED_TRACE(pooled.typeName + " at " + pooled.path);
    Node* obj = pools.Get(pooled.typeName);
    ASSERT_NE(obj, nullptr);
    EXPECT_NE(obj->FindComponentByName(pooled.typeName), nullptr);
    pools.Free(pooled.typeName, *obj);
  }
}

}  // namespace lk::testing
