// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wire/secrets.h"

#include <fmt/ranges.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/text/strings.h"

namespace wire {
namespace {

// Makes 16 random bytes into 32 lower-case hexadecimal digits, recognises text of that shape, and
// hashes text with libsodium's keyless generic hash.
constexpr std::size_t kSecretBytes = 16;

// sodium_init gives 1 when the library is already set up, so repeated calls are fine and only a
// negative result is a failure.
void RequireSodium() {
  if (sodium_init() < 0) throw std::runtime_error("no secure source of random numbers");
}

template <std::size_t size>
std::string Hex(const std::array<unsigned char, size>& bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string NewSecret() {
  RequireSodium();
  std::array<unsigned char, kSecretBytes> bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

// Upper-case digits are refused. The blanks are dropped from a copy only, and Digest hashes each
// byte it gets, so a caller trims before Digest.
bool IsSecret(std::string_view text) {
  const std::string secret = Trim(text);
  const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  return secret.size() == 2 * kSecretBytes && std::ranges::all_of(secret, isDigit);
}

std::string Digest(std::string_view secret) {
  RequireSodium();
  std::array<unsigned char, crypto_generichash_BYTES> digest;
  const auto* bytes = reinterpret_cast<const unsigned char*>(secret.data());
  crypto_generichash(digest.data(), digest.size(), bytes, secret.size(), nullptr, 0);
  return Hex(digest);
}

}  // namespace wire
