#include "dispatch/formfill.h"

#include "base/cutnotes.h"
#include "base/format.h"
#include "base/msgport.h"
#include "base/savefile.h"
#include "base/spelling.h"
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

void FormFields::set(const QString& title, const QString& value, Told told) {
  if (told.whose.isEmpty()) told.whose = whose_;
  if (told.whose.isEmpty() && told.shorter.isEmpty() && told.given.isEmpty() && told.full.isEmpty()) {
    told_.remove(title);
  } else {
    told_.insert(title, std::move(told));
  }
  for (auto& entry : values_) {
    if (entry.first == title) {
      entry.second = value;
      return;
    }
  }
  values_.append({title, value});
}

namespace {

// A value in the forms' letters, in capitals where the layout asks for them, and whether the
// spelling changed it (capitals alone are the layout's, not told).
struct FormSpelling {
  QString text;
  bool respelt = false;
};
FormSpelling formSpelling(const QString& value, Letters letters) {
  QString spelt = base::plainSpelling(value, base::Charset::Windows1252);
  const bool respelt = base::respelt(value, spelt);
  if (letters == Letters::Capitals) spelt = spelt.toUpper();
  return {std::move(spelt), respelt};
}

}  // namespace

void FormFields::text(const QString& title, const QString& value, Letters letters) {
  FormSpelling spelt = formSpelling(value, letters);
  set(title, spelt.text, spelt.respelt ? Told{.given = value} : Told{});
}

QString formInitial(const QString& name) { return base::initialOf(name, base::Charset::Windows1252); }

void FormFields::initial(const QString& title, const QString& name, Letters letters) {
  const QString first = formInitial(name);
  if (!first.isEmpty()) set(title, letters == Letters::Capitals ? first.toUpper() : first, {});
}

namespace {

// The parts that are there, one blank between.
QString joined(std::initializer_list<QString> parts) {
  QStringList there;
  for (const QString& part : parts) {
    if (!part.trimmed().isEmpty()) there << part.trimmed();
  }
  return there.join(u' ');
}

}  // namespace

QList<PersonName::Spelling> PersonName::spellings() const {
  const QString firstInitial = initial.isEmpty() ? formInitial(first.trimmed()) : initial;
  const bool hasFirst = !first.trimmed().isEmpty(), hasMiddle = !middle.trimmed().isEmpty();
  // Each shorter spelling leaves out more; the words say all it leaves out of the whole name.
  const QString noMiddle = hasMiddle ? QStringLiteral("middle name left out") : QString();
  const QString asInitial = hasMiddle
                                ? QStringLiteral("middle name left out, first name written as its initial")
                                : QStringLiteral("first name written as its initial");
  const QString lastAlone =
      hasMiddle ? QStringLiteral("first and middle names left out") : QStringLiteral("first name left out");
  QList<Spelling> all;
  switch (order) {
    case Order::FirstMiddleLast:
      all = {{joined({first, middle, last}), {}},
             {joined({first, last}), noMiddle},
             {joined({firstInitial, last}), asInitial}};
      break;
    case Order::LastCommaFirstMiddle: {
      const auto comma = [this](const QString& rest) {
        if (last.trimmed().isEmpty()) return rest;
        return rest.isEmpty() ? last.trimmed() : last.trimmed() + QStringLiteral(", ") + rest;
      };
      all = {{comma(joined({first, middle})), {}},
             {comma(joined({first})), noMiddle},
             {comma(firstInitial), asInitial}};
      break;
    }
    case Order::LastFirstMiddle:
      all = {{joined({last, first, middle}), {}},
             {joined({last, first}), noMiddle},
             {joined({last, firstInitial}), asInitial}};
      break;
    case Order::InitialsLast:
      all = {{joined({firstInitial, formInitial(middle), last}), {}},
             {joined({firstInitial, last}), noMiddle}};
      break;
  }
  if (hasFirst || hasMiddle) all.append({last.trimmed(), lastAlone});
  QList<Spelling> distinct;
  for (const Spelling& s : all) {
    if (distinct.isEmpty() || distinct.last().text != s.text) distinct.append(s);
  }
  return distinct;
}

