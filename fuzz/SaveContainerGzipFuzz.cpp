// Fuzz target for the entries inside the save container: the input is the
// inflated stream, gzipped here, so the fuzzer's bytes reach the entry
// reader instead of dying in the gzip layer (a cloud copy is outside bytes
// too, and a well-formed gzip of hostile entries is what it can bring).
// Same property as the target on raw bytes.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "fuzz/SaveContainerProperty.h"

namespace {

struct Deflater {
    Deflater() {
        if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            std::abort();
    }
    ~Deflater() { deflateEnd(&stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    z_stream stream{};
};

// The input as one gzip member (15 + 16: zlib's window bits with a gzip wrapper).
std::vector<std::uint8_t> gzip(std::span<const std::uint8_t> plain) {
    Deflater deflater;
    z_stream& stream = deflater.stream;
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(plain.size())));
    stream.next_in = const_cast<Bytef*>(plain.data());  // zlib's input is not written; its type predates const
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) std::abort();
    out.resize(stream.total_out);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brask::Quarvel::Fuzz::checkSaveContainer(gzip(std::span<const std::uint8_t>(data, size)));
    return 0;
}
