// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/template_expander.h"

#include "platform/engine/field.h"
#include "platform/engine/resources.h"
#include "platform/engine/template_parameters.h"
#include "platform/engine/theme.h"

namespace {

// Turns a template document into one plain tree of objects and components. Instantiate fills in
// the parameters, expands the document's own body, and then applies the attributes and children of
// the use. Expand and Include call it again for each nested template, with depth_ counting the
// nesting. Slots stay in the tree throughout, because an outer use may still fill them, and
// ExpandTemplate removes the rest at the end.
constexpr int kDeepestInclude = 32;
// Attributes that a use sets on the object itself. Any other goes to the forward component or is
// refused.
constexpr std::array kObjectAttributes = {"name",   "at",  "scale", "rotation",
                                          "active", "tag", "layer"};

Element* ChildNamed(Element& parent, std::string_view name) {
  const auto child = std::ranges::find(parent.children, name, &Element::name);
  return child == parent.children.end() ? nullptr : &*child;
}

// Visits the objects of a tree, the shallowest first, until one gives a result.
template <class Visit>
Element* SearchObjects(Element& root, Visit visit) {
  // The queue grows while it is walked, which gives the breadth-first order. Only object children
  // are queued, so nothing inside a component is found.
  std::vector<Element*> queue{&root};
  for (size_t i = 0; i < queue.size(); ++i) {
    if (Element* match = visit(*queue[i])) return match;
    for (Element& child : queue[i]->children) {
      if (child.name == "object") queue.push_back(&child);
    }
  }
  return nullptr;
}

// Follows a path of names, each searched at any depth below the one before. For \"Panel/Title\" it
// takes the shallowest Panel under the root, then the shallowest Title under that Panel, even if
// other objects lie between.
Element& ObjectAt(Element& root, const Element& override) {
  Element* object = &root;
  for (const std::string_view name : SplitList(override.Require("object"), '/')) {
    const Element* scope = object;
    object = SearchObjects(*object, [&](Element& each) {
      // The search begins at the scope itself, which must not match, or a child of the same name
      // could not be reached.
      return &each != scope && each.Value("name") == name ? &each : nullptr;
    });
    if (!object) override.Fail(fmt::format("there is no object \"{}\" to override", name));
  }
  return *object;
}

void RemoveSlots(Element& object) {
  std::erase_if(object.children, [](const Element& child) { return child.name == "slot"; });
  for (Element& child : object.children) RemoveSlots(child);
}

// Joins a component to the one of the same name, if the object has it: given attributes replace
// the existing ones, and children are added after the existing ones.
void MergeComponent(Element& object, Element component) {
  Element* existing = ChildNamed(object, component.name);
  if (!existing) return object.children.push_back(std::move(component));
  for (auto& attribute : component.attributes) existing->Set(std::move(attribute));
  std::ranges::move(component.children, std::back_inserter(existing->children));
}

// Styles come before the use's own attributes, which therefore win.
void ApplyStyles(Element& use) {
  const std::optional<std::string> names = use.Take("style");
  Element styled;
  // Without a style attribute the default style is tried, and it may be missing. A style asked for
  // by name must exist. Later names win: in \"big red\", red overrides what big sets.
  const std::string wanted = names.value_or("default");
  for (const std::string_view name : SplitList(wanted, ' ')) {
    const Element* style = Theme::Style(use.name, name);
    if (!style && names) use.Fail(fmt::format("<{}> has no style \"{}\"", use.name, name));
    if (!style) continue;
    for (const auto& attribute : style->attributes) {
      // These two attributes identify the style and are not part of what it sets.
      if (attribute.name != "element" && attribute.name != "name") styled.Set(attribute);
    }
  }
  for (auto& attribute : use.attributes) styled.Set(std::move(attribute));
  use.attributes = std::move(styled.attributes);
}

class Expander {
 public:
  explicit Expander(AssetLibrary& assets) : assets_(assets) {}

  // The document as this use of it asks for it. Its own slot is still in it.
  Element Instantiate(Element document, Element use) {
    // Comes first because it takes the parameters out of the use; ApplyAttributes would otherwise
    // treat them as attributes of the object.
    TemplateParameters(document, use).ApplyTo(document);
    const Element* forward = ChildNamed(document, "forward");
    // Copied into a string, since the erase below invalidates the pointer.
    const std::string forwardTo = forward ? forward->Require("to") : "";
    std::erase_if(document.children, [](const Element& child) { return child.name == "forward"; });

    // The body is expanded before the use's children are applied, so that overrides can reach
    // objects which came from nested templates.
    Element object = Expand(std::move(document));
    ApplyAttributes(object, use, forwardTo);
    ApplyChildren(object, std::move(use.children), true);
    return object;
  }

