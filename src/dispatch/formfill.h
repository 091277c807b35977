#pragma once
// What every return builder repeats, whatever the form: the values of a page file as a list of
// field title -> text (amounts split into dollars and cents, digits one to a box, check boxes and
// quarter boxes), the employer's identification block, and a build that loads a template, fills
// it and saves it or merges its pages, reporting any failure as a failure.
//
// A builder is a table per template of field title -> value (or a short function of the figures)
// turned into FormFields by these helpers, then written by FormBuild:
//
//   dispatch::FormBuild build(QStringLiteral("FilledIn941.pdf"), {QStringLiteral("FilledIn9411.pdf")});
//   if (!build.load(QStringLiteral("Blank94125.pdf")) || !build.fill(fields) || !build.save()) return;
//   shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));

#include "base/address.h"
#include "base/currency.h"
#include "platform/pdfkit/pdfkit.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <utility>

namespace dispatch {

using base::Currency;

// A field title or box name written in the builders' tables as a plain C string.
inline QString latin(const char* text) { return QString::fromLatin1(text); }

// "###,###,###,###.00": no leading zero, so zero gives ".00"; a minus sign leads a negative amount.
QString moneyText(Currency amount);
// "###,###,###,##0.00", trimmed: zero gives "0.00", so its two fields read "0" and "00".
QString moneyTextWithZero(Currency amount);
// A box's text read as an amount and written with moneyTextWithZero ("1500" gives "1,500.00"); a text
// that is no amount, trimmed, as it stands.
QString boxMoneyTextWithZero(const QString& boxText);

// An amount text as the paper form's two boxes take it: the dollars are all but the last three
// characters, the cents the last two ("12,345.67" gives "12,345" and "67", ".00" gives "" and "00",
// "-12.50" gives "-12" and "50"). A text shorter than three characters has no dollars (the field is
// left as the template has it) and is all cents; an empty text gives no dollars and empty cents.
struct SplitAmount {
  std::optional<QString> dollars;
  QString cents;
};
SplitAmount splitAmount(const QString& text);

// The digits of an identifying number and the parts of a city line: the one rule of base/address.h,
// named here too for the builders that take everything else of a form from this header.
using base::CityLine;
using base::numberDigits;
using base::splitCityLine;

// The nine digits of an employer identification number, whatever separators were typed between
// them ("12-3456789", "12 3456789", "123456789"); empty when the text does not hold exactly nine
// digits or holds anything but digits, blanks and hyphens.
QString einDigits(const QString& text);
// The nine digits written as the IRS writes an EIN, "12-3456789"; empty for a malformed one.
QString einText(const QString& text);

// The employer's block as the main window shows it (and the user may have corrected it), each text
// trimmed: the name, the first street line, the city line (the fourth line, or the third when the
// fourth is blank because the company has one street line), the employer ID as typed, and the second
// street line (the third line when the fourth holds the city line; empty when the company has one
// street line). Read from the one value shell::employerBlock(), which also holds the state ID.
struct CompanyBlock {
  QString name;
  QString street;
  QString cityLine;
  QString ein;
  QString street2;
};
CompanyBlock companyBlock();
// Both street lines in one, "100 Main Street, Suite 300", for a form with one field for the street;
// the first line alone when there is no second.
QString streetLines(const CompanyBlock& company);

// How a form writes a value's letters: as given, or in capitals where its layout writes them.
// Capitals are made after the value is spelt in the form's letters: "王" is "WANG", not "wang".
enum class Letters { AsGiven, Capitals };

// The initial of a name as the forms write it: the first letter of the whole name spelt in the forms'
// letters (base::initialOf: "Z" of "Жанна", not "Zh"; "L" of "علي", spelt "'ly"); empty for a name
// without one.
QString formInitial(const QString& name);

// A person's name as a form writes it whole in one box: its parts, and their order on that form. The
// middle name is written as its initial.
struct PersonName {
  enum class Order {
    FirstMiddleLast,       // "Daniel R Fitzwilliam-Papadopoulos"
    LastCommaFirstMiddle,  // "Fitzwilliam-Papadopoulos, Daniel R"
    LastFirstMiddle,       // "Fitzwilliam-Papadopoulos Daniel R"
    InitialsLast,          // "D R Fitzwilliam-Papadopoulos"
  };
  QString first, middle, last;
  Order order = Order::FirstMiddleLast;
  QString initial{};  // the first name's initial; empty: formInitial(first)

