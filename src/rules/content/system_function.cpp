// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/content/system_function.h"

#include "framework/services/backend_auth_service.h"
#include "network/records/master_records.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "rules/rule_frame.h"

using namespace rule;

namespace {

// The version table has rows for several platforms or none of ours; destination compares only
// those with this name.
constexpr char kOwnPlatform[] = "android";

}  // namespace

// Gives 1 when the current version is newer, -1 when it is older and 0 when they are equal. Parts
// are compared as numbers, so 1.10.0 is newer than 1.9.5. A number above 0 limits how many parts
// are compared.
int SystemFunction::CompareVersionString(std::string_view currentAppVersion,
                                         std::string_view masterVersion, int number) {
  const std::vector<std::string> current = Split(currentAppVersion, '.');
  const std::vector<std::string> master = Split(masterVersion, '.');
  const std::size_t parts =
      number > 0 ? std::min<std::size_t>(number, current.size()) : current.size();
  for (std::size_t part = 0; part < parts; ++part) {
    // Equal so far, but the current version has more parts: 1.2.0 counts as newer than 1.2.
    if (part >= master.size()) return 1;
    // A part that is not a number counts as 0.
    const int ours = TryParseInt(current[part]).value_or(0);
    const int theirs = TryParseInt(master[part]).value_or(0);
    if (ours != theirs) return ours > theirs ? 1 : -1;
  }
  // With the compared parts equal, 1.2 against 1.2.1 gives -1.
  return current.size() == master.size() ? 0 : -1;
}

// A failed sign-in shows as a failed read.
RuleTask SystemFunction::destination(APIDestinationReq request, BackendService& service) {
  co_await BackendAuthService::Instance().SilentlyAuthenticate([](const auto&) {});
  const auto titles = co_await backend::ReadTitleData({TitleKey::kVersionMaster});
  if (!titles) co_return service.Fail(TemplateText::NOT_FOUND_MASTER_DATA);

  BackendResult answer;
  for (const rows::Version& latest : StoredRows<VersionMasterModel>(*titles)) {
    if (latest.platform != kOwnPlatform) continue;
    // An equal or newer version passes; the 0 asks for all parts to be compared.
    answer.AddRow(
        rows::VersionCheck{CompareVersionString(request.version, latest.version, 0) >= 0});
  }
  co_return answer;
}

RuleTask SystemFunction::server_time(APIServerTimeReq, BackendService& service) {
  const auto now = co_await backend::ReadServerTime();
  if (!now) co_return service.Fail(TemplateText::SOURCE_ERROR);
  co_return service.Row(rows::ServerTime{now->Year(), now->Month(), now->Day(), now->Hour(),
                                         now->Minute(), now->Second()});
}

RuleTask SystemFunction::tip_all(APITipAllReq, BackendService& service) {
  // Both sets have the same model, so the key has to be named at each reading below.
  const auto titles = co_await backend::ReadTitleData({TitleKey::kTips1, TitleKey::kTips2});
  if (!titles) co_return service.Fail(TemplateText::SOURCE_ERROR);
  co_return service.Row(
      rows::TipSets{.tip1 = StoredRows<TipModel>(*titles, TitleKey::kTips1),
                    .tip2 = ReadModel<TipModel>(*titles, TitleKey::kTips2).fields});
}
