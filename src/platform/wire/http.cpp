// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wire/http.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/storage/program_names.h"

namespace wire {
namespace {

// Escapes and unescapes text for addresses and form bodies, and reduces an address on our own
// origin to its target. One escaper serves both Escape, which escapes separators too, and
// OwnTarget, which keeps them. Decoding is strict: a malformed escape or a form entry without an
// equals sign yields nullopt for the whole input.
std::string EscapeExcept(std::string_view text, std::string_view keptMarks) {
  std::string escaped;
  for (const unsigned char byte : text) {
    const bool kept = byte < 0x80 && (std::isalnum(byte) || keptMarks.find(byte) != text.npos);
    escaped += kept ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

std::optional<std::string> UnescapeFormText(std::string_view text) {
  std::string spaced(text);
  // Done before unescaping, so that an escaped plus survives: a+b%2Bc becomes "a b+c".
  std::ranges::replace(spaced, '+', ' ');
  return Unescape(spaced);
}

}  // namespace

std::string EncodeForm(const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += Escape(name) + '=' + Escape(value);
  }
  return body;
}

std::optional<Form> DecodeForm(std::string_view body) {
  Form form;
  while (!body.empty()) {
    const std::string_view entry = body.substr(0, body.find('&'));
    body.remove_prefix(std::min(entry.size() + 1, body.size()));

    // Only the first equals sign splits: a=b=c is the name a with the value b=c.
    const std::size_t equals = entry.find('=');
    if (equals == entry.npos) return std::nullopt;
    const auto name = UnescapeFormText(entry.substr(0, equals));
    const auto value = UnescapeFormText(entry.substr(equals + 1));
    if (!name || !value) return std::nullopt;
    form.emplace_back(*name, *value);
  }
  return form;
}

std::string Escape(std::string_view text) {
  return EscapeExcept(text, "-._~");
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      plain += text[i];
      continue;
    }
    const std::string_view digits = text.substr(i + 1, 2);
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.begin(), digits.end(), byte, 16).ptr;
    // A missing or non-hex digit stops the parse early: %4 at the end and %G1 are refused, while
    // %41 gives A.
    if (end - digits.begin() != 2) return std::nullopt;
    plain += static_cast<char>(byte);
    i += digits.size();
  }
  return plain;
}

const std::string& OwnOrigin() {
  return ProgramNames::Get().ownOrigin;
}

std::optional<std::string> OwnTarget(std::string_view address) {
  if (!address.starts_with(OwnOrigin())) return std::nullopt;
  const std::string_view target = address.substr(OwnOrigin().size());
  // Refuses a longer host name that merely begins like ours, and also an address without a path.
  if (!target.starts_with('/')) return std::nullopt;
  // The percent sign is kept so that escapes are not escaped again: %20 stays, and a space becomes
  // %20.
  return EscapeExcept(target, "-._~/?&=%+");
}

}  // namespace wire
