// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/services/asset_bundle_manager.h"
#include "platform/engine/component.h"

class UILabel;
class UITexture;
class UIWidget;
namespace rows {
struct News;
}

// One notice of a page: a title or a banner, whose body unfolds on a tap.
class NewsTitle : public Component {
 public:
  using OpenNews = std::function<void(Ref<SceneObject> title)>;
  using CloseNews = std::function<void()>;

  // Hangs itself under the title before it.
  void InitNews(const rows::News& news, OpenNews callBackOnOpen, CloseNews callBackOnClose);
  void OnClick();
  void OpenDetail();
  void CloseDetail();
  void CheckMark(bool setMark) { newMark_->SetActive(setMark); }

  void Bind(Binder& bind) override;

 private:
  static constexpr float buttonHeightOffset = 16;
  static constexpr float buttonSpacing = 10;
  static constexpr float kBodyRows = 3;  // an unfolded body, in heights of a plain title

  void ImageLoadFromAssetBundle(const std::string& path);
  void GachaTextureLoadComplete(const AssetBundleManager::SingleOutput& output,
                                const std::string& error);
  void HangUnderPrevious();
  float FoldedHeight() const;
  void ShowFold();

  Ref<SceneObject> detailNews_;
  Ref<UILabel> titleLabel_;
  Ref<UILabel> contenLabel_;
  Ref<UILabel> timeLabel_;
  Ref<SceneObject> newMark_;
  Ref<UITexture> newsTexture_;
  Ref<UIWidget> caption_;  // where the title stands beside a banner
  Ref<UIWidget> background;
  bool isOpen_ = false;
  std::string idNews_;
  OpenNews callBackOnOpen_;
  CloseNews callBackOnClose_;
  float detailBasePositionY = 0;
  float titleBaseHeight = 0;
};
