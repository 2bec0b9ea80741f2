/*
 * Reads template attributes into typed fields and finds nodes by name for components being bound.
 * Each Field overload fetches its text through Take, which marks the attribute as used, then
 * parses it. An absent attribute returns false and leaves the field alone, while unreadable text
 * ends in Fail, which throws.
 */
#include "engine/scene/binder.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "engine/render/color.h"
#include "engine/scene/template_error.h"

namespace lk {
namespace {

bool ParseFloat(std::string_view text, float& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars skips no spaces, hence the trimming above. It also stops quietly at the first
  // character it cannot use, so the end is compared below: "1.5px" parses as 1.5 but is rejected.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "x y" or "x y z" (commas allowed); fails on anything else.
template <std::size_t N>
bool ParseFloats(const std::string& text, float (&out)[N], std::size_t& count) {
  // Commas become spaces, so "1,2", "1, 2" and "1 2" all split into the same two parts. A single
  // number passes as well, and callers use count to decide whether that is acceptable.
  std::string normal = text;
  for (char& c : normal) {
    if (c == ',') c = ' ';
  }
  std::istringstream in(normal);
  std::string part;
  count = 0;
  while (in >> part) {
    // The count is tested first, so a surplus number fails before anything is written past the
    // array.
    if (count == N || !ParseFloat(part, out[count])) {
      return false;
    }
    ++count;
  }
  return count > 0;
}

}  // namespace

Binder::Binder(Node& node, std::vector<Attribute>* attributes, std::string file, int line)
    : node(node), attributes(attributes), file(std::move(file)), line(line) {}

// The pointer leads into the attribute list and lasts only while that list is unchanged. With
// duplicate names the first one wins and only that one is marked.
const std::string* Binder::Take(std::string_view attribute) const {
  if (attributes == nullptr) {
    return nullptr;
  }
  for (Attribute& a : *attributes) {
    if (a.name == attribute) {
      a.used = true;
      return &a.value;
    }
  }
  return nullptr;
}

// Looks without marking the attribute as used; only Take does that.
bool Binder::Has(std::string_view attribute) const {
  if (attributes == nullptr) {
    return false;
  }
  return std::ranges::any_of(*attributes, [attribute](const Attribute& a) { return a.name == attribute; });
}

void Binder::Fail(const std::string& message) const {
  // Without a file the node's path stands in for the position; with one, the message starts like
  // "file:12: name: ".
  const std::string where = file.empty() ? node.Path() : file + ":" + std::to_string(line);
  throw TemplateError(where + ": " + node.Name() + ": " + message);
}

Node* Binder::FindNamed(std::string_view name, bool required) const {
  // The node itself is tried before its descendants, so a component can bind to its own node by
  // name.
  Node* found = node.Name() == name ? &node : node.FindDeep(name);
  if (found == nullptr && required) {
    Fail("no node named " + std::string(name) + " to bind");
  }
  return found;
}

bool Binder::Field(std::string_view attribute, bool& out) const {
  const std::string* text = Take(attribute);
  if (text == nullptr) return false;
  if (*text == "true" || *text == "1") {
    out = true;
  } else if (*text == "false" || *text == "0") {
    out = false;
  } else {
    Fail("attribute " + std::string(attribute) + " is not true or false: " + *text);
  }
  return true;
}

bool Binder::Field(std::string_view attribute, int& out) const {
  const std::string* text = Take(attribute);
  if (text == nullptr) return false;
  // No trimming here, unlike for floats: " 5" fails, and so do "5.0" and a number too large for
  // int.
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), out);
  if (error != std::errc() || end != text->data() + text->size()) {
    Fail("attribute " + std::string(attribute) + " is not a whole number: " + *text);
  }
  return true;
}

bool Binder::Field(std::string_view attribute, float& out) const {
  const std::string* text = Take(attribute);
  if (text == nullptr) return false;
  if (!ParseFloat(*text, out)) {
    Fail("attribute " + std::string(attribute) + " is not a number: " + *text);
  }
  return true;
}

bool Binder::Field(std::string_view attribute, double& out) const {
  // Goes through the float overload, so a double field receives only float precision.
  auto value = static_cast<float>(out);
  if (!Field(attribute, value)) return false;
  out = value;
  return true;
}

bool Binder::Field(std::string_view attribute, std::string& out) const {
  const std::string* text = Take(attribute);
  if (text == nullptr) return false;
  out = *text;
  return true;
}

bool Binder::Field(std::string_view attribute, glm::vec2& out) const {
  const std::string* text = Take(attribute);
  if (text == nullptr) return false;
  // Parsed into a local array first, so the field is never left half written.
  float v[2];
  std::size_t n = 0;
  if (!ParseFloats(*text, v, n)) {
    Fail("attribute " + std::string(attribute) + " is not one or two numbers: " + *text);
  }
  // One number fills both axes: "2" gives (2, 2).
  out = n == 1 ? glm::vec2(v[0]) : glm::vec2(v[0], v[1]);
  return true;
}

bool Binder::Field(std::string_view attribute, glm::vec3& out) const {
  const std::string* text = Take(attribute);
  if (text == nullptr) return false;
  float v[3];
  std::size_t n = 0;
  if (!ParseFloats(*text, v, n) || n == 1) {
    Fail("attribute " + std::string(attribute) + " is not two or three numbers: " + *text);
  }
  // With two numbers the field keeps its z: "1 2" over (0, 0, 5) gives (1, 2, 5).
  out = glm::vec3(v[0], v[1], n == 3 ? v[2] : out.z);
  return true;
}

bool Binder::Field(std::string_view attribute, Color& out) const {
  const std::string* text = Take(attribute);
  if (text == nullptr) return false;
  const auto color = Color::Parse(*text);
  if (!color) {
    Fail("attribute " + std::string(attribute) + " is not a colour like #rrggbb: " + *text);
  }
  out = *color;
  return true;
}

}  // namespace lk