QString PersonName::typed() const {
  return order == Order::InitialsLast ? joined({first, middle, last}) : whole();
}

void FormFields::personName(const QString& title, const PersonName& name, Letters letters) {
  // Each part spelt once; every spelling of the name is made of those. The middle name is written as
  // its initial, taken from it whole; a name told as spelt otherwise is quoted whole, as typed.
  const FormSpelling first = formSpelling(name.first, letters), last = formSpelling(name.last, letters);
  const auto initialOf = [letters](const QString& part) {
    const QString initial = formInitial(part);
    return letters == Letters::Capitals ? initial.toUpper() : initial;
  };
  QList<PersonName::Spelling> spellings =
      PersonName{first.text, initialOf(name.middle), last.text, name.order, initialOf(name.first)}
          .spellings();
  const QString whole = spellings.takeFirst().text;
  Told told{.shorter = std::move(spellings)};
  // A name written with initials is told only for what it spells whole.
  const bool firstWhole = name.order != PersonName::Order::InitialsLast;
  if ((firstWhole && first.respelt) || last.respelt) told.given = name.typed();
  set(title, whole, std::move(told));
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
  const FormSpelling spelt = formSpelling(text, Letters::AsGiven);
  const qsizetype shown = std::min(spelt.text.size(), titles.size());
  for (qsizetype i = 0; i < shown; ++i) {
    // The first box tells of what the boxes show otherwise than given.
    Told told;
    if (i == 0 && (spelt.respelt || spelt.text.size() > titles.size())) {
      told.given = text;
      told.full = spelt.text;
      if (spelt.text.size() > titles.size()) told.written = spelt.text.left(titles.size());
    }
    set(titles[i], spelt.text.mid(i, 1), told);
  }
}

std::optional<QString> FormFields::boxedId(const QString& firstTitle, const QString& typed, int room) {
  QString id = typed.trimmed();
  const qsizetype mark = id.size() - 2;
  if (mark > 0 && (id.at(mark) == u'-' || id.at(mark) == u' ')) id.remove(mark, 1);
  if (id.size() <= room) return id;
  tooLong_.append({firstTitle, typed.trimmed(), room});
  return std::nullopt;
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
  set(whole, number + u' ' + base::extensionText(*p), {.shorter = {{number, {}}}});
}

void FormFields::phone(const QString& areaCode, const QString& number, const QString& typed) {
  const std::optional<base::Phone> p = phoneOf(areaCode, typed);
  if (!p) return;
  text(areaCode, p->areaCode());
  if (p->extension.isEmpty()) return text(number, p->local());
  set(number, p->local() + u' ' + base::extensionText(*p), {.shorter = {{p->local(), {}}}});
}

void FormFields::phone(const QString& areaCode, const QString& exchange, const QString& line,
                       const QString& typed) {
  const std::optional<base::Phone> p = phoneOf(areaCode, typed);
  if (!p) return;
  const QString written = base::phoneText(*p, base::PhoneStyle::Dashed);
  const QString withExtension = written + u' ' + base::extensionText(*p);
  set(areaCode, p->areaCode(),
      p->extension.isEmpty() ? Told{}
                             : Told{.given = withExtension, .full = withExtension, .written = written});
  text(exchange, p->exchange());
  text(line, p->line());
}

