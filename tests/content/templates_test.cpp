#include "platform/engine/element.h"
#include "platform/engine/resources.h"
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
