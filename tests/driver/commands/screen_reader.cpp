// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/commands/screen_reader.h"

#include "driver/commands/script.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/render/view.h"

namespace {

// Resolves the targets that scripts write into objects on the screen and points where a touch
// reaches them, and describes the screen in the same terms. A target is read as x,y first, else as
// a quoted text or an object path, which yields candidates; a candidate counts as touchable only
// if a hit test at the chosen point confirms it. AimAt throws when that fails, while PointOf
// settles for the first candidate's own position. Points are measured from the bottom inside this
// code and are flipped only where they are read from a script or printed. Nothing is remembered
// here: each call looks at the scene again.
constexpr float kFaintestVisible = 0.02f;

// Takes off one "(Clone)" at a time and stops as soon as the rest is the wanted name, so an object
// "Yes(Clone)(Clone)" answers to "Yes", "Yes(Clone)" and its full name.
bool HasName(const SceneObject& object, std::string_view name) {
  std::string_view own = object.Name();
  while (own != name && own.ends_with("(Clone)")) own.remove_suffix(std::strlen("(Clone)"));
  return own == name;
}

// The last part of the path must name the object itself; what stands before it is matched in the
// same way against each ancestor in turn, which is how levels may be skipped.
bool Matches(const SceneObject& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps round to 0 and the whole path is compared as one name.
  if (!HasName(object, path.substr(slash + 1))) return false;
  if (slash == path.npos) return true;
  for (auto ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (Matches(*ancestor, path.substr(0, slash))) return true;
  }
  return false;
}

std::vector<Seen<Renderer>> VisibleTexts() {
  std::vector<Seen<Renderer>> texts = SeenRenderers();
  std::erase_if(texts, [](const Seen<Renderer>& seen) {
    // An alpha of 0.01 is dropped and one of exactly 0.02 is kept.
    return seen.alpha < kFaintestVisible || seen.visual->VisibleText().empty() ||
           seen.ScreenBounds().IsEmpty();
  });
  return texts;
}

// An object that a target may mean, and where it is when it has no collider.
struct Candidate {
  SceneObject* object;
  Vec2 point;
};

// The topmost first; whole texts before those that only contain the wanted one.
std::vector<Candidate> CandidatesByText(const std::string& text) {
  std::vector<Candidate> whole;
  std::vector<Candidate> partial;
  for (const Seen<Renderer>& seen : VisibleTexts()) {
    const std::string shown = seen.visual->VisibleText();
    if (shown.find(text) == shown.npos) continue;
    auto& list = shown == text ? whole : partial;
    // Inserting at the front turns the order of the renderers round, so the last one seen leads
    // its list.
    list.insert(list.begin(), {&seen.visual->Owner(), seen.ScreenBounds().Center()});
  }
  whole.insert(whole.end(), partial.begin(), partial.end());
  return whole;
}

std::vector<Candidate> Candidates(const std::string& target) {
  if (IsQuoted(target)) return CandidatesByText(Unquoted(target));
  std::vector<Candidate> candidates;
  for (SceneObject* object : Scene::ActiveObjects()) {
    if (!Matches(*object, target)) continue;
    const Ref<Camera> camera = Camera::Showing(*object);
    // An object that no camera shows is no candidate, even if it is active and its path matches.
    if (camera) candidates.push_back({object, camera->WorldToScreenPoint(object->Position())});
  }
  return candidates;
}

bool Reaches(Vec2 point, const Collider& collider) {
  // The collider may stand anywhere in the list of hits, not only first.
  return std::ranges::count(HitTest(point), &collider, &Seen<Collider>::visual) > 0;
}

// The middle if it is free, else a point towards an edge, as for a mask around its dialog.
std::optional<Vec2> FreePoint(const Seen<Collider>& seen) {
  const Rect box = seen.ScreenBounds();
  if (box.IsEmpty()) return std::nullopt;
  // Fractions of the box: one of 200x100 at (10,20) is tried at (110,70), then (110,35),
  // (110,105), (18,70) and (202,70).
  for (const Vec2 at : {Vec2(0.5f), {0.5f, 0.15f}, {0.5f, 0.85f}, {0.04f, 0.5f}, {0.96f, 0.5f}}) {
    const Vec2 point = box.Min() + box.Size() * at;
    if (Reaches(point, *seen.visual)) return point;
  }
  return std::nullopt;
}

// An object named by path is touched through its own collider, and if that one is unseen or
// covered there is no second try at the candidate's point. A text, or an object without a
// collider, is touched at its point instead: the collider among its parents must be hit there, or,
// if there is none, anything at all.
std::optional<Vec2> TouchPointOf(const Candidate& candidate, bool isText) {
  const Ref<Collider> own = candidate.object->GetInChildren<Collider>();
  if (own && !isText) {
    const auto colliders = SeenColliders();
    const auto seen = std::ranges::find(colliders, own.Get(), &Seen<Collider>::visual);
    return seen == colliders.end() ? std::nullopt : FreePoint(*seen);
  }
  const Ref<Collider> holder = candidate.object->GetInParents<Collider>();
  const bool reached =
      holder ? Reaches(candidate.point, *holder) : !HitTest(candidate.point).empty();
  return reached ? std::optional(candidate.point) : std::nullopt;
}

std::optional<Vec2> ParsePoint(const std::string& target) {
  Vec2 point;
  char surplus = 0;
  // The %c catches what follows the numbers: "10,20" converts two values and passes, "10,20x"
  // converts three and is left to be read as a name.
  if (std::sscanf(target.c_str(), "%f,%f%c", &point.x, &point.y, &surplus) != 2) return {};
  return Vec2(point.x, Screen::Height() - point.y);
}

// Coordinates are returned as given, without a hit test. Otherwise the first candidate that can be
// touched wins, so a covered object does not hide a free one of the same name.
std::optional<Vec2> FindTouchPoint(const std::string& target) {
  if (const auto point = ParsePoint(target)) return point;
  for (const Candidate& candidate : Candidates(target)) {
    if (const auto point = TouchPointOf(candidate, IsQuoted(target))) return point;
  }
  return std::nullopt;
}

// The reverse of ParsePoint, to whole pixels, so that a printed position can be used as a target.
std::string Where(Vec2 point) {
  return fmt::format("{:.0f},{:.0f}", point.x, Screen::Height() - point.y);
}

}  // namespace