void FormFields::add(const FormFields& other) {
  for (const auto& [title, value] : other.values_) set(title, value, other.toldOf(title));
  notPhones_ << other.notPhones_;
  tooLong_ << other.tooLong_;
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

// The notes of the forms filled since they were last taken, each once however many pages show it:
// the pages it was met on are gathered under it.
struct FormNote {
  QString box;   // the box's caption, with the line of a box of several lines
  QString body;  // whose value, and what was given and shown
  QList<int> pages;
};
struct FormNotes {
  QList<FormNote> notes;
  QHash<QString, qsizetype> byText;
};

FormNotes& formNotes() {
  static FormNotes notes;
  return notes;
}

void note(int page, const QString& box, const QString& body) {
  FormNotes& all = formNotes();
  const QString key = box + u'\n' + body;
  qsizetype at = all.byText.value(key, -1);
  if (at < 0) {
    at = all.notes.size();
    all.byText.insert(key, at);
    all.notes.append({box, body, {}});
  }
  if (page > 0 && !all.notes[at].pages.contains(page)) all.notes[at].pages.append(page);
}

// "Page 3", "Pages 1 to 12", "Pages 1, 3, 5".
QString pagesText(const QList<int>& pages) {
  if (pages.isEmpty()) return {};
  if (pages.size() == 1) return QStringLiteral("Page %1").arg(pages.first());
  const bool run = pages.last() - pages.first() + 1 == pages.size();
  if (run) return QStringLiteral("Pages %1 to %2").arg(pages.first()).arg(pages.last());
  QStringList each;
  for (const int page : pages) each << QString::number(page);
  return QStringLiteral("Pages ") + each.join(QStringLiteral(", "));
}

// What was kept, and what was left out from the first letter or digit after it.
QString keptNote(const QString& kept, const QString& leftOut) {
  return QStringLiteral("\"%1\" (left out: \"%2\")").arg(kept, base::notedValue(leftOut));
}

}  // namespace

void FormBuild::noteFit(const QString& title, const QString& value, const FormFields::Told& told,
                        const platform::pdfkit::PdfKit::BoxFit& fit, const QString& how) {
  using Fit = platform::pdfkit::PdfKit::BoxFit;
  if (fit.text == value && told.given.isEmpty()) return;
  // A box the kit found whole was cut by the builder itself: where it is has still to be asked.
  const QString caption = fit.caption.isEmpty() ? kit_.FieldCaption(title) : fit.caption;
  const int page = pagesAdded_ + std::max(fit.caption.isEmpty() ? kit_.FieldPage(title) : fit.page, 1);
  const QString whose = told.whose.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(told.whose);
  // The value as given, and "as given, as" before what the box shows when the form spelt it otherwise.
  const QString given = told.given.isEmpty() ? value : told.given;
  const QString spelt =
      told.given.isEmpty() ? QString() : u'"' + base::notedValue(given) + QStringLiteral("\" as ");
  if (!told.written.isEmpty()) {
    // Boxes of fixed room that show part of the value whatever their room, told under the first.
    if (given == told.full) {
      noteShown(page, caption, told.whose, given, told.written);
    } else {
      note(page, caption, whose + QStringLiteral(": ") + base::cutNote(given, told.full, told.written));
    }
  } else if (!how.isEmpty()) {
    // A whole name shortened: the name as given, whole, what the box shows, and what was done, in words.
    QString done = how;
    for (const Fit::LineCut& cut : fit.cuts)
      done += QStringLiteral(", last name cut at a word's end (left out: \"%1\")")
                  .arg(base::notedValue(cut.leftOut));
    QString whole = QStringLiteral("\"%1\"").arg(given);
    if (given != value) whole += QStringLiteral(" (spelt \"%1\")").arg(value);
    note(page, caption, whose + QStringLiteral(": %1 as \"%2\": %3").arg(whole, fit.text, done));
  } else if (!fit.cuts.isEmpty()) {
    for (const Fit::LineCut& cut : fit.cuts) {
      const QString box = cut.line > 0 ? QStringLiteral("%1, line %2").arg(caption).arg(cut.line) : caption;
      note(page, box, whose + QStringLiteral(": ") + spelt + keptNote(cut.kept, cut.leftOut));
    }
  } else if (fit.text != value) {
    noteShown(page, caption, told.whose, given, fit.text);  // a phone without its extension
  } else {
    // Spelt in the form's letters (the whole value, where boxes show it a letter each); the blanks a
    // builder joined parts with are no part of it.
    const QString spelling = told.full.isEmpty() ? value : told.full;
    note(page, caption,
         whose + QStringLiteral(": ") + base::writtenAsNote(given.trimmed(), spelling.trimmed()));
  }
}

void noteShown(int page, const QString& box, const QString& whose, const QString& given,
               const QString& written, const QString& spelt) {
  const QString full = spelt.isEmpty() ? given : spelt;
  QString shown;
  if (!full.startsWith(written) || full == written) {
    shown = base::writtenAsNote(given, written);
  } else if (full == given) {
    shown = keptNote(written, given.mid(written.size()).trimmed());
  } else {
    shown = base::cutNote(given, full, written);
  }
  note(page, box,
       (whose.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(whose)) + QStringLiteral(": ") + shown);
}

