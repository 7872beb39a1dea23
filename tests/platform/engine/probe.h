// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/binder.h"

// Writes each of its hooks into one shared trace, as "object.Hook".
class Probe : public Component {
 public:
  static std::vector<std::string> TakeTrace();
  static void Trace(std::string line);

  void Note(const std::string& text) { Trace(Owner().Name() + "." + text); }
  void Bind(Binder& bind) override;

  int number = 0;
  Ref<SceneObject> other;
  Event event;
  bool throwsOnStart = false;

 private:
  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override;
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
};
