#pragma once

// The background that stays behind the units while a leader skill lasts.
class CinematicController {
 public:
  enum class Side { LEFT, RIGHT };  // the player's and the opponent's
};
