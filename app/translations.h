#pragma once

namespace karunel {

// Loads the program's translation for the person's languages (LANGUAGE, LC_ALL, LANG, as
// QLocale reads them) and Qt's own where the system has it, for the rest of the run. English
// needs none: the program's texts are written in it.
void installTranslations();

} // namespace karunel
