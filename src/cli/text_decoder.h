#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF).
bool IsUtf8(std::string_view bytes);

// Bytes of a text file as UTF-8, from pieces of any size: UTF-8 passes as
// it is; a file that starts with a UTF-16 byte-order mark (little or big
// endian) is converted, its mark becoming the UTF-8 one, and so is one
// without a mark that starts with two UTF-16 units of ASCII (a header row as
// spreadsheets write it). A lone surrogate or an odd last byte becomes U+FFFD.
class TextDecoder {
  public:
    // The UTF-8 bytes so far: a view of the input or of the decoder's
    // buffer, valid until the next call.
    std::string_view Feed(std::string_view bytes);
    std::string_view Finish();

  private:
    enum class Encoding { Unknown, Utf8, Utf16Le, Utf16Be, Utf16LeBare, Utf16BeBare };

    static Encoding EncodingOf(std::string_view start, bool final);
    static bool MaybeUtf16(std::string_view start);
    // Decodes what start_ holds once its encoding is known (or final).
    std::string_view Start(bool final);

    void Decode(std::string_view bytes);
    void AppendUnit(std::uint16_t unit);
    void AppendCodePoint(std::uint32_t code);

    Encoding encoding_ = Encoding::Unknown;
    std::string start_;  // the first bytes, until the mark is known
    std::string out_;
    int oddByte_ = -1;        // the first byte of a unit cut between pieces
    std::uint16_t high_ = 0;  // a high surrogate waiting for its pair
};