  // A spelling of the name and, for a shorter one, what it leaves out of the whole, in words.
  struct Spelling {
    QString text;
    QString how;  // "middle name left out, first name written as its initial"; empty for the whole name
  };
  // Every spelling, the whole name first, each shorter one after ("Daniel R Fitzwilliam", "Daniel
  // Fitzwilliam", "D Fitzwilliam", "Fitzwilliam"); blanks around the parts dropped, a part that is
  // not there left out, a spelling the same as the one before it left out. The parts stand as given
  // (the middle name whole, as typed, in the whole name a notice quotes).
  QList<Spelling> spellings() const;
  QString whole() const { return spellings().value(0).text; }
  // The name as typed, each part whole, in the order (first, middle, last for InitialsLast): what a
  // notice quotes of a name spelt otherwise.
  QString typed() const;
};

// The values of one page file, in the order they are set. Setting a title again replaces its value.
class FormFields {
 public:
  // The employee whose values are set from now on, as QuickBooks lists him ("Fitzwilliam-
  // Papadopoulos, Daniel R"); empty (the start) for the employer's values. A value of his written
  // otherwise than given (cut, shortened, spelt in the form's letters) is told with his name.
  void setWhose(const QString& employee) { whose_ = employee; }

  // Every value is written in the form's letters: spelt once, whole, in the letters the forms' fonts
  // have (Windows-1252, base/spelling.h) before a builder's boxes split, cut or shorten it, and told
  // when that spelling differs from the value given ("Жукова" as "Zhukova").
  void text(const QString& title, const QString& value, Letters letters = Letters::AsGiven);
  // The initial of the name (formInitial); nothing for a name without one.
  void initial(const QString& title, const QString& name, Letters letters = Letters::AsGiven);
  // A person's whole name in one box, each part spelt once in the form's letters, the middle name as
  // its initial (formInitial of the whole middle name). The box gets the
  // longest of its spellings that it shows whole, the last name always whole: first the middle name
  // goes, then the first name becomes its initial ("D Fitzwilliam-Papadopoulos"), then the last name
  // stands alone; only a last name the box cannot hold alone is cut, at a word's end. Each is told,
  // in words, with the whole name as given.
  void personName(const QString& title, const PersonName& name, Letters letters = Letters::AsGiven);
  // An amount text split into the dollars and cents fields (splitAmount).
  void amount(const QString& dollars, const QString& cents, const QString& amountText);
  // An amount formatted with moneyText, then split.
  void money(const QString& dollars, const QString& cents, Currency amount);
  // An amount formatted with moneyTextWithZero, then split: zero is written "0" and "00".
  void moneyWithZero(const QString& dollars, const QString& cents, Currency amount);
  // A box's text read as an amount, formatted with moneyText and split, so a box corrected to
  // "1500" is written 1,500 and 00; a text that is no amount is split as it stands.
  void boxAmount(const QString& dollars, const QString& cents, const QString& boxText);
  // A check box ticked, or a radio group set to the button whose on-state is `state`.
  void mark(const QString& title, const QString& state = QStringLiteral("Yes"));
  // One character of `text` as the form spells it to each title in order; titles beyond the text get
  // nothing. The whole text is spelt before it is split ("Жукова" gives Z, h, u, k, o, v, a). A text
  // longer than the boxes (the agency's fixed room, such as a last name's eleven boxes) is cut there
  // and told.
  void characters(const QStringList& titles, const QString& text);
  // An ID as boxes of `room` characters take it, a character to a box: trimmed, and without a hyphen
  // or blank typed before its check digit ("1234567-8" gives 12345678). An ID longer than the boxes
  // is written in none: written in part it would be another's, so the fill refuses it, naming the
  // first box (`firstTitle`, by its caption) and the room, and this gives nothing.
  std::optional<QString> boxedId(const QString& firstTitle, const QString& typed, int room);
  // A date as two-digit month, two-digit day and four-digit year in three fields.
  void date(const QString& month, const QString& day, const QString& year, const QDate& date);

