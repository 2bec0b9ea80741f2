/*
 * Turns XML templates into node trees in two steps. Parse reads a text into a Blueprint, merging
 * include, style and the element's own attributes, and caches it under a key. Build then creates
 * the nodes and components, binds their attributes, rejects leftovers and finally adds the tree to
 * the parent. Includes lead back into Load and Parse, so a list of the keys being read guards
 * against cycles.
 */
#include "engine/scene/template_library.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>

#include <pugixml.hpp>

#include "engine/render/sorting_layers.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_error.h"
#include "engine/scene/world.h"

namespace lk {

// One element after merging, with file and line kept for error messages. Each build works on a
// copy of the attributes, so one blueprint can be built many times.
struct TemplateLibrary::Blueprint {
  std::string tag;
  std::vector<Binder::Attribute> attributes;
  std::vector<Blueprint> children;
  std::string file;
  int line = 0;

  const std::string* Find(std::string_view name) const {
    for (const auto& a : attributes) {
      if (a.name == name) return &a.value;
    }
    return nullptr;
  }
  void Set(const std::string& name, const std::string& value) {
    for (auto& a : attributes) {
      if (a.name == name) {
        a.value = value;
        return;
      }
    }
    attributes.push_back({name, value, false});
  }
};

namespace {

constexpr const char* kStyleFolder = "prefab/Style";

int LineOf(const std::string& text, std::ptrdiff_t offset) {
  if (offset < 0) return 0;
  const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

[[noreturn]] void FailAt(const std::string& file, int line, const std::string& name, const std::string& message) {
  throw TemplateError(file + ":" + std::to_string(line) + ": " + name + ": " + message);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw TemplateError(path.string() + ": cannot be read");
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void MergeInto(TemplateLibrary::Blueprint& target, const TemplateLibrary::Blueprint& overlay);

// A child of the overlay that has the name of an inherited child changes that child; others are added.
void MergeChildren(std::vector<TemplateLibrary::Blueprint>& target,
                   const std::vector<TemplateLibrary::Blueprint>& overlay) {
  for (const auto& child : overlay) {
    const std::string* name = child.Find("name");
    auto same = name == nullptr ? target.end() : std::find_if(target.begin(), target.end(), [&](const auto& t) {
      const std::string* other = t.Find("name");
      return other != nullptr && *other == *name;
    });
    if (same != target.end()) {
      MergeInto(*same, child);
    } else {
      target.push_back(child);
    }
  }
}

void MergeInto(TemplateLibrary::Blueprint& target, const TemplateLibrary::Blueprint& overlay) {
  // The tag "node" is neutral: laid over a "button" it leaves a button, while "image" would
  // replace it.
  if (overlay.tag != "node") {
    target.tag = overlay.tag;
  }
  for (const auto& a : overlay.attributes) {
    target.Set(a.name, a.value);
  }
  MergeChildren(target.children, overlay.children);
  // Errors in a merged element then point at the place that includes it, not at the included file.
  target.file = overlay.file;
  target.line = overlay.line;
}

glm::vec4 AnchorPreset(const Binder& bind, const std::string& text) {
  // Each preset holds min x, min y, max x and max y as fractions of the parent, so "top-stretch"
  // (0, 1, 1, 1) spans the full width along the upper edge.
  static const std::pair<std::string_view, glm::vec4> kPresets[] = {
      {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
      {"stretch", {0, 0, 1, 1}},
      {"top", {0.5f, 1, 0.5f, 1}},
      {"bottom", {0.5f, 0, 0.5f, 0}},
      {"left", {0, 0.5f, 0, 0.5f}},
      {"right", {1, 0.5f, 1, 0.5f}},
      {"top-left", {0, 1, 0, 1}},
      {"top-right", {1, 1, 1, 1}},
      {"bottom-left", {0, 0, 0, 0}},
      {"bottom-right", {1, 0, 1, 0}},
      {"top-stretch", {0, 1, 1, 1}},
      {"bottom-stretch", {0, 0, 1, 0}},
      {"left-stretch", {0, 0, 0, 1}},
      {"right-stretch", {1, 0, 1, 1}},
      {"middle-stretch", {0, 0.5f, 1, 0.5f}},
      {"center-stretch", {0.5f, 0, 0.5f, 1}},
  };
  for (const auto& [name, value] : kPresets) {
    if (name == text) return value;
  }
  std::istringstream in(text);
  glm::vec4 v;
  if (in >> v.x >> v.y >> v.z >> v.w) {
    std::string rest;
    if (!(in >> rest)) return v;
  }
  bind.Fail("anchor is neither a preset nor four numbers: " + text);
}

// Sets what every node has: name, place, rectangle, activity, drawing order and alpha.
void ApplyNodeAttributes(Binder& bind, Node& node) {
  glm::vec3 pos = node.LocalPosition();
  if (bind.Field("pos", pos)) node.SetLocalPosition(pos);
  // Comes after pos, so a separate z replaces the depth set there.
  float z = 0.0f;
  if (bind.Field("z", z)) node.SetLocalPosition(glm::vec3(glm::vec2(node.LocalPosition()), z));
  if (const std::string* anchor = bind.Take("anchor")) {
    const glm::vec4 a = AnchorPreset(bind, *anchor);
    node.SetAnchors({a.x, a.y}, {a.z, a.w});
  }
  glm::vec2 v2{0.0f};
  if (bind.Field("size", v2)) node.SetSize(v2);
  v2 = node.Pivot();
  if (bind.Field("pivot", v2)) node.SetPivot(v2);
  v2 = node.LocalScale();
  if (bind.Field("scale", v2)) node.SetLocalScale(v2);
  float rot = 0.0f;
  if (bind.Field("rot", rot)) node.SetLocalRotation(rot);
  bool active = true;
  // The node has no world yet, so this records activeSelf without waking or stopping anything.
  if (bind.Field("active", active)) node.SetActive(active);
  float alpha = 1.0f;
  if (bind.Field("alpha", alpha)) node.SetAlpha(alpha);
  if (const std::string* layer = bind.Take("layer")) {
    const int index = SortingLayers::Find(*layer);
    if (index < 0) bind.Fail("unknown sorting layer " + *layer);
    node.SetSorting(index, node.SortingOrder());
  }
  int order = 0;
  if (bind.Field("order", order)) node.SetSortingOrder(order);
}

// Work left for Build once the whole tree stands. The tree owns the node and must outlive this
// entry; the attributes are a copy whose used flags belong to one build.
struct Pending {
  Node* node;
  std::vector<Binder::Attribute> attributes;
  std::string file;
  int line;
};

// Makes the subtree outside any world, so nothing wakes here, and lists each node in pending
// before its children. A node without a name attribute is called after its tag.
std::unique_ptr<Node> Create(const TemplateLibrary::Blueprint& blueprint, std::vector<Pending>& pending) {
  const std::vector<std::string>* tagComponents = TagRegistry::Find(blueprint.tag);
  if (tagComponents == nullptr) {
    FailAt(blueprint.file, blueprint.line, blueprint.tag, "unknown element");
  }
  auto node = std::make_unique<Node>(blueprint.tag);
  if (const std::string* name = blueprint.Find("name")) {
    node->SetName(*name);
  }
  // An index rather than a reference, because pushing the children's entries can move the vector's
  // elements.
  const std::size_t index = pending.size();
  pending.push_back({node.get(), blueprint.attributes, blueprint.file, blueprint.line});
  for (auto& a : pending[index].attributes) {
    if (a.name == "name") a.used = true;
  }
  auto addComponent = [&](const std::string& type) {
    auto component = ComponentRegistry::Create(type);
    if (!component) {
      FailAt(blueprint.file, blueprint.line, node->Name(), "unknown component " + type);
    }
    node->AddComponent(std::move(component));
  };
  for (const std::string& type : *tagComponents) {
    addComponent(type);
  }
  // Extra components come after those of the tag. Commas become blanks, so "A,B" and "A B" both
  // add A and then B.
  for (auto& a : pending[index].attributes) {
    if (a.name != "component") continue;
    a.used = true;
    std::string list = a.value;
    std::replace(list.begin(), list.end(), ',', ' ');
    std::istringstream in(list);
    std::string type;
    while (in >> type) addComponent(type);
  }
  // The binder points into pending, so its work must be finished before the child loop makes that
  // vector grow.
  Binder bind(*node, &pending[index].attributes, blueprint.file, blueprint.line);
  ApplyNodeAttributes(bind, *node);
  for (const auto& child : blueprint.children) {
    node->AddChild(Create(child, pending));
  }
  return node;
}

}  // namespace

TemplateLibrary::TemplateLibrary(std::filesystem::path assetRoot) : root(std::move(assetRoot)) {}

TemplateLibrary::~TemplateLibrary() = default;

std::filesystem::path TemplateLibrary::FileOf(std::string_view path) const {
  std::string relative(path);
  // Resource paths name the folder "Prefab"; the folder on disk is "prefab".
  const std::size_t slash = relative.find('/');
  // Only the first folder is changed: "Prefab/UI/Box" becomes prefab/UI/Box.xml below the root,
  // with "UI" left as written.
  std::string head = relative.substr(0, slash);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  if (head == "prefab" || head == "scenes") {
    relative.replace(0, slash == std::string::npos ? relative.size() : slash, head);
  }
  return root / (relative + ".xml");
}

bool TemplateLibrary::Exists(std::string_view path) const { return std::filesystem::is_regular_file(FileOf(path)); }

// The reference stays valid while other templates load, since each blueprint sits behind its own
// pointer.
const TemplateLibrary::Blueprint& TemplateLibrary::Load(std::string_view path) {
  if (auto it = blueprints.find(path); it != blueprints.end()) {
    return *it->second;
  }
  const std::filesystem::path file = FileOf(path);
  if (!std::filesystem::is_regular_file(file)) {
    throw TemplateError(std::string(path) + ": no template at " + file.string());
  }
  return Parse(std::string(path), ReadFile(file), file.string());
}

const TemplateLibrary::Blueprint& TemplateLibrary::Parse(const std::string& key, std::string text,
                                                         std::string fileName) {
  // A template enters the cache only after it is read in full, so an include that leads back to it
  // arrives here again and finds its key. If A includes B and B includes A, the second A fails.
  if (std::find(loading.begin(), loading.end(), key) != loading.end()) {
    throw TemplateError(fileName + ": includes itself");
  }
  loading.push_back(key);
  // Runs on exceptions too; a key left behind would make the next load of this template look like
  // a cycle.
  struct PopOnExit {
    std::vector<std::string>& list;
    ~PopOnExit() { list.pop_back(); }
  } pop{loading};

  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    FailAt(fileName, LineOf(text, parsed.offset), "xml", parsed.description());
  }
  const pugi::xml_node top = doc.document_element();

  // Reads one element with its includes and style already laid under it.
  std::function<Blueprint(const pugi::xml_node&)> read = [&](const pugi::xml_node& element) -> Blueprint {
    const int line = LineOf(text, element.offset_debug());
    std::string include;
    std::string style;
    Blueprint own;
    own.tag = element.name();
    own.file = fileName;
    own.line = line;
    for (const pugi::xml_attribute& a : element.attributes()) {
      const std::string name = a.name();
      if (name == "include") {
        include = a.value();
      } else if (name == "style") {
        style = a.value();
      } else {
        own.attributes.push_back({name, a.value(), false});
      }
    }
    for (const pugi::xml_node& child : element.children()) {
      if (child.type() == pugi::node_element) {
        own.children.push_back(read(child));
      }
    }
    // Layers go from weakest to strongest. With size 10 in the include, 20 in the style and none
    // on the element, the node gets 20; a size of its own would win over both.
    Blueprint result;
    result.tag = "node";
    if (!include.empty()) {
      MergeInto(result, Load(include));
      // The included template's own name does not rename the including node.
      std::erase_if(result.attributes, [](const auto& a) { return a.name == "name"; });
    }
    if (!style.empty()) {
      LoadStyles();
      auto it = styles.find(style);
      if (it == styles.end()) {
        FailAt(fileName, line, own.Find("name") ? *own.Find("name") : own.tag, "unknown style " + style);
      }
      MergeInto(result, *it->second);
    }
    MergeInto(result, own);
    return result;
  };

  auto blueprint = std::make_unique<Blueprint>(read(top));
  const Blueprint& ref = *blueprint;
  blueprints[key] = std::move(blueprint);
  return ref;
}

void TemplateLibrary::LoadStyles() {
  if (stylesLoaded) {
    return;
  }
  // Set before any file is read, because a style may include a template that uses a style itself
  // and so calls LoadStyles again. That inner call returns at once and finds just the styles
  // stored so far.
  stylesLoaded = true;
  const std::filesystem::path folder = root / kStyleFolder;
  if (!std::filesystem::is_directory(folder)) {
    return;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".xml") files.push_back(entry.path());
  }
  // Directory order is unspecified. Sorting makes it repeatable which file wins when two define
  // the same style: the later one.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const std::string text = ReadFile(file);
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) {
      FailAt(file.string(), 1, "xml", "cannot be parsed");
    }
    const pugi::xml_node top = doc.document_element();
    if (std::string_view(top.name()) != "styles") {
      continue;  // a template kept beside the styles
    }
    for (const pugi::xml_node& element : top.children("style")) {
      auto style = std::make_unique<Blueprint>();
      style->tag = "node";
      style->file = file.string();
      style->line = LineOf(text, element.offset_debug());
      std::string name;
      std::string include;
      for (const pugi::xml_attribute& a : element.attributes()) {
        const std::string attr = a.name();
        if (attr == "name") {
          name = a.value();
        } else if (attr == "include") {
          include = a.value();
        } else {
          style->attributes.push_back({attr, a.value(), false});
        }
      }
      if (name.empty()) {
        FailAt(style->file, style->line, "style", "a style needs a name");
      }
      if (!include.empty()) {
        // A copy, because the cached template must stay as it is. The style's attributes then win
        // over those of the template.
        Blueprint base = Load(include);
        std::erase_if(base.attributes, [](const auto& a) { return a.name == "name"; });
        MergeInto(base, *style);
        base.tag = Load(include).tag;
        *style = std::move(base);
      }
      styles[name] = std::move(style);
    }
  }
}

