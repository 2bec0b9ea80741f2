#pragma once

// Put before every file of the fuzzing build: clang before 17 deduces no aggregate's template arguments, so the
// record field lists need their deduction spelled out.
#include "../../src/foundation/json/json_fields.h"

namespace lk {

template <class Owner, class Member>
JsonField(const char*, Member Owner::*) -> JsonField<Owner, Member>;

}  // namespace lk
