// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/output/texture_store.h"

#include <condition_variable>
#include <mutex>

#include "platform/engine/png_decoding.h"
#include "platform/engine/report.h"
#include "platform/engine/workers.h"

struct TextureStore::Image {
  int width;
  int height;
  std::vector<Pixel> pixels;
};

// A picture's pixels on their way to the graphics card, made ready by a worker.
struct TextureStore::Preparing {
  std::mutex mutex;
  std::condition_variable finished;
  std::optional<Image> image;
  bool blank = false;  // since the PNG could not be decoded
};

namespace {

using Image = TextureStore::Image;
using Preparing = TextureStore::Preparing;

constexpr int kAtlasSide = 2048;
constexpr int kLargestPacked = 1024;
// Pages that a few lasting pictures keep alive would otherwise pile up. Beyond this many, the page
// drawn from longest ago is let go, and what is still drawn from it moves to the newest page. A
// new page lets go of those that this frame has not drawn from, so that the first frame of a scene
// does not hold the last scene's pages beside its own.
constexpr int kMostAtlasPages = 3;
// A shared page that is less than a quarter in use is let go between frames, even while some of
// its pictures are still drawn: they move to the newest page rather than keep the page alive.
constexpr size_t kLeastLiveShare = 4;
constexpr int kShelfStep = 16;
// Smaller pictures are made ready for upload on the spot: a worker would cost them a frame.
constexpr size_t kLeastPixelsForWorkers = 256 * 256;
// Large pictures that were let go keep their own pages up to this much, so that going back to a
// scene finds its backgrounds and maps without decoding them again.
constexpr size_t kMostSpareBytes = 16 * 1024 * 1024;
// A large picture that stays loaded but is not drawn for this many frames lets go of its own page,
// and is uploaded again when it is next drawn. A picture drawn full size only now and then would
// otherwise hold a page that it is mostly drawn without.
constexpr std::uint64_t kMostIdleFrames = 600;

// Halving rounds up.
int Halved(int side, int times) {
  for (int i = 0; i < times; ++i) side = (side + 1) / 2;
  return side;
}

struct Uploaded {
  std::uint64_t stamp = 0;
  std::array<TextureStore::Placement, TextureStore::kLevels> levels;
  std::array<std::shared_ptr<Preparing>, TextureStore::kLevels> preparing;
};

void Premultiply(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    const auto scaled = [&](int part) { return std::uint8_t((part * pixel.a + 127) / 255); };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
}

Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto mean = [&](std::uint8_t Pixel::* part) {
    return std::uint8_t((a.*part + b.*part + c.*part + d.*part + 2) / 4);
  };
  return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
}

// Goes by rows rather than through At, since a scene's first frame halves many large pictures.
Image Halved(const Image& image) {
  Image half{(image.width + 1) / 2, (image.height + 1) / 2};
  half.pixels.reserve(size_t(half.width) * half.height);
  for (int y = 0; y < image.height; y += 2) {
    const Pixel* row = &image.pixels[size_t(y) * image.width];
    const Pixel* next = &image.pixels[size_t(std::min(y + 1, image.height - 1)) * image.width];
    for (int x = 0; x < image.width; x += 2) {
      const int right = std::min(x + 1, image.width - 1);
      half.pixels.push_back(Mean(row[x], row[right], next[x], next[right]));
    }
  }
  return half;
}

// Halves a PNG as it is read, as Halved does the picture's rows from the bottom, so that its whole
// pixels are never held. Rows pair up from the bottom: of an odd number, the top one is alone.
std::optional<Image> HalvedFromPng(const std::string& png, int width, int height,
                                   bool premultiplied) {
  Image half{(width + 1) / 2, (height + 1) / 2};
  half.pixels.resize(size_t(half.width) * half.height);
  const auto meet = [&](int fromTop, std::span<const Pixel> upper, std::span<const Pixel> lower) {
    Pixel* out = &half.pixels[size_t(half.height - 1 - fromTop) * half.width];
    for (int x = 0; x < width; x += 2) {
      const int right = std::min(x + 1, width - 1);
      out[x / 2] = Mean(upper[x], upper[right], lower[x], lower[right]);
    }
  };
  const bool odd = height % 2 == 1;
  std::vector<Pixel> upper;
  int y = 0;
  const bool read = ReadPngRows(png, width, height, [&](std::span<Pixel> row) {
    if (premultiplied) Premultiply(row);
    if (odd && y == 0) {
      meet(0, row, row);
    } else if (upper.empty()) {
      upper.assign(row.begin(), row.end());
    } else {
      meet((y + (odd ? 1 : 0)) / 2, upper, row);
      upper.clear();
    }
    ++y;
  });
  if (!read) return std::nullopt;
  return half;
}