Node& TemplateLibrary::Build(const Blueprint& blueprint, Node& parent) {
  std::vector<Pending> pending;
  // All nodes exist before the first Bind. If binding throws, top deletes the unfinished tree and
  // the parent is left untouched.
  std::unique_ptr<Node> top = Create(blueprint, pending);
  for (Pending& p : pending) {
    Binder bind(*p.node, &p.attributes, p.file, p.line);
    for (const auto& component : p.node->Components()) {
      try {
        component->Bind(bind);
      } catch (const TemplateError&) {
        // Passed on unchanged; other exceptions are reported through the binder below, with the
        // component's type name in front.
        throw;
      } catch (const std::exception& error) {
        bind.Fail(std::string(component->TypeName()) + ": " + error.what());
      }
    }
    // By now the node and its components have taken what they know, so an attribute nobody used,
    // such as a misspelled one, stops the build.
    for (const auto& a : p.attributes) {
      if (!a.used) {
        bind.Fail("unknown attribute " + a.name);
      }
    }
  }
  // Comes last, because joining an active parent wakes the components, and they should find their
  // attributes bound.
  return parent.AddChild(std::move(top));
}

Node& TemplateLibrary::Instantiate(std::string_view path, Node& parent) { return Build(Load(path), parent); }

Node& TemplateLibrary::InstantiateText(std::string_view xml, std::string_view name, Node& parent) {
  // The prefix keeps such texts apart from resource paths in the cache, and the erase lets a
  // second text of the same name replace the first.
  std::string key = "text:" + std::string(name);
  blueprints.erase(key);
  return Build(Parse(key, std::string(xml), std::string(name)), parent);
}