QStringList takeFormCuts() {
  QStringList texts;
  for (const FormNote& n : std::exchange(formNotes(), {}).notes) {
    const QString pages = pagesText(n.pages);
    texts << (pages.isEmpty() ? n.box : pages + QStringLiteral(", ") + n.box) + n.body;
  }
  return texts;
}

void tellFormCuts() {
  const QStringList notes = takeFormCuts();
  if (notes.isEmpty()) return;
  // A screenful at most, however many employees a return lists.
  QString listed = notes.first(std::min(notes.size(), base::kListedNotes)).join(u'\n');
  if (notes.size() > base::kListedNotes)
    listed += QStringLiteral("\nand %1 more").arg(base::countText(notes.size() - base::kListedNotes));
  base::msgBox(
      QStringLiteral("These values are shown on the form otherwise than they were typed: cut at a "
                     "word's end or shortened to fit their boxes, or spelt in the form's letters.\n\n") +
          listed,
      base::Buttons::Ok, QStringLiteral("Cut to fit the form"));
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
  using Fit = platform::pdfkit::PdfKit::BoxFit;
  for (const auto& [title, typed] : fields.notPhones()) {
    if (kit_.HasFormField(title)) {
      return failed(QStringLiteral("%1 \"%2\" is none. Please correct it where it is typed and try again.")
                        .arg(base::phoneRefusal(kit_.FieldCaption(title)), base::notedValue(typed)));
    }
  }
  // A box that is not a name or an address is never cut: a shorter ID, phone or initial would be
  // another one. A value longer than the agency's box is refused before anything is written.
  const auto refused = [this](const QString& caption, int room, const QString& value) {
    return failed(QStringLiteral("The box \"%1\" of the form holds %2 characters, and \"%3\" has %4. "
                                 "Please shorten it where it is typed and try again.")
                      .arg(caption)
                      .arg(room)
                      .arg(base::notedValue(value))
                      .arg(value.size()));
  };
  for (const FormFields::TooLong& t : fields.tooLongValues()) {
    if (kit_.HasFormField(t.title)) return refused(kit_.FieldCaption(t.title), t.room, t.value);
  }
  for (const auto& [title, value] : fields.values()) {
    if (!kit_.HasFormField(title)) continue;
    const FormFields::Told told = fields.toldOf(title);
    Fit fit = kit_.FitText(title, value);
    // A value the box cannot show whole: its longest shorter value that shows whole (a whole name's
    // spelling, a phone without its extension), else the shortest as the box takes it.
    QString how;
    for (qsizetype i = 0; fit.outcome != Fit::Outcome::Whole && i < told.shorter.size(); ++i) {
      Fit shorter = kit_.FitText(title, told.shorter[i].text);
      if (shorter.outcome == Fit::Outcome::Whole || i + 1 == told.shorter.size()) {
        shorter.caption = fit.caption;
        shorter.page = fit.page;
        how = told.shorter[i].how;
        // A name's last name cut alone is told with the rest; a phone is told by what it leaves out.
        if (how.isEmpty()) shorter.cuts.clear();
        fit = std::move(shorter);
      }
    }
    if (fit.outcome == Fit::Outcome::Refused) return refused(fit.caption, fit.room, value);
    noteFit(title, value, told, fit, how);
    if (!kit_.SetFormFieldValueByTitle(title, fit.text)) {
      return failed(QStringLiteral("The field \"%1\" of \"%2\" did not take \"%3\": %4")
                        .arg(title, templateName_, fit.text, kit_.lastError()));
    }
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
  const int pages = kit_.PageCount();
  if (!kit_.AddToMerge()) return notWritten(resultPath());
  pagesAdded_ += pages;
  return true;
}

bool FormBuild::merge() {
  if (!kit_.merging()) return failed(QStringLiteral("No page was saved to be merged."));
  base::clearLastWriteFailure();
  return kit_.FinishMerge() || notWritten(resultPath());
}

}  // namespace dispatch
