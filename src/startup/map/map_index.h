// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A stage on the world map, and the area that it lies in.
class MapIndex {
 public:
  static constexpr int kStagePerArea = 5;

  MapIndex(int stage, bool center);

  int StagePerArea() const { return kStagePerArea; }
  int StageIndex() const { return stageIndex; }
  // The view is on the whole area rather than on the stage's icon.
  bool IsCenter() const { return isCenter; }
  // Counted from 0.
  int Area() const { return area; }
  int FirstStageOfArea() const { return area * kStagePerArea + 1; }
  // The area's last stage lies behind the player.
  bool isCleared() const;

 private:
  int stageIndex;
  bool isCenter;
  int area;
};
