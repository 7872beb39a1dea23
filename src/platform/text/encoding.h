#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string EncodeBase64(std::string_view bytes);
// White space is skipped. Anything else that is not padded Base64 gives nothing.
std::optional<std::string> DecodeBase64(std::string_view text);

std::uint32_t Crc32(std::string_view bytes);