 private:
  Element Expand(Element element) {
    // Components and slots stay as they are; the children of a component are not expanded.
    if (IsComponentElement(element) || element.name == "slot") return element;
    if (element.name != "object" && element.name != "scene") return Include(std::move(element));
    if (element.name == "scene") element.Take("index");
    element.name = "object";
    for (Element& child : element.children) child = Expand(std::move(child));
    return element;
  }

  Element Include(Element use) {
    const bool isThemed = use.name != "include";
    // An element named button, for example, loads Elements/button, while an include names its path
    // itself.
    const std::string path = isThemed ? "Elements/" + use.name : use.Require("template");
    const auto document = assets_.LoadXml(path);
    if (!document && isThemed) use.Fail(fmt::format("there is no element <{}>", use.name));
    if (!document) use.Fail(fmt::format("there is no template \"{}\"", path));
    // Includes nest up to 32 deep; the next one fails here, which ends a template that contains
    // itself.
    if (depth_ == kDeepestInclude) use.Fail(fmt::format("\"{}\" includes itself", path));

    // Styles are merged before Instantiate reads the attributes, so a style can also supply
    // parameters.
    if (isThemed) ApplyStyles(use);
    if (!isThemed) use.Take("template");
    ++depth_;
    Element object = Instantiate(*document, std::move(use));
    --depth_;
    // The last part of the path serves as the name: Elements/panel gives panel. Without a slash,
    // rfind gives npos, and adding 1 wraps to 0, so the whole path is used.
    if (!object.Find("name")) object.Set({"name", path.substr(path.rfind('/') + 1), object.where});
    return object;
  }

  static void ApplyAttributes(Element& object, const Element& use, const std::string& forwardTo) {
    for (const Element::Attribute& attribute : use.attributes) {
      if (std::ranges::count(kObjectAttributes, attribute.name)) {
        object.Set(attribute);
      } else if (!forwardTo.empty()) {
        MergeComponent(object, {forwardTo, use.where, {attribute}});
      } else {
        use.Fail(fmt::format("<{}> has no attribute \"{}\"", use.name, attribute.name));
      }
    }
  }

  // Sorts the children of a use or an override: components merge into the object, other elements
  // are expanded and inserted, and overrides wait until last, so that they can name objects added
  // beside them.
  void ApplyChildren(Element& object, std::vector<Element> children, bool atSlot) {
    std::vector<Element> added;
    std::vector<Element> overrides;
    for (Element& child : children) {
      if (IsComponentElement(child)) {
        MergeComponent(object, std::move(child));
      } else if (child.name == "override") {
        overrides.push_back(std::move(child));
      } else {
        added.push_back(Expand(std::move(child)));
      }
    }
    Insert(object, std::move(added), atSlot);
    for (Element& override : overrides) Override(object, std::move(override));
  }

  // The slot is used up, so that one among the new children can take its place.
  static void Insert(Element& object, std::vector<Element> added, bool atSlot) {
    const auto holdsSlot = [](Element& each) { return ChildNamed(each, "slot") ? &each : nullptr; };
    // With no slot, or for an override, the new children go to the end of the object itself.
    Element* holder = atSlot ? SearchObjects(object, holdsSlot) : nullptr;
    auto& siblings = (holder ? *holder : object).children;
    auto place = siblings.end();
    // Erase returns the position after the slot, so the new children stand exactly where it was.
    if (holder) place = siblings.erase(std::ranges::find(siblings, "slot", &Element::name));
    siblings.insert(place, std::move_iterator(added.begin()), std::move_iterator(added.end()));
  }

  void Override(Element& root, Element override) {
    Element& object = ObjectAt(root, override);
    // Taken only after ObjectAt has read it, and before ApplyAttributes, which would refuse it.
    override.Take("object");
    // With no forward target, an override can set only the object's own attributes; a component is
    // changed by a child element.
    ApplyAttributes(object, override, "");
    ApplyChildren(object, std::move(override.children), false);
  }

  AssetLibrary& assets_;
  int depth_ = 0;
};

}  // namespace

Element ExpandTemplate(const Element& document, AssetLibrary& assets) {
  // The document is treated as an include without attributes, so its parameters take their
  // defaults, and one without a default fails.
  Element tree = Expander(assets).Instantiate(document, {"include", document.where});
  RemoveSlots(tree);
  return tree;
}