  // A telephone number as typed, read by its digits (base::readPhone), into the form's boxes for it;
  // a blank text writes nothing. The number goes whole into one box in the form's style; or its
  // area code and the rest ("555-0100") into two; or area code, exchange and line into three. Its
  // extension follows the number ("602-555-0100 x123", "555-0100 x123") where that box has the room
  // for it, which the fill measures; otherwise, and always on a form of three boxes, the number is
  // written without it and the extension told with the cuts (takeFormCuts), under the caption of
  // the first box. A text that is no telephone number is written in no box: the fill refuses it,
  // naming the first box, so a phone is never split by position.
  void phone(const QString& whole, const QString& typed, base::PhoneStyle style);
  void phone(const QString& areaCode, const QString& number, const QString& typed);
  void phone(const QString& areaCode, const QString& exchange, const QString& line, const QString& typed);
  // Every value of `other` set in its order, with what the fill tells of it.
  void add(const FormFields& other);

  const QList<std::pair<QString, QString>>& values() const { return values_; }
  bool has(const QString& title) const;
  QString value(const QString& title) const;  // empty when not set

  // What the fill knows of a value besides the value itself.
  struct Told {
    QString whose{};  // the employee whose value it is; empty for the employer's
    // Shorter values the box may show when it has no room for the whole one, in the order they are
    // tried, each with what it leaves out of the whole in words: a whole name's shorter spellings;
    // a phone without its extension (no words: told by what it leaves out).
    QList<PersonName::Spelling> shorter{};
    // The value as given, where the form writes it otherwise whatever the box's room: spelt in the
    // form's letters, or shown only in part by boxes of fixed room (a last name longer than its
    // boxes, a phone's extension that no box of the form takes). Told under this box's caption.
    QString given{};
    // The whole value in the form's letters, where boxes show it a letter each; and what they show of
    // it where it is longer than they are ("Fitzwilliam" of "Fitzwilliam-Papadopoulos"), else empty.
    QString full{}, written{};
  };
  Told toldOf(const QString& title) const { return told_.value(title); }
  // Boxes of a telephone number given a text that is none, by the title of the first box.
  const QList<std::pair<QString, QString>>& notPhones() const { return notPhones_; }
  // IDs longer than their boxes (boxedId), by the title of the first box.
  struct TooLong {
    QString title, value;
    int room = 0;
  };
  const QList<TooLong>& tooLongValues() const { return tooLong_; }

 private:
  void set(const QString& title, const QString& value, Told told);
  // Whether the typed text can be written as a phone; records it when it cannot.
  std::optional<base::Phone> phoneOf(const QString& firstTitle, const QString& typed);
  QList<std::pair<QString, QString>> values_;
  QHash<QString, Told> told_;
  QList<std::pair<QString, QString>> notPhones_;
  QList<TooLong> tooLong_;
  QString whose_;
};

// How a failing step of a build is reported: shown at once (the builders View Form runs, which stop
// there), or raised as a platform::RunError (the builders that run while View Form writes the company
// record, whose failure must undo that record and is reported by it).
enum class BuildFailure { Shown, Raised };

// One build of a filled return in the work folder: the template is read from the program folder,
// the page files and the result are written to the work folder. Any step that fails says why: in a
// message titled "Error" and a false result, the caller then stopping and opening nothing; or, for a
// build made with BuildFailure::Raised, by raising a RunError (kPathAccess) with the same text. A
// page or the result that could not be written also says what to do (shell::fileNotWrittenMessage:
// room on the disk, a work folder the user may write to). The result and the page files an earlier
// run left are removed when the build starts, so a failed build never leaves an older return to be
// taken for this one.
class FormBuild {
 public:
  FormBuild(QString resultName, QStringList pageFileNames = {}, BuildFailure onFailure = BuildFailure::Shown);

