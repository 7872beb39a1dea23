// SPDX-License-Identifier: GPL-3.0-or-later
// What the server publishes to everybody, registered or not.

#include "network/records/api_command.h"
#include "network/records/backend_function.h"
#include "network/records/master_records.h"
#include "network/records/news_records.h"
#include "server/functions/common/master_data.h"
#include "server/functions/registry.h"

namespace server {
namespace {

// A hidden item would get a new mark that no tap could clear.
std::vector<rows::News> ListNews(Context& context) {
  std::vector<rows::News> news = ServerRows<rows::News>(context, kNewsTable);
  std::erase_if(news, [&](const rows::News& item) {
    return item.view == 0 || !IsOpen(context, item.start_at, item.end_at);
  });
  return news;
}
REGISTER_CLOUD_FUNCTION(BackendFunction::GET_NEWS, ListNews);

std::vector<rows::UnitSpecial> ListSpecialUnits(Context& context) {
  return ServerRows<rows::UnitSpecial>(context, kUnitSpecialTable);
}
REGISTER_OLD_ROAD_COMMAND(APICommand::UNIT_SPECIAL_ALL, ListSpecialUnits);

}  // namespace
}  // namespace server