// Repeats the edge once all round, so that filtering never reads a neighbour in the atlas.
// Pictures keep their rows from the bottom and SDL's textures from the top. Drawn the other way
// up, the software renderer of the SDL that we build on reads outside a texture that the screen
// cuts at its top.
void FlipRows(Image& image) {
  const auto row = [&](int y) { return image.pixels.begin() + ptrdiff_t{y} * image.width; };
  for (int y = 0; y < image.height / 2; ++y) {
    std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
  }
}

Image Bordered(const Image& image) {
  Image larger{image.width + 2, image.height + 2};
  larger.pixels.reserve(size_t(larger.width) * larger.height);
  for (int y = -1; y <= image.height; ++y) {
    const auto row = image.pixels.begin() + std::clamp(y, 0, image.height - 1) * image.width;
    larger.pixels.push_back(row[0]);
    larger.pixels.insert(larger.pixels.end(), row, row + image.width);
    larger.pixels.push_back(row[image.width - 1]);
  }
  return larger;
}

// What the graphics card takes: premultiplied where blending needs it, halved to the level,
// bordered when it shares a page, and with its rows from the top.
Image Prepared(Image image, int level, bool premultiplied, bool packed) {
  if (premultiplied) Premultiply(image.pixels);
  for (int i = 0; i < level; ++i) image = Halved(image);
  if (packed) image = Bordered(image);
  FlipRows(image);
  return image;
}

// The call makes the image, and tells whether it had to leave it blank.
template <class Make>
std::shared_ptr<Preparing> PrepareByWorker(Make make) {
  const auto preparing = std::make_shared<Preparing>();
  auto job = [preparing, make = std::move(make)]() mutable {
    bool blank = false;
    Image prepared = make(blank);
    const std::scoped_lock lock(preparing->mutex);
    preparing->image = std::move(prepared);
    preparing->blank = blank;
    preparing->finished.notify_all();
  };
  workers::Post([job = std::make_shared<decltype(job)>(std::move(job))] { (*job)(); });
  return preparing;
}

// A picture drawn at a level is halved as its PNG is read; one that cannot be read so is decoded
// whole.
Image PreparedFromPng(const std::string& png, int width, int height, int level, bool premultiplied,
                      bool packed, bool& blank) {
  if (std::optional<Image> half = HalvedFromPng(png, width, height, premultiplied)) {
    return Prepared(std::move(*half), level - 1, false, packed);
  }
  std::optional<std::vector<Pixel>> pixels = DecodePng(png, width, height);
  blank = !pixels;
  if (!pixels) pixels.emplace(size_t(width) * height);
  return Prepared({width, height, std::move(*pixels)}, level, premultiplied, packed);
}

std::optional<Image> TakePrepared(Preparing& preparing, bool wait) {
  std::unique_lock lock(preparing.mutex);
  if (wait) preparing.finished.wait(lock, [&] { return preparing.image.has_value(); });
  return std::exchange(preparing.image, std::nullopt);
}

}  // namespace

struct TextureStore::Page {
  struct Shelf {
    int y;
    int height;
    int used;
  };

  std::optional<SDL_Point> Reserve(int wantedWidth, int wantedHeight) {
    const int shelfHeight = (wantedHeight + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
      const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
      if (!suits || shelf.used + wantedWidth > width) continue;
      return SDL_Point{std::exchange(shelf.used, shelf.used + wantedWidth), shelf.y};
    }
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + shelfHeight > height) return std::nullopt;
    shelves.push_back({y, shelfHeight, wantedWidth});
    return SDL_Point{0, y};
  }

  size_t Bytes() const { return size_t(width) * height * sizeof(Pixel); }

  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture;
  int width;
  int height;
  std::vector<Shelf> shelves;
  // A page of its own holds one picture at one level.
  std::optional<std::size_t> contentKey;
  int level = 0;
  std::uint64_t lastDrawn = 0;  // the frame
  // The bordered area of the pictures that still hold a place here.
  size_t liveArea = 0;
};

