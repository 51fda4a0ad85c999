#pragma once

// Marks a text that people read, with the context it belongs to, so that the translation
// tools find it. The engine keeps the English text; the windows translate it where they show
// it, and data made from it (a saved reading, say) stays English.
#define KARUNEL_TEXT(context, text) text
