#pragma once

namespace lk {

// The answer to an attempt to unlock a side room.
enum class SceneUnlockResultEnum { SUCCESS = 0, LACK_OF_COIN = 1, RETRY = 2, FAILED = 3 };

// Which side rooms of the scene are still locked.
enum class SubSceneChangeLockEnum { UNLOCK = 0, LOCK_ALL = 1, LOCK_RIGHT = 2, LOCK_LEFT = 3 };

}  // namespace lk