namespace {

// The picture placed on the page finds it without a texture, and uploads it again.
bool LetGoIfIdle(TextureStore::Page& page, std::uint64_t frame) {
  if (page.lastDrawn + kMostIdleFrames >= frame) return false;
  page.texture.reset();
  return true;
}

std::shared_ptr<void> Lease(const std::shared_ptr<TextureStore::Page>& page, const Picture& picture,
                            int level) {
  const size_t area = size_t(Halved(picture.PixelWidth(), level) + 2) *
                      size_t(Halved(picture.PixelHeight(), level) + 2);
  page->liveArea += area;
  const std::weak_ptr<TextureStore::Page> held = page;
  return std::shared_ptr<void>(nullptr, [held, area](void*) {
    if (const auto each = held.lock()) each->liveArea -= area;
  });
}

}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer)
    : renderer_(renderer),
      blendMode_(SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
  if (SDL_SetRenderDrawBlendMode(renderer_, blendMode_) != 0) blendMode_ = SDL_BLENDMODE_BLEND;
}

TextureStore::~TextureStore() {
  Clear();
}

const TextureStore::Placement& TextureStore::Place(const Picture& picture, int level) {
  return *Place(picture, level, true);
}

const TextureStore::Placement* TextureStore::TryPlace(const Picture& picture, int level) {
  return Place(picture, level, false);
}

const TextureStore::Placement* TextureStore::Place(const Picture& picture, int level, bool wait) {
  if (!picture.uploaded) picture.uploaded = std::make_shared<Uploaded>();
  auto& uploaded = *static_cast<Uploaded*>(picture.uploaded.get());
  if (uploaded.stamp != picture.Stamp()) uploaded = {picture.Stamp()};

  Placement& placement = uploaded.levels.at(level);
  if (!placement.page || !placement.page->texture) {
    const std::optional<Placement> made =
        Upload(picture, level, uploaded.preparing.at(level), wait);
    if (!made) return nullptr;
    placement = *made;
  }
  placement.page->lastDrawn = frame_;
  return &placement;
}

std::optional<TextureStore::Placement> TextureStore::Upload(const Picture& picture, int level,
                                                            std::shared_ptr<Preparing>& preparing,
                                                            bool wait) {
  const int longest = std::max(picture.PixelWidth(), picture.PixelHeight());
  const bool packed = Halved(longest, level) <= kLargestPacked;
  const std::optional<std::size_t> key = packed ? std::nullopt : picture.ContentKey();
  if (const auto spare = TakeSpare(key, level)) {
    // What the game read of the picture is not needed for the page; the PNG is at hand again.
    picture.DropDecodedPixels();
    return PlaceOn(spare, picture, level, false);
  }

  const std::optional<Image> image = ImageFor(picture, level, packed, preparing, wait);
  if (!image) return std::nullopt;
  return UploadPrepared(*image, picture, level, packed, key);
}

// Without waiting, a large PNG is decoded and made ready by workers over the frames to come, and
// gives none until it is. What was made at run time is made ready on the spot.
std::optional<TextureStore::Image> TextureStore::ImageFor(const Picture& picture, int level,
                                                          bool packed,
                                                          std::shared_ptr<Preparing>& preparing,
                                                          bool wait) const {
  if (preparing) {
    std::optional<Image> image = TakePrepared(*preparing, wait);
    if (!image) return std::nullopt;
    if (preparing->blank)
      Report("picture " + picture.name, "it cannot be decoded and is left blank");
    preparing.reset();
    return image;
  }
  const int width = picture.PixelWidth();
  const int height = picture.PixelHeight();
  const bool premultiplied = IsPremultiplied();
  const bool large = size_t(width) * height >= kLeastPixelsForWorkers;
  // A picture that is drawn smaller than it is need never be held whole.
  const auto png = level > 0 && (wait || large) ? picture.PngStillToDecode() : nullptr;
  if (png && !wait) {
    preparing = PrepareByWorker([=](bool& blank) {
      return PreparedFromPng(*png, width, height, level, premultiplied, packed, blank);
    });
    return std::nullopt;
  }
  if (png) {
    if (std::optional<Image> half = HalvedFromPng(*png, width, height, premultiplied)) {
      return Prepared(std::move(*half), level - 1, false, packed);
    }
  }
  if (!wait && !picture.IsDecoded()) return std::nullopt;
  Image taken{width, height, picture.TakePixels()};
  if (!wait && large && picture.ContentKey()) {
    preparing =
        PrepareByWorker([image = std::move(taken), level, premultiplied, packed](bool&) mutable {
          return Prepared(std::move(image), level, premultiplied, packed);
        });
    return std::nullopt;
  }
  return Prepared(std::move(taken), level, premultiplied, packed);
}

