#include "engine/storage/compression.h"

#include <new>

namespace hollowdeep {
namespace {

constexpr int kLevel = 1;
// A frame that claims more is damaged. The codes for "size unknown" and "not a frame" lie above this too.
constexpr unsigned long long kLargestContent = 1ull << 30;

}  // namespace

Compressor::Compressor() : packer_(ZSTD_createCCtx(), ZSTD_freeCCtx), unpacker_(ZSTD_createDCtx(), ZSTD_freeDCtx) {
  if (!packer_ || !unpacker_) throw std::bad_alloc();
  ZSTD_CCtx_setParameter(packer_.get(), ZSTD_c_compressionLevel, kLevel);
  ZSTD_CCtx_setParameter(packer_.get(), ZSTD_c_checksumFlag, 1);
}

std::string Compressor::pack(std::string_view data) {
  if (const std::size_t room = ZSTD_compressBound(data.size()); scratch_.size() < room) scratch_.resize(room);
  const std::size_t size = ZSTD_compress2(packer_.get(), scratch_.data(), scratch_.size(), data.data(), data.size());
  // With room for the worst case, only memory can run out.
  if (ZSTD_isError(size)) throw std::bad_alloc();
  return scratch_.substr(0, size);
}

std::optional<std::string> Compressor::unpack(std::string_view frame) {
  const unsigned long long size = ZSTD_getFrameContentSize(frame.data(), frame.size());
  if (size > kLargestContent) return std::nullopt;
  std::string data(size, '\0');
  if (ZSTD_decompressDCtx(unpacker_.get(), data.data(), size, frame.data(), frame.size()) != size) return std::nullopt;
  return data;
}

}  // namespace hollowdeep
