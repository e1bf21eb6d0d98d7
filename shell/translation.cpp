// Loading and installing the translations of the user's language.
#include "shell/translation.h"

#include <climits>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "shell/translation_data.h"

namespace {

// The program's translation and Qt's, for the whole run: the application object only points
// to installed translators. Each load makes new ones on the calling (main) thread; they are never
// deleted at exit, where Qt may already be gone.
struct Translators {
  QTranslator* program = nullptr;
  QTranslator* qt = nullptr;
};

Translators& Loaded() {
  static Translators translators;
  return translators;
}

// Whether a UI language name ("en-GB", "C") stands for the texts of the code themselves.
bool IsSourceLanguage(const QString& name) {
  const QString language = name.section(u'-', 0, 0).section(u'_', 0, 0);
  return language.compare(u"en", Qt::CaseInsensitive) == 0 || language == u"C" ||
         language == u"POSIX";
}

// The built-in translation for a UI language name ("de-AT", "pt_BR"): the name itself, then
// less its last part at each '-' or '_' ("de_AT", then "de"), compared without regard to case,
// as Qt looks for a translation file of a locale.
// Null when there is none.
const EmbeddedTranslation* FindTranslation(const QString& name) {
  QString wanted = name;
  wanted.replace(u'-', u'_');
  while (!wanted.isEmpty()) {
    for (const EmbeddedTranslation* t = kEmbeddedTranslations; t->language != nullptr; ++t)
      if (wanted.compare(QLatin1String(t->language), Qt::CaseInsensitive) == 0) return t;
    const qsizetype cut = wanted.lastIndexOf(u'_');
    if (cut < 0) break;
    wanted.truncate(cut);
  }
  return nullptr;
}

}  // namespace

QString LoadTranslations(const QLocale& locale) {
  Translators& t = Loaded();
  // An earlier language goes first (a translator leaves the application object as it is
  // deleted), so a search that finds nothing leaves English.
  delete t.program;
  delete t.qt;
  t.program = new QTranslator;
  t.qt = new QTranslator;
  QString chosen;
  for (const QString& name : locale.uiLanguages()) {
    if (IsSourceLanguage(name)) break;
    // The names the language itself stands for ("pt" for "pt-BR" as well) are tried in order.
    const QLocale language(name);
    const EmbeddedTranslation* found = nullptr;
    for (const QString& alias : language.uiLanguages())
      if ((found = FindTranslation(alias)) != nullptr) break;
    if (found == nullptr || found->size > static_cast<std::size_t>(INT_MAX) ||
        !t.program->load(found->data, static_cast<int>(found->size)))
      continue;
    chosen = t.program->language();
    // Qt may have no translation of its own for this language (or Debian's package of them is
    // not installed); its texts then stay English.
    (void)t.qt->load(language, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    break;
  }
  InstallTranslations();
  return chosen;
}

void InstallTranslations() {
  Translators& t = Loaded();
  if (QCoreApplication::instance() == nullptr || t.program == nullptr) return;
  for (QTranslator* translator : {t.qt, t.program})
    if (!translator->isEmpty()) QCoreApplication::installTranslator(translator);
}

QString TranslateEarly(const char* context, const char* source) {
  const QTranslator* program = Loaded().program;
  const QString text = program != nullptr ? program->translate(context, source) : QString();
  return text.isEmpty() ? QString::fromUtf8(source) : text;
}
