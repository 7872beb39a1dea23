// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <string>
#include <vector>

// Real seconds of many frames, told as the figures take them.
struct FrameStats {
  std::vector<double> seconds;

  void Add(double frame) { seconds.push_back(frame); }
  // In milliseconds; the share is 0.5 for the median.
  double Percentile(double share) const;
  double MaxMs() const;
  double MeanMs() const;
  // Keeps the median, 95th percentile and maximum under "NAME.median" and so on.
  void Measure(const std::string& name) const;
};

// The processor's seconds of this thread so far.
double ThreadSeconds();
// The processor's seconds of the whole process so far, all its threads together.
double ProcessSeconds();
