#include "framework/player/user_info_manager.h"

#include "framework/core/clog.h"
#include "network/client/network_processer.h"
#include "network/records/account_records.h"
#include "rules/player/player_function.h"

void UserInfoManager::SendUpdateLogEventReq(std::string event_name, std::string content_body,
                                            std::string content_body_log) {
  const APIUpdateEventLogReq request = {{}, event_name, content_body, content_body_log};
  NetworkProcesser::Request<APIUpdateEventLogRes>(APICommand::UPDATE_EVENT_LOG, request,
                                                  PlayerFunction::update_event_log,
                                                  {.showLoading = false})
      .Then([](const auto& answer) {
        if (answer) CLog::Log("update event log succeeded");
      });
}
