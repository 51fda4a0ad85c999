#pragma once

#include <QLocale>

namespace karunel {

// Loads the program's translation for the person's languages (LANGUAGE, LC_ALL, LANG, as
// QLocale reads them) and Qt's own (the system's, and the program's own for languages the
// system's Qt lacks), for the rest of the run. English needs none: the program's texts are
// written in it.
void installTranslations();

// The language the program's windows speak: the translation's, or English without one.
QLocale programLanguage();

} // namespace karunel
