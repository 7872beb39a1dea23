// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_popup_list.h"

#include "platform/engine/binder.h"
#include "platform/render/camera.h"
#include "platform/ui/overlay.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_play_sound.h"

namespace {

// Builds a drop-down out of ordinary scene objects at each opening and destroys it on closing, so
// list_ alone tells whether it is open. Open creates the list beside its owner, then the backdrop,
// the window and a row per item. A row's click closes the list and sets the value, while the
// backdrop's click only closes it. The items are read while opening, so a later change to them
// shows at the next opening.
constexpr float kGap = 4;

template <class Widget>
Ref<Widget> AddWidget(std::string name, Ref<SceneObject> parent, Vec2 size) {
  const Ref<Widget> widget = SceneObject::Create(std::move(name), parent)->template Add<Widget>();
  widget->SetSize(size);
  return widget;
}

}  // namespace

void UIPopupList::SetValue(std::string value) {
  // Stored and shown before onChange runs, so a listener that reads Value gets the new one.
  value_ = std::move(value);
  if (label) label->SetText(value_);
  onChange.Run(value_);
}

void UIPopupList::OnCreate() {
  TapArea::Ensure(Owner());
  // An empty value leaves the label with the text it was set up with.
  if (label && !value_.empty()) label->SetText(value_);
}

void UIPopupList::OnClick() {
  if (IsEnabled()) Open();
}

void UIPopupList::Open() {
  if (list_ || items.empty()) return;
  // As wide as the button, and tall enough for the rows plus padding at both ends: 4 rows of 52
  // with padding 12 make 232.
  const Vec2 size(UIRect::On(Owner())->Width(),
                  static_cast<float>(items.size()) * rowHeight + 2 * padding);
  // Beside the button rather than under it, which is still sunk by the press.
  list_ = SceneObject::Create("Drop-down List", Owner().Parent());
  list_->SetLayer(Owner().Layer());
  list_->SetLocalPosition(ListPosition(size));
  RaiseAboveScreen(*list_);

  AddBackdrop();
  const Ref<UISprite> window = AddWidget<UISprite>("Window", list_, size);
  window->SetSprite(background);
  TapArea::Ensure(window->Owner());
  for (int index = 0; index < std::ssize(items); ++index) AddRow(index, size);
}

void UIPopupList::Close() {
  // Clears list_ before destroying the object, so IsOpen is already false by then. With nothing
  // open it does nothing, which OnDisable relies on.
  if (list_) std::exchange(list_, nullptr)->Destroy();
}

// Below the button, but pushed up as far as is needed to stay on screen.
Vec2 UIPopupList::ListPosition(Vec2 listSize) const {
  const Rect button = UIRect::On(Owner())->LocalBounds();
  // Counted in the space of the owner's parent, which is also the list's parent. A button at
  // height 0 whose lower edge is at -25 puts the top of the list at -29, and the centre of a list
  // 232 high at -145.
  Vec2 centre = Vec2(Owner().LocalPosition()) + Vec2(button.Center().x, button.y - kGap);
  centre.y -= listSize.y / 2;
  if (const auto screen = AnchorTarget{.screen = true}.RectFor(Owner())) {
    // Keeps the lower edge a gap above the screen's. With the screen's edge at -100 and a height
    // of 232, the centre is at least 20.
    centre.y = std::max(centre.y, screen->y + kGap + listSize.y / 2);
  }
  return centre;
}

void UIPopupList::AddBackdrop() {
  const Ref<UIWidget> backdrop = AddWidget<UIWidget>("Backdrop", list_, Vec2(0));
  // Created without a size, the backdrop gets its extent from these anchors, which tie its edges
  // to the screen.
  backdrop->EditAnchors() = EdgeAnchors::Stretch(Vec4(0), {.screen = true});
  const Ref<UIButton> button = backdrop->Owner().Add<UIButton>();
  button->pressedScale = 1;
  button->onClick.Add(*this, [this] { Close(); });
}

void UIPopupList::AddRow(int index, Vec2 listSize) {
  const Vec2 size(listSize.x - 2 * padding, rowHeight);
  const Ref<UISprite> mark = AddWidget<UISprite>(fmt::format("Item{}", index), list_, size);
  // Rows are matched by text, so duplicates of the value are all highlighted.
  if (items[index] == value_) mark->SetSprite(highlight);
  SceneObject& row = mark->Owner();
  const float fromTop = padding + (static_cast<float>(index) + 0.5f) * rowHeight;
  // Rows hang from the top of a list whose origin is its centre. In a list 232 high, row 0 is
  // centred 38 below the top, at 78, and row 1 at 26.
  row.SetLocalPosition(Vec2(0, listSize.y / 2 - fromTop));
  row.Add<UIPlaySound>();
  // The row holds its own copy of the item, so it stays valid if items changes while the list is
  // open.
  row.Add<UIButton>()->onClick.Add(*this, [this, item = items[index]] {
    // Closed first, so that an onChange listener finds the list shut and may open it again.
    Close();
    SetValue(item);
  });

  // The row is already inset by the padding, and its text is inset once more: a list 300 wide has
  // rows of 276 and labels of 252.
  const Ref<UILabel> text = AddWidget<UILabel>("Label", row, size - Vec2(2 * padding, 0));
  text->SetText(items[index]);
  text->color = textColor;
  text->fontSize = fontSize;
  text->align = UISide::left;
  text->maxLines = 1;
}

void UIPopupList::Bind(Binder& bind) {
  BIND_FIELD(items);
  bind.Optional("value", value_);
  BIND_OPTIONAL(label);
  BIND_OPTIONAL(background);
  BIND_OPTIONAL(highlight);
  BIND_FIELD(textColor);
  BIND_FIELD(fontSize);
  BIND_FIELD(rowHeight);
  BIND_FIELD(padding);
  BIND_FIELD(onChange);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(UIPopupList);
