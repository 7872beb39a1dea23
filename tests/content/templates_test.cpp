// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/element.h"
#include "platform/engine/resources.h"
#include "platform/engine/singleton.h"
#include "support/engine_test.h"

namespace {

// Other XML resources are read through the templates that name them, and a template with a required
// parameter through those that include it.
bool StandsAlone(const Element& document) {
  const bool makesObjects = document.name == "object" || document.name == "scene" ||
                            document.name == "include" ||
                            Resources().LoadXml("Elements/" + document.name);
  return makesObjects && std::ranges::none_of(document.children, [](const Element& child) {
           return child.name == "param" && !child.Find("default");
         });
}

// The paths of an object and its descendants where a manager shares its object with another
// component.
void FindCrowdedObjects(const SceneObject& object, const std::string& path,
                        std::vector<std::string>& crowded, int& seen) {
  const auto managers = std::ranges::count_if(object.ComponentList(), [](const auto& component) {
    return dynamic_cast<const SingletonBase*>(component.get()) != nullptr;
  });
  seen += static_cast<int>(managers);
  if (managers > 0 && object.ComponentList().size() > 1) crowded.push_back(path);
  for (const auto& child : object.ChildList()) {
    FindCrowdedObjects(*child, path + "/" + child->Name(), crowded, seen);
  }
}

}  // namespace

using Content = EngineTest;

TEST_F(Content, EveryTemplateAndSceneLoads) {
  int loaded = 0;
  for (const std::string& path : ListResources("", ".xml")) {
    try {
      if (StandsAlone(*Resources().LoadXml(path)))
        loaded += Resources().LoadTemplate(path) != nullptr;
    } catch (const LoadError& error) {
      ADD_FAILURE() << path << ": " << error.what();
    }
  }
  EXPECT_GT(loaded, 0);
}

// A manager that finds itself a duplicate destroys its whole object, and with it whatever else is
// there.
TEST_F(Content, EveryManagerHasAnObjectToItself) {
  std::vector<std::string> crowded;
  int seen = 0;
  for (const std::string& path : ListResources("", ".xml")) {
    if (!StandsAlone(*Resources().LoadXml(path))) continue;
    if (const TemplatePtr loaded = Resources().LoadTemplate(path)) {
      FindCrowdedObjects(loaded->Root(), path, crowded, seen);
    }
  }
  EXPECT_GT(seen, 10);
  EXPECT_THAT(crowded, testing::IsEmpty());
}
