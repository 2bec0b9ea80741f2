#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

class Component;

// Component types by name, so that templates can create them. A type registers itself from its own .cpp file
// with LK_REGISTER_COMPONENT, so no shared list names them all.
class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  static bool Register(std::string_view name, Factory factory);
  // Null when no type of that name is registered.
  static std::unique_ptr<Component> Create(std::string_view name);
  static std::vector<std::string> Names();
};

// Template elements by name and the components that a node of that element gets, in order ("button" is an
// Image and a Button). A later registration of the same element replaces the earlier one, so a higher layer
// can give "label" its own localised label.
class TagRegistry {
 public:
  static bool Register(std::string_view tag, std::vector<std::string> components);
  // A higher layer's meaning of an element, which wins over Register whatever the order of static start-up.
  static bool Override(std::string_view tag, std::vector<std::string> components);
  // Null when the element is unknown.
  static const std::vector<std::string>* Find(std::string_view tag);
};

}  // namespace lk

#define LK_REGISTER_CONCAT2(a, b) a##b
#define LK_REGISTER_CONCAT(a, b) LK_REGISTER_CONCAT2(a, b)
#define LK_REGISTER_COMPONENT(Type)                                                                          \
  static const bool LK_REGISTER_CONCAT(lkRegisteredComponent, __LINE__) = ::lk::ComponentRegistry::Register( \
      Type::kTypeName, []() -> std::unique_ptr<::lk::Component> { return std::make_unique<Type>(); })
#define LK_REGISTER_TAG(tag, ...)                                   \
  static const bool LK_REGISTER_CONCAT(lkRegisteredTag, __LINE__) = \
      ::lk::TagRegistry::Register(tag, std::vector<std::string> __VA_ARGS__)
#define LK_OVERRIDE_TAG(tag, ...)                                   \
  static const bool LK_REGISTER_CONCAT(lkOverriddenTag, __LINE__) = \
      ::lk::TagRegistry::Override(tag, std::vector<std::string> __VA_ARGS__)
