#include "platform/wire/secrets.h"

#include <fmt/ranges.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace wire {
namespace {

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
  std::array<unsigned char, 16> bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

std::string Digest(std::string_view secret) {
  RequireSodium();
  std::array<unsigned char, crypto_generichash_BYTES> digest;
  const auto* bytes = reinterpret_cast<const unsigned char*>(secret.data());
  crypto_generichash(digest.data(), digest.size(), bytes, secret.size(), nullptr, 0);
  return Hex(digest);
}

}  // namespace wire
