// SPDX-License-Identifier: GPL-3.0-or-later
// How a text field shows its text, its caret and what the IME is composing.

#include "platform/engine/game_time.h"
#include "platform/engine/input.h"
#include "platform/render/camera.h"
#include "platform/render/text/text_layout.h"
#include "platform/text/unicode.h"
#include "platform/ui/ui_input.h"

namespace {

// Shows as much of a text field as fits its label, and places the caret and the composition
// underline over it. Show joins the value and the composition, picks the visible part and sets the
// label; ShowCaret then reads the label's new layout. firstShown_ links the two, since it turns a
// position in the whole text into one in the label.
constexpr char32_t kPasswordMask = U'●';
constexpr float kMarkThickness = 2;
constexpr double kBlinkSeconds = 1;

Ref<UIFill> AddMark(std::string name, const UILabel& label) {
  const Ref<UIFill> mark = SceneObject::Create(std::move(name), label.Owner())->Add<UIFill>();
  // With this pivot the position given to PlaceMark is the mark's lower left corner.
  mark->pivot = UISide::bottomLeft;
  mark->color = label.color;
  return mark;
}

void PlaceMark(UIFill& mark, bool shown, Vec2 corner, Vec2 size) {
  mark.SetEnabled(shown);
  mark.Owner().SetLocalPosition(corner);
  mark.SetSize(size);
}

// The line and the x of a caret before that character.
std::pair<int, float> CaretIn(const TextLayout& layout, size_t index) {
  const auto& characters = layout.characters;
  if (index < characters.size()) return {characters[index].line, characters[index].x};
  // After a line break, or in an empty text, no character marks the spot, so alignment decides it:
  // a width of 200 with align 0.5 gives 100.
  if (characters.empty() || characters.back().character == U'\n') {
    return {layout.lineCount - 1, layout.size.x * layout.format.align};
  }
  return {characters.back().line, characters.back().x + characters.back().advance};
}

// The search relies on characters being ordered by line. A line past the last one gives the
// character count.
size_t StartOfLine(const TextLayout& layout, int line) {
  const auto first =
      std::ranges::lower_bound(layout.characters, line, {}, &TextLayout::Placed::line);
  return static_cast<size_t>(first - layout.characters.begin());
}

}  // namespace

void UIInput::Show() {
  std::u32string text = DecodeUtf8(value_).insert(caret_, composition_);
  if (password) std::ranges::fill(text, kPasswordMask);
  // The caret stands after the composed text. Without focus it counts as 0, which scrolls the
  // field back to its start.
  const size_t caret = IsFocused() ? caret_ + composition_.size() : 0;
  firstShown_ = std::min(firstShown_, caret);
  label->SetText(EncodeUtf8(multiline ? VisibleLines(text, caret) : VisibleRun(text, caret)));
  if (placeholder) placeholder->SetActive(text.empty() && !IsFocused());
  // Once the marks exist this also runs without focus, to hide the caret.
  if (IsFocused() || caretMark_) ShowCaret();
}

std::u32string_view UIInput::VisibleRun(std::u32string_view text, size_t caret) {
  // Entry i is the pen's x before character i, so there is one entry more than there are
  // characters.
  std::vector<float> pens{0};
  for (const char32_t character : text) {
    pens.push_back(pens.back() + Font::Advance(character, label->weight) * label->fontSize);
  }
  // The start first moves right until the caret fits, then back left while the whole rest fits,
  // and last the end is cut. With 12 characters of width 10, a label of 50 and the caret at 9,
  // characters 4 to 8 are shown.
  const auto fits = [&](size_t from, size_t to) { return pens[to] - pens[from] <= label->Width(); };
  while (!fits(firstShown_, caret)) ++firstShown_;
  while (firstShown_ > 0 && fits(firstShown_ - 1, text.size())) --firstShown_;
  size_t end = text.size();
  while (!fits(firstShown_, end)) --end;
  return text.substr(firstShown_, end - firstShown_);
}

std::u32string_view UIInput::VisibleLines(std::u32string_view text, size_t caret) {
  const TextLayout whole(EncodeUtf8(text), label->Format());
  const float spare = std::max(0.0f, label->Height() - label->fontSize);
  // The first line needs only the font size and each further one a full line height: a height of
  // 100, font size 20 and lineHeight 1.5 leave 80 / 30, so three lines fit.
  const int room = 1 + static_cast<int>(spare / (label->fontSize * label->lineHeight));
  const int caretLine = CaretIn(whole, caret).first;
  int first = std::min(CaretIn(whole, firstShown_).first, std::max(0, whole.lineCount - room));
  first = std::max(first, caretLine - room + 1);

  firstShown_ = StartOfLine(whole, first);
  text = text.substr(firstShown_, StartOfLine(whole, first + room) - firstShown_);
  // A line break left at the end would make the label lay out one more, empty line.
  if (first + room < whole.lineCount && text.ends_with(U'\n')) text.remove_suffix(1);
  return text;
}

Vec2 UIInput::PlaceBefore(size_t index) const {
  const auto layout = label->Layout();
  // The inner minimum stops the unsigned subtraction from wrapping when the index lies before the
  // shown part.
  const auto [line, x] = CaretIn(*layout, index - std::min(index, firstShown_));
  return label->TextOrigin() + Vec2(x, layout->LineTop(line) - layout->fontSize);
}

void UIInput::MoveCaretTo(Vec2 pointInLabel) {
  const size_t shown = label->Layout()->characters.size();
  const size_t last = std::min(firstShown_ + shown, DecodeUtf8(value_).size());
  // The end is last + 1 so that the place after the final character counts, and so the range is
  // never empty.
  const auto places = std::views::iota(std::min(firstShown_, last), last + 1);
  MoveCaret(std::ranges::min(places, {}, [&](size_t index) {
    const Vec2 way = PlaceBefore(index) + Vec2(0, label->fontSize / 2) - pointInLabel;
    // Height is compared first, so the nearest line wins before the nearest character in it.
    return std::pair(std::abs(way.y), std::abs(way.x));
  }));
}

void UIInput::ShowCaret() {
  if (!caretMark_) caretMark_ = AddMark("Caret", *label);
  if (!compositionMark_) compositionMark_ = AddMark("Composition", *label);
  const Vec2 start = PlaceBefore(caret_);
  const Vec2 end = PlaceBefore(caret_ + composition_.size());
  // Time counts from the last caret move, so the caret is lit for the first half second after each
  // one.
  const bool lit = std::fmod(Time::RealNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2;
  PlaceMark(*caretMark_, IsFocused() && lit, end, {kMarkThickness, label->fontSize});
  // When the composition wraps, only its part on the caret's line is underlined, from the text's
  // left edge.
  const float left = start.y == end.y ? start.x : label->TextOrigin().x;
  PlaceMark(*compositionMark_, !composition_.empty(), {left, end.y - kMarkThickness},
            {end.x - left, kMarkThickness});

  const Ref<Camera> camera = Camera::Showing(Owner());
  if (IsFocused() && camera) {
    // The IME is given the caret's place on the screen.
    Input::SetTextEntryArea(camera->WorldToScreen() * caretMark_->WorldBounds());
  }
}
