#pragma once

#include <emscripten/val.h>

#include <array>
#include <string>

#include "calc/coil_inputs.h"

// A JS string as UTF-8 text for the reading. A control character other
// than a tab (which the reading skips as a blank) makes the text no number:
// it becomes the byte 0x80, which the reading refuses wherever it stands,
// where a NUL would end the text early (the reading stops at one).
inline std::string ReadableText(const emscripten::val& string) {
    std::string text = string.as<std::string>();
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7f) c = static_cast<char>(0x80);
    }
    return text;
}

// A member of a JS object as UTF-8 text (ReadableText); empty when it is not
// a string.
inline std::string TextMember(const emscripten::val& object, const char* name) {
    const emscripten::val member = object[name];
    return member.isString() ? ReadableText(member) : std::string();
}

// The five texts of a JS object {L, D, d, N, f}, each converted from a JS
// string as ReadableText and kept for the views.
class JsTexts {
  public:
    explicit JsTexts(const emscripten::val& texts) {
        for (const CoilField field : kReadingOrder) {
            std::string& text = owned_[static_cast<std::size_t>(field)];
            text = ReadableText(texts[FieldName(field)]);
            TextOf(view_, field) = text;
        }
    }
    JsTexts(const JsTexts&) = delete;
    JsTexts& operator=(const JsTexts&) = delete;

    const CoilInputTexts& View() const { return view_; }

  private:
    std::array<std::string, 5> owned_;  // by CoilField
    CoilInputTexts view_;
};
