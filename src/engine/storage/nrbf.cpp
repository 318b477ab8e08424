/*
 * Turns one text into a binary stream and back. Both directions walk the same sequence: a header
 * record with four integers, a string record with its id, length and bytes, and a one-byte end
 * record. The writer appends to a single string, while the reader takes fields off the front in
 * that order, so every read depends on the ones before it. The first mismatch throws
 * `FormatError`, and no part of a text is returned.
 */
#include "engine/storage/nrbf.h"

#include <cstdint>

#include <fmt/core.h>

namespace corvessa::nrbf {
namespace {

enum RecordType : char { HEADER = 0, OBJECT_STRING = 6, MESSAGE_END = 11 };

constexpr std::int32_t ROOT_ID = 1, NO_HEADERS = -1, MAJOR_VERSION = 1, MINOR_VERSION = 0;

void AppendInt(std::string& stream, std::int32_t value) {
    // Lowest byte first, whatever the machine's own order: 1 becomes 01 00 00 00, and -1 becomes
    // four ff bytes.
    for (int shift = 0; shift < 32; shift += 8) stream += char(std::uint32_t(value) >> shift);
}

/// Takes fields off the front of a stream, never past its end.
class Reader {
public:
    explicit Reader(std::string_view stream) : rest_(stream) {}

    std::string_view Bytes(std::uint64_t count) {
        // This has to come before `remove_prefix`, which is undefined for more bytes than are
        // left. The other reads all go through here, so this one check bounds them too.
        if (count > rest_.size()) throw FormatError("the stream is cut short");
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    std::uint8_t Byte() { return std::uint8_t(Bytes(1)[0]); }

    std::int32_t Int() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t(Byte()) << shift;
        return std::int32_t(value);
    }

    /// Seven bits a byte, in at most five bytes.
    std::uint64_t Length() {
        std::uint64_t length = 0;
        // The lowest seven bits come first, and a byte below 0x80 ends the number: ac 02 gives
        // 0x2c + (2 << 7) = 300. Five bytes carry 35 bits, hence the 64-bit result.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t byte = Byte();
            length |= std::uint64_t(byte & 0x7f) << shift;
            if (byte < 0x80) return length;
        }
        throw FormatError("the length of the text is malformed");
    }

    void Expect(RecordType wanted) {
        const int found = Byte();
        if (found != wanted) throw FormatError(fmt::format("expected record {}, found {}", int(wanted), found));
    }

private:
    std::string_view rest_;
};

}  // namespace

std::string WriteString(std::string_view text) {
    std::string stream(1, HEADER);
    for (const std::int32_t field : {ROOT_ID, NO_HEADERS, MAJOR_VERSION, MINOR_VERSION}) AppendInt(stream, field);
    stream.push_back(OBJECT_STRING);
    AppendInt(stream, ROOT_ID);
    std::size_t length = text.size();
    // The cast keeps the low byte only, so each round writes seven bits and the mark that more
    // follow. 300 is written as ac, then 300 >> 7 = 2 as the closing 02. An empty text writes a
    // single 0.
    for (; length >= 0x80; length >>= 7) stream += char(length | 0x80);
    stream += char(length);
    stream += text;
    stream.push_back(MESSAGE_END);
    return stream;
}

std::string ReadString(std::string_view stream) {
    Reader reader(stream);
    reader.Expect(HEADER);
    const std::int32_t rootId = reader.Int();
    reader.Int();  // the id of a header array, which a lone string does not have
    // `||` runs from left to right, so the major version is read before the minor one, as they lie
    // in the stream.
    if (reader.Int() != MAJOR_VERSION || reader.Int() != MINOR_VERSION) throw FormatError("unknown stream version");

    reader.Expect(OBJECT_STRING);
    if (reader.Int() != rootId) throw FormatError("the text is not the root of the stream");
    // Still a view into `stream`; it is copied only once the end record has been found.
    const std::string_view text = reader.Bytes(reader.Length());
    reader.Expect(MESSAGE_END);
    return std::string(text);
}

}  // namespace corvessa::nrbf