// Finds errors in the XML, the includes and the style names. Unknown elements, components and
// attributes show up in Build only.
void TemplateLibrary::Check(std::string_view path) { Load(path); }

void TemplateLibrary::BuildScene(std::string_view path, Node& root) {
  const Blueprint& scene = Load(path);
  // The scene's top element gets no node of its own. Its children are built one by one, so earlier
  // ones are already under the root when a later one binds.
  for (const Blueprint& child : scene.children) {
    Build(child, root);
  }
}

void TemplateLibrary::BuildSceneFile(const std::filesystem::path& file, Node& root) {
  // The path is used as given, not below the asset root, and a file already cached is not read
  // again.
  const std::string key = "file:" + file.string();
  auto it = blueprints.find(key);
  const Blueprint& scene = it != blueprints.end() ? *it->second : Parse(key, ReadFile(file), file.string());
  for (const Blueprint& child : scene.children) {
    Build(child, root);
  }
}

void TemplateLibrary::LoadScene(std::string_view path, World& world) {
  Load(path);  // a broken file fails now, in the caller
  // The callback holds its own copy of the path, because the text behind the view may be gone when
  // the world runs it. The library must live that long too.
  std::string key(path);
  world.LoadScene([this, key](Node& sceneRoot) { BuildScene(key, sceneRoot); });
}

}  // namespace lk
