// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"

// Lets a row of dots grow behind the loading text, again and again.
class LoadingAnimationController : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(loadingLabel);
    BIND_FIELD(numDots);
    BIND_FIELD(speedTextAnimation);
    BIND_FIELD(initialText);
  }

 private:
  void Start() override {
    loadingLabel->SetText(initialText);
    CallEvery(speedTextAnimation, speedTextAnimation, "Tick", [this] { Tick(); });
  }

  void Tick() {
    if (indexText > numDots) indexText = 0;
    loadingLabel->SetText(initialText + std::string(indexText, '.'));
    ++indexText;
  }

  Ref<UILabel> loadingLabel;
  int numDots = 3;
  float speedTextAnimation = 0.3f;  // seconds between ticks
  std::string initialText;
  int indexText = 0;
};

REGISTER_COMPONENT(LoadingAnimationController);
