#pragma once

#include <zstd.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hollowdeep {

// Makes and reads zstd frames that carry a checksum. It keeps its working memory between calls.
class Compressor {
 public:
  Compressor();

  std::string pack(std::string_view data);
  std::optional<std::string> unpack(std::string_view frame);  // nothing when the frame is damaged

 private:
  std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer_;
  std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> unpacker_;
  std::string scratch_;
};

}  // namespace hollowdeep
