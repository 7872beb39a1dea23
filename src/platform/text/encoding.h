// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string EncodeBase64(std::string_view bytes);
// White space is skipped. Anything else that is not padded Base64 gives nothing.
std::optional<std::string> DecodeBase64(std::string_view text);

// The reflected CRC-32 of zlib and PNG; zlib keeps the table.
class Crc32 {
 public:
  std::uint32_t ComputeChecksum(std::string_view bytes) const;
  // The checksum's four bytes, the least significant first.
  std::string ComputeChecksumBytes(std::string_view bytes) const;
};
