/*
 * Holds the tables behind template building: component names mapped to factories, and tags mapped
 * to lists of component names. Registration fills them, and lookups return null for unknown names.
 */
#include "engine/scene/component_registry.h"

#include <map>
#include <set>

#include "engine/scene/component.h"

namespace lk {
namespace {

// A function-local static exists from its first use, so registrations made during static
// initialisation work in whichever order the files run.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
  return factories;
}

std::map<std::string, std::vector<std::string>, std::less<>>& Tags() {
  static std::map<std::string, std::vector<std::string>, std::less<>> tags{{"node", {}}};
  return tags;
}

std::set<std::string, std::less<>>& Overridden() {
  static std::set<std::string, std::less<>> tags;
  return tags;
}

}  // namespace

bool ComponentRegistry::Register(std::string_view name, Factory factory) {
  // A second registration under the same name replaces the first.
  Factories()[std::string(name)] = factory;
  return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  auto& factories = Factories();
  auto it = factories.find(name);
  return it == factories.end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Factories()) {
    names.push_back(name);
  }
  return names;
}

bool TagRegistry::Register(std::string_view tag, std::vector<std::string> components) {
  // An override wins in either order: Register leaves an overridden tag alone, and Override
  // replaces whatever was registered before.
  if (!Overridden().contains(std::string(tag))) {
    Tags()[std::string(tag)] = std::move(components);
  }
  return true;
}

bool TagRegistry::Override(std::string_view tag, std::vector<std::string> components) {
  Overridden().insert(std::string(tag));
  Tags()[std::string(tag)] = std::move(components);
  return true;
}

const std::vector<std::string>* TagRegistry::Find(std::string_view tag) {
  auto& tags = Tags();
  auto it = tags.find(tag);
  // Null means an unknown tag; a known tag may still have an empty list, as "node" does initially.
  return it == tags.end() ? nullptr : &it->second;
}

}  // namespace lk
