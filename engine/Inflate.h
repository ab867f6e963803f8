// Inflating zlib and gzip streams of a known size, with zlib.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

/// The wrapper around a deflate stream.
enum class Compression { Zlib, Gzip };

/// Inflates a whole stream into exactly `expectedSize` bytes; false when it is corrupt, shorter, longer or followed by more data.
bool inflateExact(const uint8_t* data, std::size_t size, Compression format, std::size_t expectedSize,
                  std::vector<uint8_t>& out);

}  // namespace eng
