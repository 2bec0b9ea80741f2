#pragma once

#include <memory>

namespace lk {

// Anything a Handle may point at. Each object owns a small token that dies with it, so every Handle to the
// object turns null at once, without the object knowing who holds one.
class Object {
 public:
  Object() : token(std::make_shared<char>(0)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::weak_ptr<void> Token() const { return token; }

 private:
  std::shared_ptr<char> token;
};

}  // namespace lk
