// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/text/text_layout.h"

namespace {

// Breaks a styled text into lines, shrinks it until it fits its box and gives each character kept
// its line and x. The constructor drives it all: it measures the characters once, has BreakLines
// split them through TakeLine, one line at a time, and repeats this at smaller sizes while Fits
// refuses. Lines still over the limit are cut off, and only then are lengths turned into units.
constexpr std::u32string_view kNeverFirst =
    U" 　、。，．・：；？！ー～〜…‥」』）】〕］｝〉》’”％ぁぃぅぇぉっゃゅょゎ"
    U"ァィゥェォッャュョヮヵヶゝゞヽヾ々♪!?,.:;)]}%";
constexpr std::u32string_view kNeverLast = U"「『（【〔［｛〈《‘“([{¥￥";
constexpr float kAscent = 0.88f;  // of the square that a kanji fills
constexpr float kSmallestFontSize = 8;
constexpr float kShrinkStep = 0.96f;
// A word or a number is shrunk this far before it is split.
constexpr float kSmallestShareForWords = 0.6f;
// Slack in units, so that rounding does not wrap or shrink a text that fits exactly. It is also
// the least font size, which keeps the division in BreakLines off zero.
constexpr float kTolerance = 0.01f;

bool IsBlank(char32_t character) {
  return character <= U' ' || character == U'　';
}

bool IsInWord(char32_t character) {
  return (character > U' ' && character < U'ɐ') || (character >= U'０' && character <= U'９');
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsInWord(before) && IsInWord(after)) return false;
  return kNeverLast.find(before) == kNeverLast.npos && kNeverFirst.find(after) == kNeverFirst.npos;
}

// Lengths are in font sizes, so one measuring serves every size that is tried.
struct Line {
  size_t end = 0;
  float width = 0;
  bool splitsWord = false;
};

using Characters = std::span<const TextLayout::Placed>;

Line TakeLine(Characters characters, size_t start, float room) {
  Line whole{start};
  std::optional<Line> lastBreak;
  float pen = 0;
  for (size_t i = start; i < characters.size(); ++i) {
    const char32_t character = characters[i].character;
    if (character == U'\n') return {i + 1, whole.width};
    if (i > start && MayBreakBetween(characters[i - 1].character, character)) lastBreak = whole;
    pen += characters[i].advance;
    // Blanks may overhang the room. Otherwise the line ends at the last allowed break: with
    // advances of 1 and room for 3, "あいう。" breaks after い, since 。 may not start a line. Testing i
    // > start gives even the narrowest line one character, so BreakLines always moves on.
    if (!IsBlank(character) && pen > room && i > start) {
      return lastBreak.value_or(Line{i, whole.width, true});
    }
    whole = {i + 1, IsBlank(character) ? whole.width : pen};
  }
  return {characters.size(), std::min(pen, std::max(room, whole.width))};
}

std::vector<Line> BreakLines(Characters characters, float boxWidth, float fontSize) {
  const float room = boxWidth > 0 ? (boxWidth + kTolerance) / fontSize : INFINITY;
  std::vector<Line> lines;
  for (size_t start = 0; start < characters.size(); start = lines.back().end) {
    lines.push_back(TakeLine(characters, start, room));
  }
  // An empty text, or one that ends in a line break, gets a last empty line. SizeOf and the
  // constructor need at least one line.
  if (characters.empty() || characters.back().character == U'\n') {
    lines.push_back({characters.size()});
  }
  return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines, float fontSize, float lineHeight) {
  const float width = std::ranges::max(lines, {}, &Line::width).width;
  return Vec2(width, 1 + static_cast<float>(lines.size() - 1) * lineHeight) * fontSize;
}

bool Fits(const std::vector<Line>& lines, size_t mostLines, const TextFormat& format, float size) {
  if (lines.size() > mostLines) return false;
  if (format.box.y <= 0) return true;
  if (SizeOf(lines, size, format.lineHeight).y > format.box.y + kTolerance) return false;
  // With a wanted size of 24, a split word is refused down to 14.4 and accepted below that.
  return size < format.fontSize * kSmallestShareForWords ||
         std::ranges::none_of(lines, &Line::splitsWord);
}

// The lines that the text itself asks for are always allowed.
size_t MostLines(Characters characters, int maxLines) {
  if (maxLines <= 0) return std::numeric_limits<size_t>::max();
  const auto breaks = std::ranges::count(characters, U'\n', &StyledCharacter::character);
  return std::max<size_t>(maxLines, breaks + 1);
}

}  // namespace

TextLayout::TextLayout(std::string source, const TextFormat& wanted)
    : text(std::move(source)), format(wanted), fontSize(std::max(wanted.fontSize, kTolerance)) {
  for (const StyledCharacter& styled : ReadText(text, format.markup)) {
    characters.push_back({styled, 0, 0, Font::Advance(styled.character, format.weight)});
  }

  const size_t mostLines = MostLines(characters, format.maxLines);
  std::vector<Line> lines = BreakLines(characters, format.box.x, fontSize);
  // The size is tested before each step, so the last step may end just under 8: from 24, 27 steps
  // give about 7.97.
  while (format.shrink && fontSize > kSmallestFontSize &&
         !Fits(lines, mostLines, format, fontSize)) {
    fontSize *= kShrinkStep;
    lines = BreakLines(characters, format.box.x, fontSize);
  }
  if (lines.size() > mostLines) lines.resize(mostLines);
  // Characters of dropped lines go too, so that the loop below places each one that is left.
  characters.resize(lines.back().end);
  size = SizeOf(lines, fontSize, format.lineHeight);

  size_t next = 0;
  for (const Line& line : lines) {
    // The widest line starts at 0. A line of 60 in a width of 100 starts at 20 when align is 0.5.
    for (float pen = (size.x - line.width * fontSize) * format.align; next < line.end; ++next) {
      Placed& placed = characters[next];
      placed.line = lineCount;
      placed.x = pen;
      placed.advance *= fontSize;
      pen += placed.advance;
    }
    ++lineCount;
  }
}

float TextLayout::Baseline(int line) const {
  return LineTop(line) - fontSize * kAscent;
}
