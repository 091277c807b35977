#pragma once
// Names as payroll.txt holds them. The file is one byte a character in the ANSI code page, with TAB
// between cells and CR LF after each line, so an employee or payroll item name that holds a
// character the code page lacks ("Łucja", "Jovanović", an emoji, a zero-width space) or a TAB, CR
// or LF cannot be written as it stands. Such a name is written in a spelling the file holds, and
// that spelling is remembered here for the import, which takes it back to the real name: the
// employee keeps her wages and her row, the item its class.
//
// The written spelling: TAB, CR and LF become blanks, zero-width and other invisible format
// characters are dropped, accented letters lose their accents ("ć" -> "c", "Ł" -> "L"), any other
// character the code page lacks becomes "?". When that spelling equals (without regard to letter
// case) a name of the same kind in the report, or another changed name's spelling, " #2", " #3",
// ... is added until it is unique, so a changed name never stands for another one.
//
// Employee names and item names are kept apart; each kind starts empty with every payroll file
// (PayrollFileNames.clear()).

#include <QtCore/QByteArrayView>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <initializer_list>

namespace platform::qbsdk {
class ReportRet;
}

namespace payroll {

// True when the text can go into payroll.txt as it stands.
bool fitsPayrollFile(QStringView text);
// True when UTF-8 text is plain ASCII without a TAB, CR or LF: it fits payroll.txt as it stands and
// its bytes are already the file's (the code page spells ASCII alike). A quick test on a report's
// bytes; text that fails it may still fit.
bool isPlainFileText(QByteArrayView utf8);
// The spelling nearest to the text that fits payroll.txt (before any " #n" for uniqueness).
QString payrollFileSpelling(QStringView text);

class FileNameKind {
 public:
  // The names of this kind the file will hold as they stand (so a changed name avoids them).
  void reserve(const QString& name);
  // The text to write for the name: itself when it fits, else a unique spelling, remembered.
  QString written(const QString& name);
  // The name a text read from the file stands for: the real name of a changed one, else the text.
  QString original(const QString& text) const;
  // The changed names, "real" -> "written", in the order they were first met.
  const QList<std::pair<QString, QString>>& changed() const { return changed_; }
  void clear();

 private:
  QSet<QString> taken_;  // case-folded
  QHash<QString, QString> byName_;
  QHash<QString, QString> byWritten_;
  QList<std::pair<QString, QString>> changed_;
};

struct PayrollFileNameMap {
  FileNameKind employees;
  FileNameKind items;
  void clear() {
    employees.clear();
    items.clear();
  }
};

// The spellings of the payroll file written last; the writers fill it, the readers take the names
// back through it.
extern PayrollFileNameMap PayrollFileNames;

// Starts PayrollFileNames afresh for a payroll detail report: every item heading and every value of
// the name columns (report column ids) is reserved as it stands. (Reserved names only matter when
// a name has to be changed, so when every one of them is plain text none is kept.)
void reservePayrollFileNames(const platform::qbsdk::ReportRet& report,
                             std::initializer_list<int> nameColumns);
// Names each changed name among the gathering's warnings ("\"Łucja Kowalska\" as \"Lucja Kowalska\"").
void notePayrollFileNames();

}  // namespace payroll
