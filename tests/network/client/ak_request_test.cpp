// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/ak_request.h"

#include "network/client/backend_connection.h"
#include "network/client/network_processer.h"
#include "network/records/shop_records.h"
#include "platform/backend/both_transports.h"
#include "platform/device/identity.h"
#include "platform/text/encoding.h"
#include "platform/web/network.h"

namespace {

// Checks how AKRequest turns a JSON record into a form of base64 names and values, and that the
// server, over both transports, reads such a form and tells a forged ticket from a real one.
TEST(OldRoadForm, HasItsNamesAndValuesInBase64) {
  const auto record = json::Parse(R"({"n":0,"ids":[7,12],"code":"灯>>?","none":null})");
  // The array gives one pair for each element under a repeated name, and the null gives none, so
  // four fields make four pairs. The = and / of base64 are percent-encoded.
  EXPECT_EQ(wire::EncodeForm(AKRequest::CreateParams(record)),
            "bg%3D%3D=MA%3D%3D&aWRzW10%3D=Nw%3D%3D&aWRzW10%3D=MTI%3D&Y29kZQ%3D%3D=54GvPj4%2F");
  // Of the UTF-8 bytes, on either road.
  EXPECT_EQ(AKRequest::Base64Encode("灯>>?"), "54GvPj4/");
  EXPECT_EQ(BackendRequest::Base64Encode("灯>>?"), "54GvPj4/");
}

class OldRoad : public BothTransportsTest {};
ON_BOTH_TRANSPORTS(OldRoad);

TEST_P(OldRoad, TheServerReadsTheFormAndItsTicket) {
  const auto post = [this](std::string token) {
    APIPromotionCodeReq request;
    request.token = std::move(token);
    const WebRequest sent = WebRequest::Post(AKRequest::UrlOf(APICommand::PROMOTION_CODE),
                                             AKRequest::CreateParams(json::ToValue(request)));
    Settle();
    return json::Read<APIResponse>(DecodeBase64(sent.Body()).value()).result;
  };
  EXPECT_EQ(post("forged"), 1103);
  // The request carries no code and may well be refused, so the check is just that the refusal is
  // not the ticket's 1103.
  EXPECT_NE(post(SignInAs().ticket), 1103);
}

}  // namespace
