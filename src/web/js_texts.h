#pragma once

#include <emscripten/val.h>

#include <array>
#include <string>

#include "calc/coil_inputs.h"

// A member of a JS object as UTF-8 text; empty when it is not a string.
inline std::string TextMember(const emscripten::val& object, const char* name) {
    const emscripten::val member = object[name];
    return member.isString() ? member.as<std::string>() : std::string();
}

// The five texts of a JS object {L, D, d, N, f}, each converted from a JS
// string to UTF-8 and kept for the views.
class JsTexts {
  public:
    explicit JsTexts(const emscripten::val& texts) {
        for (const CoilField field : kReadingOrder) {
            std::string& text = owned_[static_cast<std::size_t>(field)];
            text = texts[FieldName(field)].as<std::string>();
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
