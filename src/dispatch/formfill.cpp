#include "dispatch/formfill.h"

#include "base/cutnotes.h"
#include "base/format.h"
#include "base/msgport.h"
#include "base/savefile.h"
#include "platform/pdfkit/pdftext.h"
#include "platform/runerror.h"
#include "shell/pdfshow.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/windowvalues.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <utility>

namespace dispatch {

QString moneyText(Currency amount) {
  return base::formatPattern(amount, QStringLiteral("###,###,###,###.00"));
}

QString moneyTextWithZero(Currency amount) {
  return base::formatPattern(amount, QStringLiteral("###,###,###,##0.00")).trimmed();
}

QString boxMoneyTextWithZero(const QString& boxText) {
  const QString text = boxText.trimmed();
  const std::optional<Currency> value = Currency::parse(text);
  return value ? moneyTextWithZero(*value) : text;
}

SplitAmount splitAmount(const QString& text) {
  if (text.size() < 3) return {std::nullopt, text};
  return {text.left(text.size() - 3), text.right(2)};
}

QString einDigits(const QString& text) { return numberDigits(text, 9); }

QString einText(const QString& text) {
  const QString digits = einDigits(text);
  return digits.isEmpty() ? QString() : digits.left(2) + u'-' + digits.mid(2);
}

CompanyBlock companyBlock() {
  const shell::EmployerBlock e = shell::employerBlock();
  return {e.name.trimmed(), e.address1.trimmed(), e.cityLine(), e.federalId.trimmed(), e.secondStreet()};
}

QString streetLines(const CompanyBlock& company) {
  if (company.street2.isEmpty()) return company.street;
  if (company.street.isEmpty()) return company.street2;
  return company.street + u", " + company.street2;
}

void FormFields::text(const QString& title, const QString& value) {
  shorter_.remove(title);
  for (auto& entry : values_) {
    if (entry.first == title) {
      entry.second = value;
      return;
    }
  }
  values_.append({title, value});
}

void FormFields::amount(const QString& dollars, const QString& cents, const QString& amountText) {
  const SplitAmount split = splitAmount(amountText);
  if (split.dollars) text(dollars, *split.dollars);
  text(cents, split.cents);
}

void FormFields::money(const QString& dollars, const QString& cents, Currency amount) {
  this->amount(dollars, cents, moneyText(amount).trimmed());
}

void FormFields::moneyWithZero(const QString& dollars, const QString& cents, Currency amount) {
  this->amount(dollars, cents, moneyTextWithZero(amount));
}

void FormFields::boxAmount(const QString& dollars, const QString& cents, const QString& boxText) {
  if (const auto value = Currency::parse(boxText)) {
    money(dollars, cents, *value);
  } else {
    amount(dollars, cents, boxText);
  }
}

void FormFields::mark(const QString& title, const QString& state) { text(title, state); }

void FormFields::characters(const QStringList& titles, const QString& text) {
  for (qsizetype i = 0; i < titles.size() && i < text.size(); ++i) this->text(titles[i], text.mid(i, 1));
}

void FormFields::date(const QString& month, const QString& day, const QString& year, const QDate& date) {
  if (!date.isValid()) return;
  text(month, base::formatDate(date, QStringLiteral("mm")));
  text(day, base::formatDate(date, QStringLiteral("dd")));
  text(year, base::formatDate(date, QStringLiteral("yyyy")));
}

std::optional<base::Phone> FormFields::phoneOf(const QString& firstTitle, const QString& typed) {
  if (base::isBlankPhone(typed)) return std::nullopt;
  std::optional<base::Phone> phone = base::readPhone(typed);
  if (!phone) notPhones_.append({firstTitle, typed.trimmed()});
  return phone;
}

void FormFields::phone(const QString& whole, const QString& typed, base::PhoneStyle style) {
  const std::optional<base::Phone> p = phoneOf(whole, typed);
  if (!p) return;
  const QString number = base::phoneText(*p, style);
  if (p->extension.isEmpty()) return text(whole, number);
  text(whole, number + u' ' + base::extensionText(*p));
  shorter_.insert(whole, number);
}

void FormFields::phone(const QString& areaCode, const QString& number, const QString& typed) {
  const std::optional<base::Phone> p = phoneOf(areaCode, typed);
  if (!p) return;
  text(areaCode, p->areaCode());
  if (p->extension.isEmpty()) return text(number, p->local());
  text(number, p->local() + u' ' + base::extensionText(*p));
  shorter_.insert(number, p->local());
}

void FormFields::phone(const QString& areaCode, const QString& exchange, const QString& line,
                       const QString& typed) {
  const std::optional<base::Phone> p = phoneOf(areaCode, typed);
  if (!p) return;
  text(areaCode, p->areaCode());
  text(exchange, p->exchange());
  text(line, p->line());
  if (p->extension.isEmpty()) return;
  const QString written = base::phoneText(*p, base::PhoneStyle::Dashed);
  writtenOtherwise_.append({areaCode, written + u' ' + base::extensionText(*p), written});
}

void FormFields::add(const FormFields& other) {
  for (const auto& [title, value] : other.values_) text(title, value);
  shorter_.insert(other.shorter_);
  writtenOtherwise_ << other.writtenOtherwise_;
  notPhones_ << other.notPhones_;
}

std::optional<QString> FormFields::shorterOf(const QString& title) const {
  const auto it = shorter_.constFind(title);
  if (it == shorter_.cend()) return std::nullopt;
  return *it;
}

bool FormFields::has(const QString& title) const {
  for (const auto& entry : values_) {
    if (entry.first == title) return true;
  }
  return false;
}

QString FormFields::value(const QString& title) const {
  for (const auto& entry : values_) {
    if (entry.first == title) return entry.second;
  }
  return {};
}

bool readerClosed() {
  shell::AcrobatBusy = QStringLiteral("N");
  shell::CheckAcrobat();
  return shell::AcrobatBusy != u"Y";
}

bool employerIdAccepted(const QString& ein) {
  if (!einDigits(ein).isEmpty()) return true;
  base::msgBox(QStringLiteral("The Federal Employer ID must have nine digits, such as 12-3456789."),
               base::Buttons::Ok, QStringLiteral("Invalid Employer ID"), base::Icon::Exclamation);
  return false;
}

namespace {

struct FormCuts {
  QStringList notes;
  QSet<QString> noted;
  bool onlyWordCuts = true;  // no phone's extension among them
};

FormCuts& formCuts() {
  static FormCuts cuts;
  return cuts;
}

// Each cut told once however many pages of a return show it: the box by its caption, what it kept
// in full and what was left out.
void noteCut(const QString& caption, const QString& value, const QString& shown) {
  const auto note = [&](const QString& box, const QString& line, const QString& kept) {
    qsizetype from = kept.size();
    while (from < line.size() && !line.at(from).isLetterOrNumber()) ++from;
    const QString text = QStringLiteral("%1: \"%2\" (left out: \"%3\")")
                             .arg(box, kept, base::notedValue(line.mid(from).trimmed()));
    if (formCuts().noted.contains(text)) return;
    formCuts().noted.insert(text);
    formCuts().notes << text;
  };
  const QStringList given = platform::pdfkit::linesOf(value), kept = platform::pdfkit::linesOf(shown);
  if (given.size() != kept.size()) return note(caption, platform::pdfkit::oneLine(value), shown);  // one line
  for (qsizetype i = 0; i < given.size(); ++i) {
    if (kept[i] == given[i]) continue;
    note(given.size() > 1 ? QStringLiteral("%1, line %2").arg(caption).arg(i + 1) : caption, given[i],
         kept[i]);
  }
}

// A phone's extension left out, told with the cuts.
void noteLeftOut(const QString& caption, const QString& given, const QString& written) {
  noteCut(caption, given, written);
  formCuts().onlyWordCuts = false;
}

}  // namespace

QStringList takeFormCuts() { return std::exchange(formCuts(), {}).notes; }

void tellFormCuts() {
  const bool onlyWordCuts = formCuts().onlyWordCuts;
  const QStringList cuts = takeFormCuts();
  if (cuts.isEmpty()) return;
  const QString heading =
      onlyWordCuts
          ? QStringLiteral(
                "These names and addresses were cut at a word's end to fit their boxes on the form:")
          : QStringLiteral(
                "These values were shortened to fit their boxes on the form (a name or an address is "
                "cut at a word's end, a phone's extension is left out where its box has no room for "
                "it):");
  base::msgBox(heading + QStringLiteral("\n\n") + cuts.join(u'\n'), base::Buttons::Ok,
               QStringLiteral("Cut to fit the form"));
}

QString workFile(const QString& name) { return QDir(shell::WorkDir).filePath(name); }

FormBuild::FormBuild(QString resultName, QStringList pageFileNames, BuildFailure onFailure)
    : resultName_(std::move(resultName)), onFailure_(onFailure) {
  pageFileNames.append(resultName_);
  for (const QString& name : pageFileNames) {
    const QString path = workFile(name);
    if (QFileInfo(path).isFile()) QFile::remove(path);
  }
}

QString FormBuild::resultPath() const { return workFile(resultName_); }

bool FormBuild::failed(const QString& what) {
  const QString message = QStringLiteral("%1 was not made. %2").arg(resultName_, what);
  if (onFailure_ == BuildFailure::Raised) throw platform::RunError(platform::errnum::kPathAccess, message);
  base::msgBox(message, base::Buttons::Ok, QStringLiteral("Error"), base::Icon::Exclamation);
  return false;
}

bool FormBuild::load(const QString& templateName) {
  templateName_ = templateName;
  const QString path = QDir(shell::AppFolder).filePath(templateName);
  if (!QFileInfo(path).isFile()) {
    return failed(QStringLiteral("The blank form \"%1\" is missing from the program folder (%2).")
                      .arg(templateName, QDir::toNativeSeparators(shell::AppFolder)));
  }
  return kit_.LoadFromFile(path) || failed(kit_.lastError());
}

bool FormBuild::fill(const FormFields& fields) {
  for (const auto& [title, typed] : fields.notPhones()) {
    if (kit_.HasFormField(title)) {
      return failed(QStringLiteral("%1 \"%2\" is none. Please correct it where it is typed and try again.")
                        .arg(base::phoneRefusal(kit_.FieldCaption(title)), base::notedValue(typed)));
    }
  }
  for (const auto& [title, given] : fields.values()) {
    if (!kit_.HasFormField(title)) continue;
    const std::optional<QString> shorter = fields.shorterOf(title);
    const QString value = shorter && kit_.OverflowedRoom(title, given) > 0 ? *shorter : given;
    if (value != given) noteLeftOut(kit_.FieldCaption(title), given, value);
    // A box that is not a name or an address is never cut: a shorter ID, phone or initial would be
    // another one. A value longer than the agency's box is refused before anything is written.
    if (const int room = kit_.OverflowedRoom(title, value); room > 0) {
      return failed(QStringLiteral("The box \"%1\" of the form holds %2 characters, and \"%3\" has %4. "
                                   "Please shorten it where it is typed and try again.")
                        .arg(kit_.FieldCaption(title))
                        .arg(room)
                        .arg(base::notedValue(value))
                        .arg(value.size()));
    }
    const QString shown = kit_.FittingText(title, value);
    if (shown != value) noteCut(kit_.FieldCaption(title), value, shown);
    if (!kit_.SetFormFieldValueByTitle(title, shown)) {
      return failed(QStringLiteral("The field \"%1\" of \"%2\" did not take \"%3\": %4")
                        .arg(title, templateName_, shown, kit_.lastError()));
    }
  }
  for (const FormFields::WrittenOtherwise& w : fields.writtenOtherwise()) {
    if (kit_.HasFormField(w.title)) noteLeftOut(kit_.FieldCaption(w.title), w.given, w.written);
  }
  return true;
}

bool FormBuild::retitleAll(const QString& suffix) {
  return kit_.AppendToEveryTitle(suffix) || failed(kit_.lastError());
}

bool FormBuild::deletePages(int firstPage, int count) {
  return kit_.DeletePages(firstPage, count) || failed(kit_.lastError());
}

// The kit's reason, with what to do when a write of the file failed (a kit that could not make the
// PDF, or read a page back, says so in its reason and no more).
bool FormBuild::notWritten(const QString& path) {
  return failed(shell::fileNotWrittenMessage(kit_.lastError(), path, shell::FilePlace::Program,
                                             base::lastWriteFailure()));
}

bool FormBuild::save() {
  base::clearLastWriteFailure();
  return kit_.SaveToFile(resultPath()) || notWritten(resultPath());
}

bool FormBuild::savePage(const QString& pageFileName) {
  const QString page = workFile(pageFileName);
  base::clearLastWriteFailure();
  return (kit_.SaveToFile(page) || notWritten(page)) && addPage();
}

bool FormBuild::addPage() {
  // The page goes into the result from memory, so a return of many pages neither reads pages back
  // nor holds them.
  base::clearLastWriteFailure();
  if (!kit_.merging() && !kit_.StartMerge(resultPath())) return notWritten(resultPath());
  return kit_.AddToMerge() || notWritten(resultPath());
}

bool FormBuild::merge() {
  if (!kit_.merging()) return failed(QStringLiteral("No page was saved to be merged."));
  base::clearLastWriteFailure();
  return kit_.FinishMerge() || notWritten(resultPath());
}

}  // namespace dispatch
