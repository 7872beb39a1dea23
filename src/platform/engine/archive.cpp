// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/archive.h"

#include <zip.h>

#include "platform/engine/resources.h"
#include "platform/engine/sound.h"
#include "platform/engine/sprite.h"
#include "platform/engine/template.h"

namespace {

constexpr zip_uint64_t kLargestFile = 64 << 20;
constexpr char kManifest[] = "manifest.txt";

using Files = std::map<std::string, std::string>;

[[noreturn]] void Refuse() {
  throw std::runtime_error("the archive is damaged");
}

// Reading to the end is what makes the library check the file's CRC.
std::string ReadEntry(zip_t* zip, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
      zip_fopen_index(zip, entry.index, 0), zip_fclose);
  if (!file || entry.size > kLargestFile) Refuse();
  std::string bytes(entry.size + 1, '\0');
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != zip_int64_t(entry.size)) Refuse();
  if (zip_fread(file.get(), &bytes.back(), 1) != 0) Refuse();
  bytes.pop_back();
  return bytes;
}

Files Unzip(const std::string& bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
      source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
  if (!zip) {
    zip_source_free(source);
    Refuse();
  }

  Files files;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
    zip_stat_t entry;
    if (zip_stat_index(zip.get(), i, 0, &entry) != 0) Refuse();
    files[entry.name] = ReadEntry(zip.get(), entry);
  }
  if (!files.contains(kManifest)) Refuse();
  return files;
}

std::vector<AssetPtr> LoadObjects(AssetLibrary& library, std::filesystem::path mainFile) {
  const std::string extension = mainFile.extension();
  const std::string path = mainFile.replace_extension();
  if (extension == ".xml") return {library.LoadTemplate(path)};
  if (extension == ".ogg") return {library.LoadSound(path)};
  if (extension != ".png") return {library.LoadText(path)};

  std::vector<AssetPtr> objects{library.LoadPicture(path)};
  for (const SpritePtr& sprite : library.LoadSprites(path)) objects.push_back(sprite);
  return objects;
}

}  // namespace

Archive Archive::Open(const std::string& bytes) {
  const Files files = Unzip(bytes);
  const auto read = [&](const std::string& name) {
    const auto file = files.find(name);
    return file == files.end() ? std::nullopt : std::optional(file->second);
  };
  AssetLibrary library(read, &Resources());

  const std::string& manifest = files.at(kManifest);
  Archive archive{LoadObjects(library, manifest.substr(0, manifest.find('\n')))};
  if (!archive.Main()) Refuse();
  return archive;
}

bool Archive::IsSound(const std::string& bytes) {
  try {
    Unzip(bytes);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}
