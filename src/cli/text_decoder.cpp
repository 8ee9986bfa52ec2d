#include "cli/text_decoder.h"

#include "cli/record.h"

namespace {

constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr std::uint32_t kReplacement = 0xFFFD;

bool IsHigh(std::uint16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLow(std::uint16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

bool IsUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
            return false;
        }
        i += length;
    }
    return true;
}

// The encoding the first bytes show: a UTF-16 byte-order mark, or two
// UTF-16 units of ASCII without one (a NUL beside each of two bytes that are
// not NUL), which UTF-8 text never starts with; Unknown while too short to tell.
TextDecoder::Encoding TextDecoder::EncodingOf(std::string_view start, bool final) {
    if (start.starts_with(kUtf16LeBom)) return Encoding::Utf16Le;
    if (start.starts_with(kUtf16BeBom)) return Encoding::Utf16Be;
    if (start.size() < 4)
        return final || (start.size() >= 2 && !MaybeUtf16(start)) ? Encoding::Utf8
                                                                  : Encoding::Unknown;
    const auto zero = [&](std::size_t i) { return start[i] == '\0'; };
    if (!zero(0) && zero(1) && !zero(2) && zero(3)) return Encoding::Utf16LeBare;
    if (zero(0) && !zero(1) && zero(2) && !zero(3)) return Encoding::Utf16BeBare;
    return Encoding::Utf8;
}

bool TextDecoder::MaybeUtf16(std::string_view start) {
    return (start[0] == '\0') != (start[1] == '\0');
}

std::string_view TextDecoder::Feed(std::string_view bytes) {
    if (encoding_ == Encoding::Unknown) {
        start_.append(bytes);
        return Start(false);
    }
    if (encoding_ == Encoding::Utf8) return bytes;
    out_.clear();
    Decode(bytes);
    return out_;
}

std::string_view TextDecoder::Start(bool final) {
    const Encoding encoding = EncodingOf(start_, final);
    if (encoding == Encoding::Unknown) return {};
    out_.clear();
    if (encoding == Encoding::Utf8) {
        encoding_ = Encoding::Utf8;
        out_ = std::move(start_);
        start_.clear();
        return out_;
    }
    std::string_view rest(start_);
    if (encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be) {
        // The mark becomes the UTF-8 one, so the output keeps it.
        out_.assign(kUtf8Bom);
        rest.remove_prefix(2);
    }
    encoding_ = encoding == Encoding::Utf16Le || encoding == Encoding::Utf16LeBare
                    ? Encoding::Utf16Le
                    : Encoding::Utf16Be;
    Decode(rest);
    start_.clear();
    return out_;
}

std::string_view TextDecoder::Finish() {
    if (encoding_ == Encoding::Unknown) {
        const std::string_view started = Start(true);
        if (encoding_ == Encoding::Utf8) return started;
    } else {
        out_.clear();
    }
    if (oddByte_ >= 0 || high_ != 0) AppendCodePoint(kReplacement);
    oddByte_ = -1;
    high_ = 0;
    return out_;
}

void TextDecoder::Decode(std::string_view bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (oddByte_ < 0) {
            oddByte_ = byte;
            continue;
        }
        const auto first = static_cast<std::uint16_t>(oddByte_);
        oddByte_ = -1;
        AppendUnit(encoding_ == Encoding::Utf16Le ? static_cast<std::uint16_t>(first | byte << 8)
                                                  : static_cast<std::uint16_t>(first << 8 | byte));
    }
}

void TextDecoder::AppendUnit(std::uint16_t unit) {
    if (high_ != 0) {
        const std::uint16_t high = high_;
        high_ = 0;
        if (IsLow(unit)) {
            AppendCodePoint(0x10000 + ((static_cast<std::uint32_t>(high) - 0xD800) << 10) +
                            (unit - 0xDC00));
            return;
        }
        AppendCodePoint(kReplacement);
    }
    if (IsHigh(unit)) {
        high_ = unit;
    } else {
        AppendCodePoint(IsLow(unit) ? kReplacement : unit);
    }
}

void TextDecoder::AppendCodePoint(std::uint32_t code) {
    const auto byte = [this](std::uint32_t value) { out_ += static_cast<char>(value); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | code >> 6);
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | code >> 12);
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | code >> 18);
        byte(0x80 | (code >> 12 & 0x3F));
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}
