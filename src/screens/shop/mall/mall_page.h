#pragma once

#include "engine/scene/component.h"

namespace lk {

// A page of the mall window. It builds itself the first time it becomes visible; switching tabs later only
// shows and hides it.
class MallPage : public Component {
 public:
  void Start() override { Load(); }
  virtual void Load() { Init(); }
  virtual void Init() {}
  virtual void Open();
  virtual void Close();
};

// The members' page: what it offers comes from its template alone.
class MembersPage : public MallPage {
  LK_COMPONENT(MembersPage)
};

}  // namespace lk
