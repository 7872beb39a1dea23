// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/resources.h"

#include <fstream>
#include <sstream>

#include "platform/engine/element.h"
#include "platform/engine/engine.h"
#include "platform/engine/sound.h"
#include "platform/engine/sprite.h"
#include "platform/engine/template.h"
#include "platform/storage/install_folder.h"

namespace {

// Turns resource paths into pictures, sheets, sounds, templates, texts and XML documents. An
// AssetLibrary gets bytes from its reader, builds the asset and, texts aside, keeps it in a cache
// for its kind, so that later loads share it. What its reader lacks comes from the fallback
// library, if there is one. Sheets are built on LoadPicture and templates on LoadXml, so one load
// may fill several caches. UnloadUnused lets go of templates, sheets, pictures and sounds that
// nobody else holds.
std::string BaseName(std::string_view path) {
  return std::string(path.substr(path.rfind('/') + 1));
}

const std::filesystem::path& ResourceFolder() {
  static const std::filesystem::path folder = ContentFolder() / "resources";
  return folder;
}

std::optional<std::string> ReadResourceFile(const std::string& file) {
  // An absolute path would replace the folder in the join below, and two dots could climb out of
  // it. A plain name with two dots in a row, such as a..b.png, is refused too.
  if (file.starts_with('/') || file.find("..") != file.npos) return std::nullopt;
  std::ifstream stream(ResourceFolder() / file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

// One line: name, rectangle, pivot and border, then the part of the rectangle that shows and a
// wholly opaque rectangle within it, which an older sheet leaves out.
std::optional<Sprite> ReadSprite(const std::string& line) {
  std::istringstream words(line);
  Sprite cut;
  if (!(words >> cut.name >> cut.rect.x >> cut.rect.y >> cut.rect.width >> cut.rect.height >>
        cut.pivot.x >> cut.pivot.y >> cut.border.x >> cut.border.y >> cut.border.z >>
        cut.border.w)) {
    return std::nullopt;
  }
  Rect drawn;
  const bool hasDrawn =
      static_cast<bool>(words >> drawn.x >> drawn.y >> drawn.width >> drawn.height);
  cut.drawn = hasDrawn ? drawn : cut.rect;
  // If the drawn part was missing, the stream has already failed, so this reads nothing and solid
  // is left empty.
  if (!(words >> cut.solid.x >> cut.solid.y >> cut.solid.width >> cut.solid.height)) cut.solid = {};
  return cut;
}

// The whole picture comes first, named "."; its line in the sheet file is optional.
std::vector<SpritePtr> CutSheet(const PicturePtr& picture, const std::string& sheet) {
  std::vector<SpritePtr> sprites{Sprite::Whole(picture)};
  std::istringstream lines(sheet);
  for (std::string line; std::getline(lines, line);) {
    std::optional<Sprite> cut = ReadSprite(line);
    if (!cut) continue;
    cut->picture = picture;
    if (!cut->solid.IsEmpty()) picture->solidParts.push_back(cut->solid);
    (cut->name == "." ? sprites[0] : sprites.emplace_back()) = std::make_shared<Sprite>(*cut);
  }
  sprites[0]->name = picture->name;
  return sprites;
}

template <class Cache, class Make>
auto Cached(Cache& cache, std::string_view path, Make make) -> typename Cache::mapped_type {
  if (const auto entry = cache.find(path); entry != cache.end()) return entry->second;
  auto asset = make(std::string(path));
  // Stored only after make returns, since make may itself load through this cache. Null or an
  // empty list is not stored, so a missing asset is looked for again on the next call.
  if (asset != decltype(asset){}) cache.emplace(path, asset);
  return asset;
}

struct BuiltInResources {
  AssetLibrary library{ReadResourceFile};
};

}  // namespace

// The fallback is not owned and must outlive this library.
AssetLibrary::AssetLibrary(FileReader read, AssetLibrary* fallback)
    : read_(std::move(read)), fallback_(fallback) {}

PicturePtr AssetLibrary::LoadPicture(std::string_view path) {
  return Cached(pictures_, path, [&](const std::string& key) -> PicturePtr {
    auto bytes = read_(key + ".png");
    if (!bytes) return fallback_ ? fallback_->LoadPicture(path) : nullptr;
    const PicturePtr picture = Picture::FromPng(std::move(*bytes));
    if (picture) picture->name = BaseName(path);
    return picture;
  });
}

std::vector<SpritePtr> AssetLibrary::LoadSheet(std::string_view path) {
  return Cached(sheets_, path, [&](const std::string& key) -> std::vector<SpritePtr> {
    const auto sheet = read_(key + ".sheet");
    // The fallback's sheet is used only if neither file is here. With only the PNG here, the sheet
    // is the whole picture; with only the sheet file, LoadPicture turns to the fallback for the
    // picture.
    if (!sheet && fallback_ && !read_(key + ".png")) return fallback_->LoadSheet(path);
    const PicturePtr picture = LoadPicture(path);
    return picture ? CutSheet(picture, sheet.value_or("")) : std::vector<SpritePtr>();
  });
}

SpritePtr AssetLibrary::LoadSprite(std::string_view path) {
  const size_t hash = path.find('#');
  const std::vector<SpritePtr> sheet = LoadSheet(path.substr(0, hash));
  if (sheet.empty()) return nullptr;
  if (hash == path.npos) return sheet[0];
  // For ui/icons#close this searches the sheet ui/icons for close. Starting at 1 skips the whole
  // picture, which is there because the sheet is not empty.
  const auto sprite = std::ranges::find(sheet.begin() + 1, sheet.end(), path.substr(hash + 1),
                                        [](const SpritePtr& each) { return each->name; });
  return sprite == sheet.end() ? nullptr : *sprite;
}

std::vector<SpritePtr> AssetLibrary::LoadSprites(std::string_view path) {
  std::vector<SpritePtr> sheet = LoadSheet(path);
  // A picture without cuts gives itself as its one sprite. The list is a copy, so the cached one
  // keeps the whole picture.
  if (sheet.size() > 1) sheet.erase(sheet.begin());
  return sheet;
}

SoundPtr AssetLibrary::LoadSound(std::string_view path) {
  return Cached(sounds_, path, [&](const std::string& key) -> SoundPtr {
    auto bytes = read_(key + ".ogg");
    if (!bytes) return fallback_ ? fallback_->LoadSound(path) : nullptr;
    const auto sound = std::make_shared<Sound>();
    sound->name = BaseName(path);
    sound->ogg = std::move(*bytes);
    return sound;
  });
}

TemplatePtr AssetLibrary::LoadTemplate(std::string_view path) {
  return Cached(templates_, path, [&](const std::string& key) -> TemplatePtr {
    const auto document = LoadXml(path);
    if (!document) return nullptr;
    // A template enters the cache only when complete, so the cache cannot end a cycle. If menu
    // loads button and button loads menu, the list holds both by then, and menu is found.
    if (std::ranges::count(templatesLoading_, key))
      document->Fail("this template refers to itself");

    templatesLoading_.push_back(key);
    // The deleter runs though the pointer is null, on return and on an exception alike, so the
    // list matches the loads under way.
    const std::shared_ptr<void> done(nullptr, [this](void*) { templatesLoading_.pop_back(); });
    Element named = *document;
    if (!named.Find("name")) named.Set({"name", BaseName(path), named.where});
    const auto loaded = std::make_shared<Template>(named, *this);
    loaded->name = BaseName(path);
    return loaded;
  });
}

std::shared_ptr<TextAsset> AssetLibrary::LoadText(std::string_view path) {
  // The first extension found wins, and all three are tried here before the fallback.
  for (const std::string_view extension : {".txt", ".csv", ".json"}) {
    auto bytes = read_(fmt::format("{}{}", path, extension));
    if (!bytes) continue;
    const auto asset = std::make_shared<TextAsset>();
    asset->name = BaseName(path);
    asset->text = std::move(*bytes);
    return asset;
  }
  return fallback_ ? fallback_->LoadText(path) : nullptr;
}

std::shared_ptr<const Element> AssetLibrary::LoadXml(std::string_view path) {
  return Cached(documents_, path, [&](const std::string& key) -> std::shared_ptr<const Element> {
    const auto text = read_(key + ".xml");
    if (!text) return fallback_ ? fallback_->LoadXml(path) : nullptr;
    return std::make_shared<Element>(Element::Parse(*text, key + ".xml"));
  });
}

// Holders go before what they hold: templates, then sprites, then pictures.
void AssetLibrary::UnloadUnused() {
  // A count of 1 is the cache's own hold. Templates take repeated passes because erasing one can
  // free another that it held.
  const auto isUnused = [](const auto& asset) { return asset.use_count() == 1; };
  const auto holdsUnused = [&](const auto& entry) { return isUnused(entry.second); };
  while (std::erase_if(templates_, holdsUnused) > 0) continue;
  std::erase_if(sheets_,
                [&](const auto& each) { return std::ranges::all_of(each.second, isUnused); });
  std::erase_if(pictures_, holdsUnused);
  std::erase_if(sounds_, holdsUnused);
}

AssetLibrary& Resources() {
  return PerRun<BuiltInResources>().library;
}

std::vector<std::string> ListResources(std::string_view folder, std::string_view extension) {
  std::vector<std::string> paths;
  // With an error code, a missing folder gives an empty list instead of an exception.
  std::error_code absent;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(ResourceFolder() / folder, absent)) {
    if (entry.path().extension() != extension) continue;
    // Gives the form that the loaders take: icons/ui.png in the resource folder becomes icons/ui.
    paths.push_back(entry.path().lexically_relative(ResourceFolder()).replace_extension());
  }
  std::ranges::sort(paths);
  return paths;
}
