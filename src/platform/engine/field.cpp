// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/field.h"

#include <charconv>

#include "platform/engine/component.h"
#include "platform/engine/curve.h"
#include "platform/engine/resources.h"
#include "platform/engine/theme.h"

namespace {

// Reads the texts of template attributes into typed fields. Lists are cut and trimmed by
// SplitList, single numbers go through ParseNumber, and ParseTuple adds a check of the count for
// types made of several. Objects and components are found through FieldContext, which searches
// outward from the object that holds the field, while assets come from the context's library. A
// text that does not fit ends in std::invalid_argument, which quotes it.
constexpr std::string_view kBlanks = " \t\r\n";

[[noreturn]] void Refuse(std::string_view text, std::string_view wanted) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, wanted));
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// Base is empty for decimal numbers, or 16 for the hexadecimal parts of a colour.
template <class T, class... Base>
T ParseNumber(std::string_view text, std::string_view wanted, Base... base) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  // The number must fill the whole text, so "12px" is refused, as are an empty text, a leading
  // blank and a value out of T's range.
  if (error != std::errc() || stop != end) Refuse(text, wanted);
  return value;
}

// One number stands for all of them.
std::vector<float> ParseTuple(std::string_view text, size_t count) {
  std::vector<float> numbers = ParseNumbers(text);
  // For a count of 4, "8" becomes 8 8 8 8, while "8 2" stays at two numbers and is refused below.
  if (numbers.size() == 1) numbers.resize(count, float{numbers[0]});
  if (numbers.size() != count) Refuse(text, fmt::format("{} numbers", count));
  return numbers;
}

template <class T>
T Found(T asset, std::string_view path, std::string_view kind) {
  if (!asset) throw std::invalid_argument(fmt::format("there is no {} \"{}\"", kind, path));
  return asset;
}

Entity* Accepted(SceneObject& object, bool (*accepts)(Entity&)) {
  // The object itself comes before its components, so a field that accepts both kinds gets the
  // object.
  if (accepts(object)) return &object;
  for (const auto& component : object.ComponentList()) {
    if (accepts(*component)) return component.get();
  }
  return nullptr;
}

}  // namespace

SceneObject& FieldContext::FindObject(std::string_view path) const {
  if (path == ".") return holder;
  if (path == ".." && holder.Parent()) return *holder.Parent();
  if (path.starts_with("../") && holder.Parent()) {
    // Each "../" moves the holder up one level: "../../Title" becomes a search for "Title" from
    // the grandparent. Without a parent, the path falls through to the search by name.
    return FieldContext{*holder.Parent(), assets}.FindObject(path.substr(3));
  }
  for (Ref<SceneObject> scope = holder; scope; scope = scope->Parent()) {
    // Descendants are tried before the scope's own name, and the whole of one scope before its
    // parent, so the closest match wins over an equal name further out.
    if (const auto match = scope->FindDescendant(path)) return *match;
    if (scope->Name() == path) return *scope;
  }
  throw std::invalid_argument(fmt::format("there is no object \"{}\"", path));
}

Entity& FieldContext::FindEntity(std::string_view path, bool (*accepts)(Entity&)) const {
  if (Entity* entity = Accepted(FindObject(path), accepts)) return *entity;
  throw std::invalid_argument(fmt::format("\"{}\" has no component of this field's type", path));
}

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
  std::vector<std::string_view> items;
  if (Trimmed(text).empty()) return items;
  // The `<=` keeps the empty item after a final separator: "a,b," gives "a", "b" and "". The items
  // are views into the text, which must outlive them.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    items.push_back(Trimmed(text.substr(start, end - start)));
    start = end + 1;
  }
  return items;
}

std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string_view item : SplitList(text, ' ')) {
    // Two spaces in a row produce an empty item between them, which is no error here.
    if (!item.empty()) numbers.push_back(ParseNumber<float>(item, "a number"));
  }
  return numbers;
}

void ParseField(bool& field, std::string_view text, const FieldContext&) {
  if (text != "true" && text != "false") Refuse(text, "true or false");
  field = text == "true";
}

void ParseField(int& field, std::string_view text, const FieldContext&) {
  // The message speaks of a name because enumeration fields end up here when no enumerator
  // matches.
  field = ParseNumber<int>(text, "a whole number or a known name");
}

void ParseField(float& field, std::string_view text, const FieldContext&) {
  field = ParseNumber<float>(text, "a number");
}

void ParseField(std::string& field, std::string_view text, const FieldContext&) {
  field = text;
  // Replaces a backslash followed by "n" with a real line break. Templates need this escape
  // because XML turns a literal line break within an attribute into a space.
  for (size_t at = 0; (at = field.find("\\n", at)) != field.npos;) field.replace(at, 2, "\n");
}

void ParseField(Vec2& field, std::string_view text, const FieldContext&) {
  const auto numbers = ParseTuple(text, 2);
  field = {numbers[0], numbers[1]};
}

void ParseField(Vec3& field, std::string_view text, const FieldContext&) {
  auto numbers = ParseNumbers(text);
  // Two numbers keep the z that the field already has: "3 4" on a field with z = 7 gives 3 4 7. A
  // single number still fills all three.
  if (numbers.size() != 2) numbers = ParseTuple(text, 3);
  field = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : field.z};
}

void ParseField(Vec4& field, std::string_view text, const FieldContext&) {
  const auto numbers = ParseTuple(text, 4);
  field = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ParseField(Rect& field, std::string_view text, const FieldContext&) {
  const auto numbers = ParseTuple(text, 4);
  field = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ParseField(Color& field, std::string_view text, const FieldContext&) {
  // A text without "#" is taken as a theme colour's name, and the value found for it must pass the
  // same length check.
  if (!text.starts_with('#')) text = Theme::ColorValue(text);
  if (text.size() != 7 && text.size() != 9) Refuse(text, "a colour");
  field = Color::Rgb(ParseNumber<unsigned>(text.substr(1, 6), "a colour", 16));
  // Rgb has set alpha to 1, which stands when only six digits are given. "#ff000080" is red with
  // an alpha of 128 / 255, about 0.5.
  if (text.size() == 9) field.a = ParseNumber<unsigned>(text.substr(7), "an alpha", 16) / 255.0f;
}

void ParseField(Curve& field, std::string_view text, const FieldContext&) {
  field = Curve(text);
}

void ParseField(PicturePtr& field, std::string_view path, const FieldContext& context) {
  // An empty path clears the field, whereas a path that loads nothing is an error. Sprites, sounds
  // and templates below keep the same rule.
  field = path.empty() ? nullptr : Found(context.assets.LoadPicture(path), path, "picture");
}

void ParseField(SpritePtr& field, std::string_view path, const FieldContext& context) {
  field = path.empty() ? nullptr : Found(context.assets.LoadSprite(path), path, "sprite");
}

void ParseField(SoundPtr& field, std::string_view path, const FieldContext& context) {
  field = path.empty() ? nullptr : Found(context.assets.LoadSound(path), path, "sound");
}

void ParseField(TemplatePtr& field, std::string_view path, const FieldContext& context) {
  field = path.empty() ? nullptr : Found(context.assets.LoadTemplate(path), path, "template");
}
