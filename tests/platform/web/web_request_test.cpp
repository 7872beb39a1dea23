// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_request.h"

#include "platform/backend/both_transports.h"
#include "platform/text/encoding.h"

namespace {

using Outcome = WebRequest::Result;

// Sends downloads and form posts to a server standing in for the game's own, once per transport,
// and checks the outcome, error text and body of each. A request is made first, then Settle lets
// it finish, and only then are its results read.
const std::string kOrigin = "http://lantern-lane.invalid/";
const std::string kArchives = kOrigin + "AssetBundle/android/Assets/ABResource/Resources/";

class WebRequestTest : public BothTransportsTest {
 protected:
  // Takes a request that is still under way and returns a copy once it has settled, so a temporary
  // can be passed in.
  WebRequest Finished(const WebRequest& request) {
    EXPECT_FALSE(request.IsDone());
    Settle();
    return request;
  }
};
ON_BOTH_TRANSPORTS(WebRequestTest);

TEST_P(WebRequestTest, DownloadsNeedNoTicket) {
  const WebRequest archive = Finished(WebRequest::Get(kArchives + "AB/Texture/up1"));
  EXPECT_EQ(archive.Error(), "");
  EXPECT_EQ(archive.Progress(), 1);
  EXPECT_TRUE(archive.Body() == archive_);
  EXPECT_EQ(Finished(WebRequest::Get(kOrigin + "web/notice/お知らせ.png?v=1")).Body(), "picture");
}

// Parent folders, plain or percent-encoded, an absolute path, a bare folder and an encoded zero
// byte get the same 404 as a missing file.
TEST_P(WebRequestTest, ADownloadNeverLeavesItsFolder) {
  for (const std::string& url :
       {kArchives + "AB/missing", kArchives + "../secret", kArchives + "%2e%2e%2fsecret",
        kArchives + (content_ / "secret").string(), kOrigin + "web/link.png",
        kOrigin + "web/notice", kOrigin + "web/notice/お知らせ.png%00",
        kOrigin + "web/../tables/server/built_in_player.json", kOrigin + "secret.zip"}) {
    const WebRequest request = Finished(WebRequest::Get(url));
    EXPECT_EQ(request.Outcome(), Outcome::kProtocolError) << url;
    EXPECT_EQ(request.Error(), "HTTP status 404") << url;
  }
}

// In the last address the text before the @ is user information, so the host is elsewhere.invalid.
TEST_P(WebRequestTest, NoOtherServerIsAsked) {
  for (const char* url : {"http://elsewhere.invalid/web/a.png", "file:///etc/passwd",
                          "http://lantern-lane.invalid@elsewhere.invalid/"}) {
    EXPECT_EQ(Finished(WebRequest::Get(url)).Outcome(), Outcome::kConnectionError) << url;
  }
}

TEST_P(WebRequestTest, AnAbortedRequestStaysFailed) {
  const WebRequest request = WebRequest::Get(kArchives + "AB/Texture/up1");
  // The abort comes before Settle, so whatever arrives afterwards must not turn the failure into a
  // success.
  request.Abort();
  Settle();
  EXPECT_EQ(request.Outcome(), Outcome::kConnectionError);
  EXPECT_EQ(request.Body(), "");
}

TEST_P(WebRequestTest, APostedFormCarriesItsToken) {
  const auto post = [this](const std::string& token) {
    // Both the field's name and its value travel in Base64, as does the answer decoded below.
    const wire::Form form = {{EncodeBase64("token"), EncodeBase64(token)}};
    return Finished(WebRequest::Post(kOrigin + "app/no_such_command/", form));
  };
  // The command does not exist, yet a wrong token gets 1103: the token is checked before the
  // command is looked up. Only a valid ticket gets as far as the 404.
  EXPECT_EQ(DecodeBase64(post("wrong").Body()), R"({"result":1103,"field":[]})");
  EXPECT_EQ(post(SignInAs().ticket).Error(), "HTTP status 404");
}

}  // namespace
