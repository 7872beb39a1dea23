// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/http_request.h"

#include "network/client/ak_request.h"
#include "network/client/network_processer.h"
#include "network/client/sender_hooks.h"
#include "network/shared/string_message.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"

namespace {

// Posts a record to the server and turns failures into retries or dialogs. HttpRequest::Run awaits
// Post, which repeats PostOnce while the connection fails and gives none once the failure is
// final. With a reply in hand, Run passes an error code to HandleRefusal and an answer without
// rows to ReportNoRows; successCallback runs for an answer with rows.
void ReturnToTitle(const std::string&) {
  SenderHooks::Get().prepareReturnToTitle();
  SenderHooks::Get().loadTitle();
}

TaskOf<WebRequest> PostOnce(std::string url, wire::Form form) {
  const WebRequest request = WebRequest::Post(url, form);
  const double end = Time::RealNow() + HttpRequestBase::DEFAULT_TIMEOUT;
  co_await WaitUntil([&] { return request.IsDone() || Time::RealNow() >= end; });
  if (!request.IsDone()) request.Abort();
  co_return request;
}

}  // namespace

// Makes at most four posts: with a limit of 3, retries 0, 1 and 2 may loop, and at 3 it gives up.
// A protocol error ends the loop on the first post. Each pass builds the form anew from the
// record.
TaskOf<std::optional<Reply>> HttpRequestBase::Post(std::string apiCommand, json::Value record) {
  for (int retries = 0;; ++retries) {
    const WebRequest request =
        co_await PostOnce(AKRequest::UrlOf(apiCommand), AKRequest::CreateParams(record));
    if (request.Outcome() == WebRequest::Result::kSuccess) co_return Reply::From(request);

    const bool refused = request.Outcome() == WebRequest::Result::kProtocolError;
    if (refused || retries == RETRY_COUNT_FOR_CONNECTION_ERROR) {
      CLog::Error(refused ? "Protocol Error" : "Retry Connection Error");
      SenderHooks::Get().reportFailure();
      co_return std::nullopt;
    }
    CLog::Warning(fmt::format("Retry For Connection Error - Count : {}", retries));
  }
}

void HttpRequestBase::Identify(APIRequest& request) {
  NetworkProcesser::Identify(request);
}

void HttpRequestBase::ReportNoRows() {
  CLog::Error("DataProcessing Error");
  SenderHooks::Get().reportFailure();
}

// Session and maintenance codes are dealt with before failerCallback is looked at, so a caller
// does not receive them there.
void HttpRequestBase::HandleRefusal(int code) const {
  const SenderHooks& hooks = SenderHooks::Get();
  if (code == ResponseCode::EXPIRED_TOKEN || code == ResponseCode::NOT_FOUND_TOKEN) {
    hooks.showDialog("DefaultOk", std::string(Define::StringMessage::MOVE_TITLE_SCENE),
                     ReturnToTitle);
  } else if (code == ResponseCode::MAINTENANCE) {
    hooks.showDialog("MaintenanceDlg", std::string(Define::StringMessage::MAINTENACE_MESSAGE),
                     NetworkProcesser::MaintenaceMsgboxCallback);
  } else if (failerCallback) {
    failerCallback(code);
  } else {
    hooks.reportFailure();
  }
}
