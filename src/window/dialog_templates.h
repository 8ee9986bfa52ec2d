#pragma once

#include "dialogkit/dialog_template.h"

// This program's dialogs and strings.

// The maker's web address, as configured for the build.
extern const char kMakerUrl[];

// The template with that number, or null.
const DialogTemplate* FindDialogTemplate(int id);

// The same, once the program's images are registered, as a dialog needs it.
const DialogTemplate* WindowTemplate(int id);

// The string-table entry with that number, or an empty text.
const char* LoadResourceString(int id);
