// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_manager.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "network/records/shop_records.h"
#include "network/shared/response_code.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/text/strings.h"
#include "platform/ui/ui_input.h"

namespace {

namespace Message = Define::StringMessage;

// Picks the text for a result code. Whatever is not one of the five refusals falls to the default
// and reads as items received, so a new refusal code needs a case here as well as an entry in the
// handledCodes of OnSendInput.
const char* MessageFor(int result) {
  switch (result) {
    case ResponseCode::INVALID_PROMOTION_CODE:
      return Message::NOT_FOUND_PROMOTION_CODE;
    case ResponseCode::PROMOTION_CODE_TRIES:
      return Message::PROMOTION_CODE_TRIES;
    case ResponseCode::EXPIRED_PROMOTION_CODE:
      return Message::EXPIRED_PROMOTION_CODE;
    case ResponseCode::USED_PROMOTION_CODE:
      return Message::USED_PROMOTION_CODE;
    case ResponseCode::USED_PROMOTION_KEY:
      return Message::USED_PROMOTION_KEY;
    default:
      return Message::RECV_PROMOTION_ITEM;
  }
}

void ResponsePromotionCode(const backend::Result<APIPromotionCodeRes>& answer) {
  // Without an answer there is no result to read, and no dialog is opened from here.
  if (answer) DialogManager::Instance().AddDialog("DefaultOk", MessageFor(answer->result));
}

}  // namespace

// Sends a typed code to the server, which puts its items into the gift box.
class PromotionCodePanel : public Component {
 public:
  void OnSendInput() {
    APIPromotionCodeReq request;
    // Hyphens only group the code for reading: "AB-12-CD" is sent as "AB12CD".
    request.code = ReplaceAll(codeInput_->Value(), "-", "");
    // The listed codes are the ones MessageFor has a text for. The continuation is a free function
    // that uses nothing of the panel, so it does not depend on the panel still being there.
    NetworkProcesser::Request<APIPromotionCodeRes>(
        APICommand::PROMOTION_CODE, request,
        {.handledCodes = {ResponseCode::INVALID_PROMOTION_CODE, ResponseCode::PROMOTION_CODE_TRIES,
                          ResponseCode::EXPIRED_PROMOTION_CODE, ResponseCode::USED_PROMOTION_CODE,
                          ResponseCode::USED_PROMOTION_KEY}})
        .Then(ResponsePromotionCode);
  }

  void Bind(Binder& bind) override {
    BIND_FIELD(codeInput_);
    BIND_METHOD(OnSendInput);
  }

 private:
  Ref<UIInput> codeInput_;
};
REGISTER_COMPONENT(PromotionCodePanel);
