// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/settings/url_address.h"

#include "platform/engine/binder.h"

using Define::UrlAddress;

// Registers the address settings and hands each of the publisher's addresses to the Binder as a
// separate field.
void UrlAddress::Bind(Binder& bind) {
  BIND_FIELD(APP_IOS);
  BIND_FIELD(APP_ANDROID);
  BIND_FIELD(OFFICIAL_SITE);
  BIND_FIELD(TERM_OF_USE);
  BIND_FIELD(PRIVACY_POLICY);
  BIND_FIELD(SUPPORT_EMAIL);
  BIND_FIELD(OFFICIAL_X);
  BIND_FIELD(NOTICE_PAGE);
}
REGISTER_COMPONENT(UrlAddress);
