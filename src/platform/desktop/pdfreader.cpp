#include "platform/desktop/pdfreader.h"

#include "platform/desktop/x11windows.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace platform::desktop {

namespace {

// Splits an Exec value into words, undoing the quoting that desktop entry files use.
QStringList execWords(const QString& exec) {
  QStringList words;
  QString word;
  bool quoted = false;
  bool inWord = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (quoted) {
      if (c == u'\\' && i + 1 < exec.size()) {
        word += exec[++i];
      } else if (c == u'"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == u'"') {
      quoted = true;
      inWord = true;
    } else if (c.isSpace()) {
      if (inWord) words.append(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.append(word);
  return words;
}

// A desktop id such as "org.kde.okular.desktop", or "kde4-okular.desktop" for
// applications/kde4/okular.desktop.
QString locateDesktopEntry(const QString& id) {
  QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
  for (qsizetype dash = id.indexOf(u'-'); path.isEmpty() && dash > 0; dash = id.indexOf(u'-', dash + 1)) {
    QString nested = id;
    nested[dash] = u'/';
    path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, nested);
  }
  return path;
}

}  // namespace

QString registeredProgramFor(const QString& mimeType) {
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
  if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
    query.kill();
    return {};
  }
  const QString id = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed().section(u';', 0, 0);
  if (id.isEmpty()) return {};
  QFile entry(locateDesktopEntry(id));
  if (!entry.open(QIODevice::ReadOnly)) return {};
  return programFromDesktopEntry(QString::fromUtf8(entry.readAll()));
}

namespace {

class SystemReaderDesktop : public ReaderDesktop {
 public:
  std::optional<QStringList> topLevelWindowTitles() override { return x11WindowTitles(); }

  QString registeredPdfReader() override { return registeredProgramFor(QStringLiteral("application/pdf")); }

  bool startProgram(const QString& program, const QStringList& arguments) override {
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
  }

  bool openFolder(const QString& folder) override {
    // xdg-open reports success even when no program takes folders, and then nothing appears: ask
    // for the file manager first, so that "no file manager" can be told.
    if (registeredProgramFor(QStringLiteral("inode/directory")).isEmpty()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
  }
};

ReaderDesktop* installed = nullptr;
ReaderDesktop* standing = nullptr;

}  // namespace

ReaderDesktop& readerDesktop() {
  static SystemReaderDesktop system;
  if (installed) return *installed;
  return standing ? *standing : system;
}

void setReaderDesktop(ReaderDesktop* desktop) { installed = desktop; }
void setStandingReaderDesktop(ReaderDesktop* desktop) { standing = desktop; }

QString programFromDesktopEntry(const QString& entryText) {
  bool inMainGroup = false;
  for (const QString& raw : entryText.split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.startsWith(u'[')) {
      inMainGroup = line == u"[Desktop Entry]";
      continue;
    }
    if (!inMainGroup || !line.startsWith(u"Exec")) continue;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0 || line.left(eq).trimmed() != u"Exec") continue;
    QStringList words = execWords(line.mid(eq + 1));
    if (!words.isEmpty() && words.first() == u"env") {
      words.removeFirst();
      while (!words.isEmpty() && words.first().contains(u'=')) words.removeFirst();
    }
    if (words.isEmpty() || words.first().startsWith(u'%')) return {};
    const QString program = words.first();
    return program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
  }
  return {};
}

}  // namespace platform::desktop