TextureStore::Placement TextureStore::UploadPrepared(const Image& image, const Picture& picture,
                                                     int level, bool packed,
                                                     std::optional<std::size_t> key) {
  std::optional<SDL_Point> corner = SDL_Point{0, 0};
  if (packed) corner = atlas_ ? atlas_->Reserve(image.width, image.height) : std::nullopt;
  if (!corner) {
    atlas_ = NewPage(kAtlasSide, kAtlasSide);
    corner = atlas_->Reserve(image.width, image.height);
    EvictAtlasPages(frame_);
  }
  const auto page = packed ? atlas_ : NewPage(image.width, image.height);
  if (!packed) {
    page->contentKey = key;
    page->level = level;
  }
  const SDL_Rect area{corner->x, corner->y, image.width, image.height};
  SDL_UpdateTexture(page->texture.get(), &area, image.pixels.data(), image.width * sizeof(Pixel));

  return PlaceOn(page, picture, level, packed, Vec2(area.x, area.y));
}

// A packed picture sits one pixel in from the corner of its area, inside its border.
TextureStore::Placement TextureStore::PlaceOn(const std::shared_ptr<Page>& page,
                                              const Picture& picture, int level, bool packed,
                                              Vec2 corner) {
  const Vec2 pageSize(page->width, page->height);
  const Vec2 origin = corner + Vec2(packed ? 1 : 0);
  const Vec2 size = Vec2(picture.PixelWidth(), picture.PixelHeight()) / float(1 << level);
  Placement placement{page, page->texture.get(),
                      Rect::FromCorners(origin / pageSize, (origin + size) / pageSize)};
  if (packed) placement.lease = Lease(page, picture, level);
  return placement;
}

std::shared_ptr<TextureStore::Page> TextureStore::TakeSpare(std::optional<std::size_t> key,
                                                            int level) {
  if (!key) return nullptr;
  const auto found = std::ranges::find_if(
      spare_, [&](const auto& page) { return page->contentKey == key && page->level == level; });
  if (found == spare_.end()) return nullptr;
  const std::shared_ptr<Page> page = *found;
  spare_.erase(found);
  return pages_.emplace_back(page);
}

void TextureStore::KeepSpare(const std::shared_ptr<Page>& page) {
  spare_.push_front(page);
  size_t total = 0;
  const auto fits = [&](const auto& each) { return (total += each->Bytes()) <= kMostSpareBytes; };
  spare_.erase(std::ranges::find_if_not(spare_, fits), spare_.end());
}

std::shared_ptr<TextureStore::Page> TextureStore::NewPage(int width, int height) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) throw std::runtime_error(SDL_GetError());
  SDL_SetTextureBlendMode(texture, blendMode_);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return pages_.emplace_back(new Page{{texture, SDL_DestroyTexture}, width, height});
}

void TextureStore::Sweep() {
  ++frame_;
  std::vector<std::shared_ptr<Page>> unused;
  std::erase_if(pages_, [&](auto& page) {
    if (page.use_count() > 1) return page->contentKey && LetGoIfIdle(*page, frame_);
    if (page->contentKey) unused.push_back(page);
    return true;
  });
  for (const auto& page : unused) KeepSpare(page);
  EvictAtlasPages(frame_ - 1);
  CompactAtlasPages();
}

// A page drawn from since that frame stays, however many there are.
void TextureStore::EvictAtlasPages(std::uint64_t drawnSince) {
  std::vector<std::shared_ptr<Page>> atlases;
  std::ranges::copy_if(pages_, std::back_inserter(atlases),
                       [&](const auto& page) { return !page->shelves.empty() && page != atlas_; });
  std::ranges::sort(atlases, {}, &Page::lastDrawn);
  const size_t most = kMostAtlasPages - (atlas_ ? 1 : 0);
  for (size_t i = 0; i + most < atlases.size() && atlases[i]->lastDrawn < drawnSince; ++i) {
    atlases[i]->texture.reset();
    std::erase(pages_, atlases[i]);
  }
}

void TextureStore::CompactAtlasPages() {
  const size_t least = size_t(kAtlasSide) * kAtlasSide / kLeastLiveShare;
  std::erase_if(pages_, [&](const auto& page) {
    if (page->shelves.empty() || page == atlas_ || page->liveArea >= least) return false;
    page->texture.reset();
    return true;
  });
}

void TextureStore::Clear() {
  for (const auto& page : pages_) page->texture.reset();
  for (const auto& page : spare_) page->texture.reset();
  pages_.clear();
  spare_.clear();
  atlas_.reset();
}
