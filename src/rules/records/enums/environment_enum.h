#pragma once

namespace lk {

// The build environment. Outside PROD the developer window is offered and advertisements can be skipped.
enum class EnvironmentEnum { DEV = 0, TEST = 1, PROD = 2 };

}  // namespace lk
