// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/open_address.h"

#include "framework/dialogs/dialog_manager.h"
#include "network/shared/string_message.h"
#include "platform/device/desktop.h"
#include "platform/text/format.h"

// Tries the platform's opener first and raises a "DefaultOk" dialog when that returns false. Both
// functions pass the address on unchanged; they differ in what the message shows, the address
// itself or the mail's recipient.
void OpenAddressOrTell(const std::string& address) {
  if (device::OpenAddress(address)) return;
  DialogManager::Instance().AddDialog(
      "DefaultOk", FormatText(Define::StringMessage::ADDRESS_NOT_OPENED, address));
}

void OpenMailOrTell(const std::string& address, const std::string& recipient) {
  if (device::OpenAddress(address)) return;
  DialogManager::Instance().AddDialog(
      "DefaultOk", FormatText(Define::StringMessage::MAIL_NOT_OPENED, recipient));
}
