/*
 * Unpacks a zlib or gzip stream in a single call and accepts it only if input and output both end
 * exactly where expected.
 */
#include "engine/Inflate.h"

#include <zlib.h>

#include <climits>

namespace eng {

bool inflateExact(const uint8_t* data, std::size_t size, Compression format, std::size_t expectedSize,
                  std::vector<uint8_t>& out) {
    // zlib counts in uInt, and the output buffer needs room for one byte more than expectedSize.
    if (size > UINT_MAX || expectedSize >= UINT_MAX) return false;
    out.assign(expectedSize + 1, 0);  // one spare byte shows a stream that is too long
    z_stream stream{};
    // Adding 16 makes zlib expect a gzip wrapper.
    const int windowBits = format == Compression::Gzip ? 16 + MAX_WBITS : MAX_WBITS;
    if (inflateInit2(&stream, windowBits) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const bool exact = result == Z_STREAM_END && stream.total_out == expectedSize && stream.avail_in == 0;
    inflateEnd(&stream);
    out.resize(exact ? expectedSize : 0);
    return exact;
}

}  // namespace eng
