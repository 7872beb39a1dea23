// SPDX-License-Identifier: GPL-3.0-or-later
// The tutorial's checkpoints and what they pay.

#include "network/records/backend_function.h"
#include "network/records/function_records.h"
#include "network/records/player_records.h"
#include "network/shared/reward_kind.h"
#include "network/shared/template_text.h"
#include "server/functions/common/holdings.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"

namespace server {
namespace {

using namespace TemplateText;

// Playing reports the first and skipping the second. They pay once between them.
constexpr int kItemStep = 35;
constexpr int kSkippedItemStep = 36;
constexpr std::array kCheckpoints = {1,  21, kItemStep, kSkippedItemStep, 54,
                                     67, 75, 79,        kLastTutorialStep};

// The tutorial adds coins and stones to its balances, where other screens replace them.
Reward AsAmount(Reward reward) {
  if (IsRewardKind(reward.type, COIN)) reward.coin_free = reward.reward_count;
  if (IsRewardKind(reward.type, SEAL)) reward.android_seal_free = reward.reward_count;
  return reward;
}

std::vector<rows::TutorialProgress> ReachStep(Context& context,
                                              const parameters::TutorialStep& params) {
  Holdings holdings(context);
  const int reached = holdings.Owner().Int(UserKey::kTutorialStep);
  if (std::ranges::count(kCheckpoints, params.step) == 0) Refuse(WRONG_PARAMETER);
  if (params.step <= reached) Refuse(ALREADY_TUTORIAL_REWARD);
  holdings.Owner().SetInt(UserKey::kTutorialStep, params.step);

  rows::TutorialProgress progress = {.step = params.step};
  if (params.step == kSkippedItemStep && reached == kItemStep) return {progress};
  for (const TutorialReward& prize : ServerRows<TutorialReward>(context)) {
    if (prize.step == params.step) progress.reward.push_back(AsAmount(holdings.Grant(prize)));
  }
  return {progress};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::PROGRESS_TUTORIAL_STEP, ReachStep);

}  // namespace
}  // namespace server
