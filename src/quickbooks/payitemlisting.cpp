#include "quickbooks/payitemlisting.h"

#include "base/ansi.h"
#include "base/msgport.h"
#include "base/savefile.h"
#include "platform/runerror.h"
#include "platform/winauto/winauto.h"
#include "platform/workdb/workdb.h"
#include "quickbooks/payitems.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/windowvalues.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>

namespace quickbooks {

namespace {

class ListingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

QString decodeListing(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  return utf8.hasError() ? base::fromAnsi(bytes) : text;
}

QStringList listingLines(const QString& text) {
  QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the last line's own ending
  return lines;
}

PayItemRecord recordOf(const QString& line, int lineNumber) {
  constexpr int kMaxTabPosition = 32767;  // positions within a line are 16-bit
  QStringList cells;
  qsizetype start = 0;
  for (int tab = 0; tab < 11; ++tab) {
    const qsizetype at = line.indexOf(u'\t', start);
    if (at < 0) {
      throw ListingError("Line " + std::to_string(lineNumber) + " has " + std::to_string(tab) +
                         " TAB characters, not the eleven of a listing line.");
    }
    if (at + 1 > kMaxTabPosition) {
      throw ListingError("Line " + std::to_string(lineNumber) + " is too long.");
    }
    cells << line.mid(start, at - start);
    start = at + 1;
  }
  cells << line.mid(start);
  PayItemRecord r;
  r.name = cells[1];
  r.type = cells[2];
  r.amount = cells[3];
  r.limit = cells[4];
  r.jurisdiction = cells[7];
  r.locality = cells[8];
  r.tracking = cells[9];
  r.accountId = cells[10];
  r.grossOrNet = cells[11];
  return r;
}

void pause(int milliseconds) { platform::winauto::clock().sleep(milliseconds); }

}  // namespace

QString freshListingFileName() { return QStringLiteral("BWKPayItem.txt"); }

std::optional<QString> cachedListingFileName(const QString& ein) {
  static const QRegularExpression kWellFormed(QStringLiteral("^[0-9]+(-[0-9]+)?$"));
  if (!kWellFormed.match(ein).hasMatch()) return std::nullopt;
  return QStringLiteral("PI") + ein + QStringLiteral(".txt");
}

bool GetPayItemBWR(const QString& fileName, const std::function<void(const QString& keys)>& keysToPackage) {
  QStringList lines;
  try {
    BeginPayItemLoad();
    if (fileName.isEmpty() || fileName.contains(u'/') || fileName.contains(u'\\') || fileName == u"..") {
      throw ListingError("Not a file name of the work folder.");
    }
    // Read from the work folder checked at the start only.
    QString replaced;
    const std::optional<QString> readable = base::readablePath(shell::WorkDir + fileName, &replaced);
    if (!readable) throw platform::RunError(platform::errnum::kFolderReplaced, replaced);
    QFile file(*readable);
    if (!file.open(QIODevice::ReadOnly)) throw ListingError(file.errorString().toStdString());
    lines = listingLines(decodeListing(file.readAll()));
    file.close();
    if (lines.isEmpty()) throw ListingError("The file is empty.");
    for (int i = 0; i < lines.size(); ++i) StorePayItem(recordOf(lines[i], i + 1), PayItemSource::Listing);
  } catch (const std::exception&) {
    shell::bringMainWindowToFront();
    if (!shell::tellKnownFailure(std::current_exception())) {
      base::msgBox(QStringLiteral("Error in GetPayItemBWR. Try Again."), base::Buttons::Ok,
                   QStringLiteral("Error"));
    }
    shell::ContinueFlag = QStringLiteral("N");
    return false;
  }

  EndPayItemLoad([&keysToPackage] {
    if (!keysToPackage) return;
    // The package may have closed its window meanwhile; the message matters more than the keys.
    auto send = [&keysToPackage](const QString& keys) {
      try {
        keysToPackage(keys);
      } catch (const std::exception&) {
        // The items were read before; the keys only close the package's window.
      }
      pause(100);
    };
    send(QStringLiteral("{ESC}"));
    if (QbUiVersion == u"2002" || QbUiVersion == u"2001") send(QStringLiteral("%(N)"));
  });
  return true;
}

}  // namespace quickbooks