  // Loads AppFolder + templateName; a missing template is named as such.
  [[nodiscard]] bool load(const QString& templateName);
  // Sets every value whose title the loaded template has; a title the template lacks is passed
  // over (one field list serves several years' templates), a title it has but cannot take fails.
  // Each box is asked once what it makes of its value (PdfKit::FitText): a box that holds words
  // takes what of it shows, cut at a word's end (a whole name its longest spelling that shows
  // whole, FormFields::personName); a value longer than any other box's characters and wider than
  // the box fails, naming the box and its room, unless a shorter value of it fits (a phone without
  // its extension); a phone's box given a text that is no telephone number fails too. What a box
  // shows otherwise than given (cut, shortened, spelt in the form's letters, cut to the form's
  // fixed room) is noted for takeFormCuts(), with the page and whose value it is.
  [[nodiscard]] bool fill(const FormFields& fields);
  // Every field's title followed by the suffix ("-1"), so that page files keep their fields apart
  // when merged.
  [[nodiscard]] bool retitleAll(const QString& suffix);
  [[nodiscard]] bool deletePages(int firstPage, int count);
  // Saves the document as the result.
  [[nodiscard]] bool save();
  // Writes the document's pages, values and titles as they stand, into the result being merged,
  // after those added before; the document stays loaded, to be changed or replaced. A template
  // loaded again for a later page is taken from what this build holds rather than read and copied
  // again, and what its pages share is written into the result once. savePage also saves the
  // document as a page file of the work folder first.
  [[nodiscard]] bool addPage();
  [[nodiscard]] bool savePage(const QString& pageFileName);
  // Completes the result: the saved pages, in order. Until then an unfinished result is nowhere to
  // be seen, and a build let go without merging leaves none.
  [[nodiscard]] bool merge();

  platform::pdfkit::PdfKit& kit() { return kit_; }
  QString resultPath() const;

 private:
  // A value the box shows otherwise than given, noted with its page of the return; `how` says what a
  // shorter spelling of a whole name the box shows leaves out.
  void noteFit(const QString& title, const QString& value, const FormFields::Told& told,
               const platform::pdfkit::PdfKit::BoxFit& fit, const QString& how);
  int pagesAdded_ = 0;  // the pages of the return written before the document held
  bool failed(const QString& what);
  // The kit could not write `path`: its reason and what to do.
  bool notWritten(const QString& path);
  QString resultName_;
  BuildFailure onFailure_;
  platform::pdfkit::PdfKit kit_;
  QString templateName_;
};

// The values the forms filled since the last call show otherwise than given, each noted once in
// the order they were met, and none noted any more. A note names the page, the box by its caption
// and whose value it is: "Page 2, Line 4: employee's name (Fitzwilliam-Papadopoulos, Daniel R):
// \"Daniel R Fitzwilliam\" (left out: \"Papadopoulos\")" for a cut, "... \"<given>\" as \"<shown>\""
// for a name shortened or spelt in the form's letters.
QStringList takeFormCuts();
// Notes for takeFormCuts a value a page shows otherwise than given where nothing was asked of a box
// (a printed report's fixed room): given and written, under the box's caption, whose value it is.
// `spelt`, where the page spelt the value in the forms' letters before it cut it, is that spelling.
void noteShown(int page, const QString& box, const QString& whose, const QString& given,
               const QString& written, const QString& spelt = {});
// Tells of every note taken (takeFormCuts) in one message; nothing when there is none. The form's
// showing calls it first (shell::OpenFilledPDF), so the message comes before the viewer opens.
void tellFormCuts();

// What every builder checks before it builds. False while an Acrobat Reader window is open
// (CheckAcrobat has said so, and nothing is to be written).
bool readerClosed();
// False, after "The Federal Employer ID must have nine digits, such as 12-3456789." (titled "Invalid
// Employer ID"), when the ID typed does not hold nine digits (einDigits).
bool employerIdAccepted(const QString& ein);

// The work folder's file of that name.
QString workFile(const QString& name);

}  // namespace dispatch
