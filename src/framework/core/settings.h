#pragma once

// The settings assets are templates under "Setting/" that carry one component.

#include "platform/engine/curve.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/engine/template.h"
#include "platform/engine/component.h"

// Loads the asset on first use and keeps it. Empty while the resource is missing.
template <class Setting>
Ref<Setting> LoadSetting(std::string_view path) {
  struct Loaded {
    TemplatePtr inst_;
  };
  TemplatePtr& asset = PerRun<Loaded>().inst_;
  if (!asset) asset = Resources().LoadTemplate(path);
  return asset ? asset->template Get<Setting>() : nullptr;
}

// Where the server is, how long to wait for it and what to show meanwhile.
class NetworkSetting : public Component {
 public:
  struct NetworkInfo {
    void Bind(Binder& bind);

    std::string appUrl_ = "http://";
    std::string resUrl_ = "http://";
  };

  static Ref<NetworkSetting> Instance() { return LoadSetting<NetworkSetting>("Setting/Network"); }
  static const NetworkInfo& Data() { return Instance()->production_; }

  // Whether a wait that began at this real time has lasted too long.
  bool IsTimedOut(double startTime) const;
  void Bind(Binder& bind) override;

  TemplatePtr connectionView_;
  float timeout_ = 0;  // seconds; 0 or less means none
  NetworkInfo develop_;
  NetworkInfo test_;
  NetworkInfo staging_;
  NetworkInfo production_;
};

// What all dialogs share.
class DialogSetting : public Component {
 public:
  static Ref<DialogSetting> Instance() { return LoadSetting<DialogSetting>("Setting/Dialog"); }

  void Bind(Binder& bind) override;

  TemplatePtr dialogMainUI_;
  TemplatePtr dialogMask_;
  Curve startAniCurve_;
  Curve endAniCurve_;
};
