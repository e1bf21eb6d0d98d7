// The user's language: the program's translation and Qt's own, chosen from a locale's UI
// languages.
#pragma once

#include <QLocale>
#include <QString>

// Picks the first of the locale's UI languages that the program has a translation for and loads
// that translation (built into the program from i18n/cubilon_<language>.ts) with Qt's own for
// the same language (qtbase_<language>.qm in Qt's translations folder, for the standard buttons
// and Qt's messages).
// English, the language of the texts in the code, ends the search: a user who prefers it before
// a language we have gets English, as does one whose languages we have none of. Works before an
// application object exists; when one exists, the translations are installed at once, replacing
// those of an earlier call (texts already shown stay: the frame takes its texts as it is made).
// Returns the language loaded ("de", "pt_BR"), empty for English.
QString LoadTranslations(const QLocale& locale);

// Installs what LoadTranslations loaded into the application object made after it.
void InstallTranslations();

// The loaded translation of a text marked with QT_TRANSLATE_NOOP, read from the translation
// itself: for the texts needed while the application object is still being made, before
// anything can be installed in it. The text itself when there is none.
QString TranslateEarly(const char* context, const char* source);
