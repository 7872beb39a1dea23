// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/content/asset_bundle_function.h"

#include "network/records/master_records.h"
#include "network/shared/rule_error.h"
#include "platform/text/strings.h"
#include "rules/rule_frame.h"

// Without the table it throws, so that the request is sent again.
RuleTask AssetBundleFunction::assetbundle_all(APIAssetbundleAllReq request, BackendService&) {
  constexpr int kNoTable = TemplateText::NOT_FOUND_MASTER_DATA;
  const auto titles = co_await backend::ReadTitleData({AssetBundleModel::kKey});
  // A failed read throws with its cause in the text; a read that worked but lacks the table throws
  // the bare code as a RuleError.
  if (!titles) throw std::runtime_error(fmt::format("{} {}", kNoTable, titles.Failure().message));
  if (!titles->contains(AssetBundleModel::kKey)) throw RuleError(kNoTable);

  BackendResult answer;
  for (const rows::PlatformArchive& archive : rule::StoredRows<AssetBundleModel>(*titles)) {
    // Both names go to upper case, so "android" matches "Android". A platform without archives
    // gets an answer with no rows added, not an error.
    if (ToUpper(archive.platform) != ToUpper(request.platform)) continue;
    answer.AddRow(rows::Archive{archive.version, archive.path, archive.filesize});
  }
  co_return answer;
}
