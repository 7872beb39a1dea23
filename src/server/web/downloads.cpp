// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/web/downloads.h"

#include <algorithm>

#include "platform/storage/files.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// Maps an unescaped request path to a file under the content folder and answers with its bytes.
// ServeDownload picks the subfolder and content type by the path's prefix, and ServeFile checks
// where the file really lies before it reads it. A name that fails the check and a file that can't
// be read get the same reply.
wire::Response NotFound() {
  return {wire::kNotFound, "text/plain", "not found"};
}

// Links are followed first, so that neither ".." nor a link leads out of the folder.
bool IsFileInside(const fs::path& file, const fs::path& folder) {
  std::error_code error;
  const fs::path realFolder = fs::canonical(folder, error);
  if (error) return false;
  const fs::path realFile = fs::canonical(file, error);
  // An empty name leads to the folder itself, which is refused here because it is no regular file.
  if (error || !fs::is_regular_file(realFile, error)) return false;
  // The paths are compared part by part, not as text: /c/web is no parent of /c/webx/a.png, though
  // the text begins alike. The file is inside when the folder's parts run out first.
  return std::ranges::mismatch(realFolder, realFile).in1 == realFolder.end();
}

wire::Response ServeFile(const fs::path& folder, const std::string& name, std::string contentType) {
  // A NUL would end the name early in system calls that take C strings, and so cut off the suffix
  // added to it. An absolute name replaces the folder in the join, which IsFileInside then
  // refuses.
  if (name.find('\0') != name.npos || !IsFileInside(folder / name, folder)) return NotFound();
  std::optional<std::string> bytes = ReadFile(folder / name);
  if (!bytes) return NotFound();
  return {wire::kOk, std::move(contentType), std::move(*bytes)};
}

}  // namespace

wire::Response ServeDownload(const fs::path& contentFolder, std::string_view path) {
  if (path.starts_with(wire::kArchivePath)) {
    const std::string name(path.substr(wire::kArchivePath.size()));
    return ServeFile(contentFolder / "archives", name + ".zip", "application/zip");
  }
  if (path.starts_with(wire::kWebPath)) {
    const std::string name(path.substr(wire::kWebPath.size()));
    const bool isPicture = name.ends_with(".png");
    return ServeFile(contentFolder / "web", name, isPicture ? "image/png" : "text/plain");
  }
  return NotFound();
}

}  // namespace server
