#include "platform/device/identity.h"

#include "platform/device/device_file.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"
#include "platform/wire/secrets.h"

namespace device {
namespace {

std::string KeptIdentifier(std::string_view name) {
  const std::filesystem::path file = DeviceFile(name);
  if (!std::filesystem::exists(file)) ReplaceFile(file, wire::NewSecret());
  // A new one in place of a damaged one would silently cost the player the account.
  std::string identifier = Trim(ReadFile(file).value_or(""));
  if (identifier.empty()) throw std::runtime_error("cannot read " + file.string());
  return identifier;
}

}  // namespace

std::string SignInId() {
  return KeptIdentifier("sign_in_id");
}

std::string UniqueIdentifier() {
  return KeptIdentifier("unique_identifier");
}

}  // namespace device
