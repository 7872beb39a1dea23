// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/encoding.h"

#include <sodium.h>
#include <zlib.h>

namespace {

constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;

const unsigned char* Bytes(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
  sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), kVariant);
  text.pop_back();  // The terminator.
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  if (text.empty()) return bytes;
  std::size_t size = 0;
  const int status =
      sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), " \t\r\n", &size, nullptr, kVariant);
  if (status != 0) return std::nullopt;
  bytes.resize(size);
  return bytes;
}

std::uint32_t Crc32::ComputeChecksum(std::string_view bytes) const {
  return static_cast<std::uint32_t>(crc32_z(0, Bytes(bytes), bytes.size()));
}

std::string Crc32::ComputeChecksumBytes(std::string_view bytes) const {
  std::uint32_t checksum = ComputeChecksum(bytes);
  std::string laidOut;
  for (int i = 0; i < 4; ++i, checksum >>= 8) laidOut += static_cast<char>(checksum & 0xff);
  return laidOut;
}
