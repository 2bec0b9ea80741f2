#pragma once

namespace lk {

// The result of every advertisement call. A reward is granted only on PLAY_SUCCESS.
enum class AdResultEnum {
  LOAD_SUCCESS = 0,
  LOAD_FAILED = 1,
  PLAY_SUCCESS = 2,
  PLAY_FAILED = 3,
  SHOW = 4,
  CLOSE = 5,
  CLICK = 6,
  SKIP = 7,
  ILLEGAL = 8,
};

}  // namespace lk
