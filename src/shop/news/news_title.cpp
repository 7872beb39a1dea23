// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/news/news_title.h"

#include "framework/player/new_mark_manager.h"
#include "network/models/news_models.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/time/date_time.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_texture.h"

namespace {

// Draws one notice as a title that unfolds to show its body. InitNews has to come first, since it
// stores the callbacks and the measures that ShowFold works from. A click then opens or closes the
// body and tells the owner through a callback. An image arrives later, if the notice has one:
// GachaTextureLoadComplete puts it in place of the background and lays the title out again.
void MoveToHeight(SceneObject& object, float y) {
  object.SetLocalPosition(Vec2(object.LocalPosition().x, y));
}

std::string LocalTimeText(const std::string& stored) {
  const std::optional<DateTime> time = DateTime::TryParse(stored);
  // A time that cannot be parsed leaves the label blank.
  return time ? time->ToLocal().ToString("yyyy/MM/dd HH:mm") : "";
}

}  // namespace

void NewsTitle::InitNews(const rows::News& news, OpenNews callBackOnOpen,
                         CloseNews callBackOnClose) {
  callBackOnOpen_ = std::move(callBackOnOpen);
  callBackOnClose_ = std::move(callBackOnClose);
  idNews_ = news.code;
  titleLabel_->SetText(news.important == 1 ? "【重要】" + news.title : news.title);
  contenLabel_->SetText(news.desc);
  timeLabel_->SetText(LocalTimeText(news.start_at));
  // Both measures are taken once, before a banner can replace the background. ShowFold reckons
  // from them and not from the current position, so repeated calls do not add up.
  detailBasePositionY = detailNews_->LocalPosition().y;
  titleBaseHeight = background->Height() + buttonHeightOffset;
  CheckMark(NewMarks(NewMarkManager::NEWS).IsNewById(idNews_));
  ShowFold();
  HangUnderPrevious();
  if (!news.img_path.empty()) ImageLoadFromAssetBundle(news.img_path);
}

void NewsTitle::HangUnderPrevious() {
  const int index = Owner().SiblingIndex();
  // The first title keeps the anchors of its template. Each later one hangs from the sibling
  // above, so that it moves down when that one unfolds; it must therefore already be in its place
  // among the siblings.
  if (index == 0) return;
  Get<UIWidget>()->EditAnchors().top =
      EdgeAnchor{.absolute = buttonSpacing, .target = {Owner().Parent()->Child(index - 1)}};
}

void NewsTitle::ImageLoadFromAssetBundle(const std::string& path) {
  AssetBundleManager::LoadSingleAssetbundle("Assets/ABResource/Resources/AB/Sprite/News/" + path,
                                            WhileAlive(&NewsTitle::GachaTextureLoadComplete));
}

void NewsTitle::GachaTextureLoadComplete(const AssetBundleManager::SingleOutput& output,
                                         const std::string& error) {
  if (!error.empty()) return CLog::Error("Map Fail - Error : " + error);
  // The texture is optional in the template; without it, or without a loaded asset, the title
  // keeps its plain look.
  if (!newsTexture_ || output.empty()) return;
  newsTexture_->picture = std::dynamic_pointer_cast<Picture>(output.begin()->second);
  newsTexture_->aspectLock = AspectLock::none;
  // The texture takes its picture's size here, before its height is used for the mark, the tap
  // area and the fold.
  newsTexture_->MakePixelPerfect();
  newsTexture_->Owner().SetActive(true);
  background->Owner().SetActive(false);

  const float middle = newsTexture_->Owner().LocalPosition().y - newsTexture_->Height() / 2;
  titleLabel_->EditAnchors() = EdgeAnchors::Stretch(Vec4(0), {&caption_->Owner()});
  MoveToHeight(*newMark_, middle);
  const Ref<TapArea> area = Get<TapArea>();
  area->offset = {0, middle};
  area->size = Vec2(background->Width(), newsTexture_->Height());
  ShowFold();
}

float NewsTitle::FoldedHeight() const {
  const bool hasBanner = newsTexture_ && newsTexture_->picture;
  return hasBanner ? buttonHeightOffset + newsTexture_->Height() : titleBaseHeight;
}

void NewsTitle::ShowFold() {
  detailNews_->SetActive(isOpen_);
  // The body moves down by as much as the banner is taller than the plain title. With a base
  // height of 80, an offset of 10 and a banner of 200, the folded height is 210 and the body lies
  // 130 lower; without a banner it does not move.
  MoveToHeight(*detailNews_, detailBasePositionY - (FoldedHeight() - titleBaseHeight));
  // An open title grows by a fixed number of base heights, whatever the length of its text.
  Get<UIWidget>()->SetHeight(FoldedHeight() + (isOpen_ ? kBodyRows * titleBaseHeight : 0));
}

void NewsTitle::OnClick() {
  CheckMark(false);
  if (isOpen_) return CloseDetail();
  OpenDetail();
}

void NewsTitle::OpenDetail() {
  isOpen_ = true;
  ShowFold();
  NewMarks(NewMarkManager::NEWS).IdentifyData(idNews_);
  // Called last, so that the owner finds the title already unfolded at its new height.
  callBackOnOpen_(&Owner());
}

void NewsTitle::CloseDetail() {
  isOpen_ = false;
  ShowFold();
  callBackOnClose_();
}

void NewsTitle::Bind(Binder& bind) {
  BIND_FIELD(detailNews_);
  BIND_FIELD(titleLabel_);
  BIND_FIELD(contenLabel_);
  BIND_FIELD(timeLabel_);
  BIND_FIELD(newMark_);
  BIND_FIELD(background);
  BIND_OPTIONAL(newsTexture_);
  BIND_OPTIONAL(caption_);
  BIND_METHOD(OnClick);
  BIND_METHOD(CloseDetail);
}

REGISTER_COMPONENT(NewsTitle);
