// Checks translation sources (.ts) for completeness: every entry translated and current, its
// placeholders and line breaks kept. Prints one line per fault; the exit status is 1 when there
// is any, 2 when a file cannot be read.
// Usage: cubilon_ts_check FILE.ts...  (each named cubilon_<language>.ts)
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

// The placeholders a text fills in (%1 .. %99, %n, %Ln), sorted, each once.
QStringList Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
  QStringList found;
  for (auto it = placeholder.globalMatch(text); it.hasNext();) found << it.next().captured();
  found.removeDuplicates();
  found.sort();
  return found;
}

struct Message {
  QString context;
  QString source;
  QString type;       // the translation's type: empty when finished
  QStringList forms;  // the translation, or its plural forms
  bool numerus = false;
};

class Checker {
 public:
  explicit Checker(QString file) : m_file(std::move(file)) {}

  // false when the file cannot be read as a translation source at all.
  bool Run() {
    QFile in(m_file);
    if (!in.open(QIODevice::ReadOnly)) {
      Say(QString(), QStringLiteral("cannot open: %1").arg(in.errorString()));
      return false;
    }
    QXmlStreamReader xml(&in);
    QString context;
    int messages = 0;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const QStringView name = xml.name();
      if (name == u"TS") {
        CheckLanguage(xml.attributes().value(QStringLiteral("language")).toString());
      } else if (name == u"name") {
        context = xml.readElementText();
      } else if (name == u"message") {
        Message m;
        m.context = context;
        m.numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        ReadMessage(xml, m);
        Check(m);
        ++messages;
      }
    }
    if (xml.hasError()) {
      Say(QString(), QStringLiteral("not readable XML at line %1: %2")
                         .arg(xml.lineNumber())
                         .arg(xml.errorString()));
      return false;
    }
    if (messages == 0) Say(QString(), QStringLiteral("holds no texts"));
    return true;
  }

  int Faults() const { return m_faults; }

 private:
  static void ReadMessage(QXmlStreamReader& xml, Message& m) {
    while (xml.readNextStartElement()) {
      if (xml.name() == u"source") {
        m.source = xml.readElementText();
      } else if (xml.name() == u"translation") {
        m.type = xml.attributes().value(QStringLiteral("type")).toString();
        if (!m.numerus) {
          m.forms << xml.readElementText();
          continue;
        }
        while (xml.readNextStartElement()) {
          if (xml.name() == u"numerusform")
            m.forms << xml.readElementText();
          else
            xml.skipCurrentElement();
        }
      } else {
        xml.skipCurrentElement();
      }
    }
  }

  // The file's language must be the one its name gives: lupdate makes the plural forms, and
  // the program finds the file, by it.
  void CheckLanguage(const QString& language) {
    const QString base = QFileInfo(m_file).completeBaseName();
    const QString named = base.section(u'_', 1);
    if (!base.startsWith(QStringLiteral("cubilon_")) || named.isEmpty())
      Say(QString(), QStringLiteral("not named cubilon_<language>.ts"));
    else if (language != named)
      Say(QString(),
          QStringLiteral("language '%1', but the file is named for '%2'").arg(language, named));
  }

  void Check(const Message& m) {
    if (m.type == u"unfinished") {
      Say(m.source, QStringLiteral("not translated yet (unfinished)"));
      return;
    }
    if (m.type == u"vanished" || m.type == u"obsolete") {
      Say(m.source, QStringLiteral("no longer in the code (%1): delete the entry").arg(m.type));
      return;
    }
    if (m.forms.isEmpty()) Say(m.source, QStringLiteral("has no translation"));
    const QStringList wanted = Placeholders(m.source);
    const bool oneLine = !m.source.contains(u'\n');
    for (const QString& form : m.forms) {
      if (form.trimmed().isEmpty()) {
        Say(m.source, QStringLiteral("has an empty translation"));
        continue;
      }
      const QStringList got = Placeholders(form);
      const auto listed = [](const QStringList& list) {
        return list.isEmpty() ? QStringLiteral("none") : list.join(u' ');
      };
      if (got != wanted)
        Say(m.source, QStringLiteral("placeholders %1 in '%2', the source has %3")
                          .arg(listed(got), form, listed(wanted)));
      // A text of one line stands where only one line shows: the status line, a tooltip.
      if (oneLine && form.contains(u'\n'))
        Say(m.source, QStringLiteral("the translation breaks a one-line text"));
    }
  }

  void Say(const QString& source, const QString& fault) {
    ++m_faults;
    QString line = m_file + ": ";
    if (!source.isEmpty()) line += "\"" + source.section(u'\n', 0, 0).left(60) + "\": ";
    std::fprintf(stdout, "%s%s\n", line.toUtf8().constData(), fault.toUtf8().constData());
  }

  QString m_file;
  int m_faults = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList files = app.arguments().mid(1);
  if (files.isEmpty()) {
    std::fprintf(stderr, "usage: cubilon_ts_check FILE.ts...\n");
    return 2;
  }
  int faults = 0;
  bool readable = true;
  for (const QString& file : files) {
    Checker checker(file);
    readable = checker.Run() && readable;
    faults += checker.Faults();
  }
  if (!readable) return 2;
  return faults == 0 ? 0 : 1;
}
