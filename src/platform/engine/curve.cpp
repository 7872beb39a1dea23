// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/curve.h"

#include <numbers>

#include "platform/engine/field.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float BounceIn(float t) {
  constexpr float kSteepness = 7.5625f;
  const float fall = (1 - t) * 2.75f;
  const auto arc = [&](float middle, float floor) {
    const float offset = (fall - middle) / 2.75f;
    return 1 - (kSteepness * offset * offset + floor);
  };
  if (fall < 1) return arc(0, 0);
  if (fall < 2) return arc(1.5f, 0.75f);
  return fall < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float Spring(float t) {
  const float swing = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
  return (swing + t) * (1 + 1.2f * (1 - t));
}

struct Family {
  std::string_view name;
  float (*easeIn)(float);
};

constexpr Family kFamilies[] = {
    {"", [](float t) { return t * t; }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Bounce", BounceIn},
    {"Elastic",
     [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); }},
};

std::vector<Vec2> ParseKeys(std::string_view text) {
  std::vector<Vec2> keys;
  for (const std::string_view key : SplitList(text)) {
    const std::vector<float> numbers = ParseNumbers(key);
    if (numbers.size() != 2 || (!keys.empty() && numbers[0] <= keys.back().x)) {
      throw std::invalid_argument("a curve's keys are pairs of a rising time and a value");
    }
    keys.emplace_back(numbers[0], numbers[1]);
  }
  return keys;
}

}  // namespace

Curve::Curve(std::string_view text) {
  if (text == "linear") return;
  if (text == "spring") {
    easeIn_ = Spring;
    return;
  }
  constexpr std::pair<std::string_view, Mode> kModes[] = {
      {"easeInOut", Mode::kInOut}, {"easeIn", Mode::kIn}, {"easeOut", Mode::kOut}};
  for (const auto& [prefix, mode] : kModes) {
    if (!text.starts_with(prefix)) continue;
    const auto* family = std::ranges::find(kFamilies, text.substr(prefix.size()), &Family::name);
    if (family == std::end(kFamilies)) break;
    easeIn_ = family->easeIn;
    mode_ = mode;
    return;
  }
  keys_ = ParseKeys(text);
}

float Curve::operator()(float t) const {
  if (!keys_.empty()) return Interpolate(t);
  if (!easeIn_ || t <= 0 || t >= 1) return Clamp01(t);
  if (mode_ == Mode::kIn) return easeIn_(t);
  if (mode_ == Mode::kOut) return 1 - easeIn_(1 - t);
  return t < 0.5f ? easeIn_(2 * t) / 2 : 1 - easeIn_(2 - 2 * t) / 2;
}

void Curve::EndAt(float time) {
  if (keys_.empty()) return;
  if (keys_.size() > 1 && time <= keys_[keys_.size() - 2].x) return;
  keys_.back().x = time;
}

// Flat at a peak or a trough, so that the curve never overshoots its keys.
float Curve::SlopeAt(size_t key) const {
  const auto chord = [&](size_t i) {
    return (keys_[i + 1].y - keys_[i].y) / (keys_[i + 1].x - keys_[i].x);
  };
  if (key == 0) return chord(0);
  if (key + 1 == keys_.size()) return chord(key - 1);
  const float before = chord(key - 1);
  const float after = chord(key);
  return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

float Curve::Interpolate(float t) const {
  if (t <= keys_.front().x) return keys_.front().y;
  if (t >= keys_.back().x) return keys_.back().y;

  const size_t next = std::ranges::upper_bound(keys_, t, {}, &Vec2::x) - keys_.begin();
  const Vec2 from = keys_[next - 1];
  const Vec2 to = keys_[next];
  const float span = to.x - from.x;
  const float u = (t - from.x) / span;
  const float bend = (1 - u) * SlopeAt(next - 1) - u * SlopeAt(next);
  return Mix(from.y, to.y, u * u * (3 - 2 * u)) + span * u * (1 - u) * bend;
}
