#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace lk {

struct Color;

// What a component is given when its node is built from a template: the attributes of its node, and the named
// nodes below it. A field that the template does not set keeps its default; a named child that is missing, an
// attribute that cannot be read, or one that no component or tag takes fails loudly with file, line and name.
class Binder {
 public:
  struct Attribute {
    std::string name;
    std::string value;
    bool used = false;
  };

  Binder(Node& node, std::vector<Attribute>* attributes, std::string file, int line);

  Node& GetNode() const { return node; }

  // The node of that name below this one (the first in tree order), or the component of type T on it.
  template <class T>
  void operator()(std::string_view name, Handle<T>& out) const {
    out = Resolve<T>(name, true);
  }
  template <class T>
  void Optional(std::string_view name, Handle<T>& out) const {
    out = Resolve<T>(name, false);
  }
  // The numbered nodes `prefix`0, `prefix`1, ... up to the first that is missing, or their components of type T.
  template <class T>
  void Series(std::string_view prefix, std::vector<Handle<T>>& out) const {
    for (int i = 0;; ++i) {
      Handle<T> item;
      Optional(std::string(prefix) + std::to_string(i), item);
      if (!item) {
        return;
      }
      out.push_back(item);
    }
  }

  // Reads an attribute of this node into a field; false when it is absent.
  bool Field(std::string_view attribute, bool& out) const;
  bool Field(std::string_view attribute, int& out) const;
  bool Field(std::string_view attribute, float& out) const;
  bool Field(std::string_view attribute, double& out) const;
  bool Field(std::string_view attribute, std::string& out) const;
  bool Field(std::string_view attribute, glm::vec2& out) const;
  bool Field(std::string_view attribute, glm::vec3& out) const;
  bool Field(std::string_view attribute, Color& out) const;
  // An enumeration written by name.
  template <class E>
  requires std::is_enum_v<E>
  bool Field(std::string_view attribute, E& out, std::initializer_list<std::pair<std::string_view, E>> names) const {
    const std::string* text = Take(attribute);
    if (text == nullptr) {
      return false;
    }
    for (const auto& [name, value] : names) {
      if (name == *text) {
        out = value;
        return true;
      }
    }
    Fail("attribute " + std::string(attribute) + " has no value \"" + *text + "\"");
  }
  bool Has(std::string_view attribute) const;
  // The attribute's text, marked as used; null when absent.
  const std::string* Take(std::string_view attribute) const;

  [[noreturn]] void Fail(const std::string& message) const;
  const std::string& File() const { return file; }
  int Line() const { return line; }

 private:
  template <class T>
  T* Resolve(std::string_view name, bool required) const {
    Node* found = FindNamed(name, required);
    if (found == nullptr) {
      return nullptr;
    }
    if constexpr (std::is_same_v<T, Node>) {
      return found;
    } else {
      T* component = found->GetComponent<T>();
      if (component == nullptr && required) {
        Fail("node " + std::string(name) + " has no component of the bound type");
      }
      return component;
    }
  }
  Node* FindNamed(std::string_view name, bool required) const;

  Node& node;
  std::vector<Attribute>* attributes;
  std::string file;
  int line;
};

}  // namespace lk