bool IsTextVisible(const std::string& text) {
  return !CandidatesByText(text).empty();
}

bool IsObjectActive(const std::string& path) {
  return std::ranges::any_of(Scene::ActiveObjects(),
                             [&](const SceneObject* object) { return Matches(*object, path); });
}

bool IsDialogOpen(const std::string& name) {
  const Ref<SceneObject> stack = Scene::Find("DialogCamera");
  // Only direct children count as dialogs, and without the camera object none is open.
  return stack && std::ranges::any_of(stack->ChildList(),
                                      [&](const auto& dialog) { return HasName(*dialog, name); });
}

bool IsTappable(const std::string& target) {
  return FindTouchPoint(target).has_value();
}

std::vector<TouchPoint> TouchPoints() {
  std::vector<TouchPoint> points;
  for (const Seen<Collider>& seen : SeenColliders()) {
    if (const auto point = FreePoint(seen)) points.push_back({seen.visual->Owner().Path(), *point});
  }
  // SeenColliders lists the topmost last, and callers are promised it first.
  std::ranges::reverse(points);
  return points;
}

std::string DescribeScreen() {
  std::string text = fmt::format("scene {} ({})\n", Scene::Name(), Scene::Index());
  for (const Seen<Renderer>& seen : VisibleTexts()) {
    // Quoting keeps a text of several lines on one line and in the form that a target takes.
    text += fmt::format("  text {} {} at {}\n", Quoted(seen.visual->VisibleText()),
                        seen.visual->Owner().Name(), Where(seen.ScreenBounds().Center()));
  }
  for (const auto& [path, point] : TouchPoints()) {
    text += fmt::format("  tap {} at {}\n", path, Where(point));
  }
  return text;
}

Vec2 AimAt(const std::string& target) {
  if (const auto point = FindTouchPoint(target)) return *point;
  // PointOf throws by itself when there is no candidate, so the message below is only for a target
  // that exists but cannot be touched.
  const auto hits = HitTest(PointOf(target));
  throw std::runtime_error(fmt::format("{} is disabled or covered; a touch there lands on {}",
                                       target,
                                       hits.empty() ? "nothing" : hits[0].visual->Owner().Path()));
}

Vec2 PointOf(const std::string& target) {
  if (const auto point = FindTouchPoint(target)) return *point;
  const std::vector<Candidate> candidates = Candidates(target);
  if (candidates.empty()) throw std::runtime_error(target + " is not on screen");
  return candidates[0].point;
}
