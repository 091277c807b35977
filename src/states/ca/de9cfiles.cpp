#include "states/ca/de9cfiles.h"

#include "base/ansi.h"
#include "base/buildresult.h"
#include "base/cutnotes.h"
#include "base/format.h"
#include "base/msgport.h"
#include "base/savefile.h"
#include "base/spelling.h"
#include "platform/zip/zipfolder.h"
#include "shell/ownfiles.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"
#include "states/ca/castate.h"
#include "states/common/icesafiles.h"
#include "states/common/quarterwages.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QXmlStreamWriter>

namespace states::ca {

namespace {

using platform::workdb::Database;
using platform::workdb::Recordset;

// The namespace the state e-file schemas are published under, and the W3C schema-instance one.
const QString kEfileNamespace = QStringLiteral("http://www.irs.gov/efile");
const QString kSchemaInstance = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QByteArray kDeclaration = "<?xml version='1.0' encoding='UTF-8'?>\r\n";

QString amountText(Currency amount) { return base::formatPattern(amount, QStringLiteral("#####0.00")); }
QString rateText(Currency percent) {
  return base::formatPattern(percent.toDouble() / 100.0, QStringLiteral("#####0.00000"));
}

// The state account number's digits, whatever else was typed.
QString accountDigits(const QString& account) {
  QString digits;
  for (const QChar c : account.trimmed()) {
    if (c.isDigit()) digits += c;
  }
  return digits;
}

// A document written element by element: each element's text set when it is opened and closed.
class Document {
 public:
  Document() : xml_(&bytes_) {}
  void open(const QString& name) { xml_.writeStartElement(name); }
  void attribute(const QString& name, const QString& value) { xml_.writeAttribute(name, value); }
  void close() { xml_.writeEndElement(); }
  void element(const QString& name, const QString& text) { xml_.writeTextElement(name, text); }
  QByteArray bytes() { return kDeclaration + bytes_ + "\r\n"; }

 private:
  QByteArray bytes_;
  QXmlStreamWriter xml_;
};

void stateEin(Document& d, const QString& account) {
  d.open(QStringLiteral("StateEIN"));
  d.element(QStringLiteral("TypeStateEIN"), QStringLiteral("WithholdingAccountNo"));
  d.element(QStringLiteral("StateEINValue"), accountDigits(account));
  d.close();
}

void rootNamespaces(Document& d) {
  d.attribute(QStringLiteral("xsi:schemaLocation"), kEfileNamespace + QStringLiteral(" ReturnDataState.xsd"));
  d.attribute(QStringLiteral("xmlns"), kEfileNamespace);
  d.attribute(QStringLiteral("xmlns:xsi"), kSchemaInstance);
}

// Inside a catch: the failure told as what to do when the program knows it (a work folder replaced
// or that cannot be written to), else as the writer's own unexpected failure; the run then stops
// with ContinueFlag "N".
bool failed(const char* routine) {
  shell::stopOnFailure(QString::fromLatin1(routine));
  return false;
}

// Writes the whole file or nothing, readable by its owner only (the files carry social security
// numbers and wages): an earlier file of that name stays when this one failed, and `error` says why.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* error) {
  return base::writeWholeFile(path, bytes, base::FileMode::OwnerOnly, error);
}

Database openWorkDatabase() { return shell::DaoWorkspace.openDatabase(shell::WorkDbPath()); }

QList<common::QuarterWageRow> wageRows(Database& db) {
  Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  QList<common::QuarterWageRow> rows = common::readWageRows(rs, QStringLiteral("EmpLastName"));
  rs.close();
  return rows;
}

WageTotals wageTotals(Database& db) {
  WageTotals t;
  {
    Recordset rs = db.openQuery(QStringLiteral(
        "SELECT Sum(GrossWages), Sum(AdjGrossWages), Sum(PITWithheld), Count(ID) FROM HoursWages"));
    t.grossWages = rs[0].isNull() ? Currency() : rs[0].toCurrency();
    t.pitWages = rs[1].isNull() ? Currency() : rs[1].toCurrency();
    t.pitWithheld = rs[2].isNull() ? Currency() : rs[2].toCurrency();
    t.employees = rs[3].toInt();
  }
  // Every row whose month flag is set counts, whatever its other flags.
  const auto count = [&db](const char* month) {
    Recordset rs = db.openQuery(
        QStringLiteral("SELECT Count(*) FROM HoursWages WHERE %1 <> 0").arg(QString::fromLatin1(month)));
    return rs[0].toInt();
  };
  t.month1 = count("Month1");
  t.month2 = count("Month2");
  t.month3 = count("Month3");
  return t;
}

De9Figures de9Figures(Database& db) {
  Recordset rs = db.openTable(QStringLiteral("CompanyInfo"));
  rs.moveFirst();
  const auto money = [&rs](const char* column) {
    const platform::workdb::Field f = rs[QString::fromLatin1(column)];
    return f.isNull() ? Currency() : f.toCurrency();
  };
  De9Figures f{money("TotalWages"), money("PITWithheld"), money("UIWages"),     money("UIRate"),
               money("UIAmount"),   money("ETTRate"),     money("ETTAmount"),   money("DIWages"),
               money("DIRate"),     money("DIAmount"),    money("DE7Subtotal"), money("DE7PreviousPayments"),
               money("DE7Due")};
  rs.close();
  return f;
}

De9cHeader headerOf(const De9cEmployer& employer) {
  return {shell::QuarterNumber, shell::SelectedYear, shell::employerBlock().stateId, employer};
}

// The document saved in the work folder as it was built, and the copy that goes into the zip.
bool saveWorkCopies(const QString& tempName, const QString& copyName, const QByteArray& bytes,
                    QString* error) {
  return writeWhole(QDir(shell::WorkDir).filePath(tempName), bytes, error) &&
         writeWhole(QDir(shell::WorkDir).filePath(copyName), bytes, error);
}

// A file of `path`'s folder that could not be written, with what to do about it.
bool fileFailed(const QString& reason, const QString& path, shell::FilePlace place) {
  base::msgBox(shell::fileNotWrittenMessage(QStringLiteral("The file could not be written: %1").arg(reason),
                                            path, place, base::lastWriteFailure()),
               base::Buttons::Ok, QStringLiteral("Error"), base::Icon::Exclamation);
  return false;
}

}  // namespace

namespace {

using efile::Fit;
using efile::Kind;

// The state cuts names to these lengths; amounts are dollars and cents, a correction may be negative.
constexpr efile::Field kCsvFields[] = {
    {"SSN", 1, 9, Kind::Alpha},
    {"First name", 2, 15, Kind::Alpha, "", Fit::Cut, true},
    {"Middle initial", 3, 15, Kind::Alpha, "", Fit::Cut, true},
    {"Last name", 4, 20, Kind::Alpha, "", Fit::Cut, true},
    {"Total subject wages", 5, 14, Kind::SignedAmount},
    {"PIT wages", 6, 14, Kind::SignedAmount},
    {"PIT withheld", 7, 14, Kind::SignedAmount},
    {"Wage plan code", 8, 1, Kind::Alpha},
};

}  // namespace

const efile::Layout kDe9cCsvLine =
    efile::registered({"DE 9C wage line", efile::Form::Delimited, 0, kCsvFields});

QByteArray de9cDocument(const De9cHeader& h, const WageTotals& t, const QList<common::QuarterWageRow>& rows,
                        QStringList* respelled) {
  // The names in plain letters, as the state's files take them. Each note is kept once, looked up in
  // a set: a search of the list for every respelled name would grow with the square of a company
  // whose names are mostly spelled with accents.
  QSet<QString> noted;
  if (respelled) noted = QSet<QString>(respelled->cbegin(), respelled->cend());
  const auto name = [respelled, &noted](const QString& given) {
    // Spelt whole, then in capitals: "王" is "WANG".
    const QString text = base::blankedControls(given);
    const QString spelt = base::plainWords(text);
    const QString plain = spelt.toUpper();
    if (base::respelt(text, spelt) && respelled) {
      const QString note = base::writtenAsNote(given, plain);
      if (!noted.contains(note)) {
        noted.insert(note);
        *respelled << note;
      }
    }
    return plain;
  };
  Document d;
  d.open(QStringLiteral("ReturnData"));
  d.attribute(QStringLiteral("documentCount"), QStringLiteral("2"));
  rootNamespaces(d);
  d.element(QStringLiteral("ContentLocation"), QStringLiteral("-"));
  d.open(QStringLiteral("ReturnHeaderState"));
  d.attribute(QStringLiteral("documentId"), QStringLiteral("-"));
  d.element(QStringLiteral("ReturnQuarter"), h.quarter);
  d.element(QStringLiteral("Taxyear"), QString::number(h.year));
  d.element(QStringLiteral("ReturnType"), QStringLiteral("StateCombined"));
  d.element(QStringLiteral("Form"), QStringLiteral("DE9C"));
  d.open(QStringLiteral("FilingAction"));
  d.element(QStringLiteral("Action"), QStringLiteral("Original"));
  d.close();
  stateEin(d, h.account);
  d.element(QStringLiteral("StateCode"), QStringLiteral("CA"));
  d.open(QStringLiteral("BusinessAddress"));
  d.element(QStringLiteral("BusinessName"), h.employer.name);
  d.element(QStringLiteral("AddressLine"), h.employer.street);
  d.element(QStringLiteral("City"), h.employer.city);
  d.element(QStringLiteral("StateOrProvince"), h.employer.state);
  d.element(QStringLiteral("ZipCode"), h.employer.zip.left(5));
  d.close();
  d.close();  // ReturnHeaderState

  d.open(QStringLiteral("StateReturn"));
  d.open(QStringLiteral("StateCombined"));
  d.attribute(QStringLiteral("documentType"), QStringLiteral("Form"));
  d.attribute(QStringLiteral("documentName"), QStringLiteral("FSET StateCombined"));
  d.attribute(QStringLiteral("documentId"), QStringLiteral("A"));
  d.element(QStringLiteral("NumberOfEmployees"), QString::number(t.employees));
  d.element(QStringLiteral("WHTotalWages"), amountText(t.grossWages));
  d.element(QStringLiteral("TotalIncomeTaxWithheld"), amountText(t.pitWithheld));
  d.element(QStringLiteral("WHTaxableWages"), amountText(t.pitWages));
  d.open(QStringLiteral("PayRoll"));
  for (const common::QuarterWageRow& r : rows) {
    d.open(QStringLiteral("Employee"));
    d.element(QStringLiteral("SSN"), common::ssnDigits(r.ssn));
    d.open(QStringLiteral("Employee"));
    d.element(QStringLiteral("FirstName"), name(r.firstName));
    // The middle initial, taken from the whole middle name: "Y" of "Юрьевна", never told alone.
    const QString middle = efile::fileInitial(r.middle).toUpper();
    if (!middle.isEmpty()) d.element(QStringLiteral("MiddleName"), middle);
    d.element(QStringLiteral("LastName"), name(r.lastName));
    d.close();
    d.element(QStringLiteral("TotalWages"), amountText(r.grossWages));
    d.element(QStringLiteral("TaxableWages"), amountText(r.adjustedGrossWages));
    d.element(QStringLiteral("TaxWithheld"), amountText(r.taxWithheld));
    d.element(QStringLiteral("WagePlan"), r.date);
    d.close();
  }
  d.close();  // PayRoll
  d.element(QStringLiteral("Month1Employees"), QString::number(t.month1));
  d.element(QStringLiteral("Month2Employees"), QString::number(t.month2));
  d.element(QStringLiteral("Month3Employees"), QString::number(t.month3));
  d.close();  // StateCombined
  d.close();  // StateReturn
  d.close();  // ReturnData
  return d.bytes();
}

QByteArray de9Document(const De9cHeader& h, const De9Figures& f) {
  Document d;
  d.open(QStringLiteral("ReturnDataState"));
  rootNamespaces(d);
  d.element(QStringLiteral("ContentLocation"), QStringLiteral("-"));
  d.open(QStringLiteral("ReturnHeaderState"));
  d.element(QStringLiteral("ReturnQuarter"), h.quarter);
  d.element(QStringLiteral("Taxyear"), QString::number(h.year));
  d.element(QStringLiteral("ReturnType"), QStringLiteral("StateAnnual"));
  stateEin(d, h.account);
  d.element(QStringLiteral("StateCode"), QStringLiteral("CA"));
  d.close();

  QString name;
  for (const QChar c : h.employer.name) {
    if (c != u',' && c != u'.') name += c;
  }
  d.open(QStringLiteral("StateGeneralInformation"));
  d.open(QStringLiteral("BusinessAddress"));
  d.open(QStringLiteral("BusinessName"));
  d.element(QStringLiteral("BusinessNameLine1"), name.trimmed());
  d.close();
  d.open(QStringLiteral("Address"));
  d.open(QStringLiteral("USAddress"));
  d.element(QStringLiteral("AddressLine1"), h.employer.street);
  d.element(QStringLiteral("City"), h.employer.city);
  d.element(QStringLiteral("State"), h.employer.state);
  d.element(QStringLiteral("ZIPCode"), h.employer.zip.left(5));
  d.close();
  d.close();
  d.close();  // BusinessAddress
  d.close();  // StateGeneralInformation

  d.open(QStringLiteral("StateAnnual"));
  d.element(QStringLiteral("TotalWagesYear"), amountText(f.totalWages));
  d.element(QStringLiteral("TotalIncomeTaxWithheld"), amountText(f.pitWithheld));
  d.element(QStringLiteral("UITaxableWagesYear"), amountText(f.uiWages));
  d.element(QStringLiteral("UITaxRate"), rateText(f.uiRate));
  d.element(QStringLiteral("UITaxesYear"), amountText(f.uiAmount));
  d.element(QStringLiteral("EmploymentTrainingTaxRate"), rateText(f.ettRate));
  d.element(QStringLiteral("EmploymentTrainingTaxesYear"), amountText(f.ettAmount));
  d.element(QStringLiteral("DITaxableWagesYear"), amountText(f.diWages));
  d.element(QStringLiteral("DITaxRate"), rateText(f.diRate));
  d.element(QStringLiteral("DITaxesYear"), amountText(f.diAmount));
  d.element(QStringLiteral("TotalContributionsYear"), amountText(f.subtotal));
  d.element(QStringLiteral("TotalCreditsYear"), amountText(f.previousPayments));
  d.element(QStringLiteral("WHBalanceDue"), amountText(f.due < Currency() ? Currency() : f.due));
  d.close();
  d.close();
  return d.bytes();
}

efile::FileWriter de9cCsv(const QList<common::QuarterWageRow>& rows) {
  // A control character is a blank, and blanks around a name are no part of it. A name that begins
  // as a spreadsheet formula would be run by a spreadsheet that opens the file: a leading apostrophe
  // makes it read as text. It is judged on the name as the file will hold it, respelled in plain
  // letters: an invisible character before "=" is dropped there and must not hide the formula.
  const auto name = [](const QString& given) {
    const QString text = base::blankedControls(given).trimmed();
    const QString written = base::plainSpelling(text, base::Charset::Ascii).trimmed();
    static const QString kFormulaStarts = QStringLiteral("=+-@");
    return !written.isEmpty() && kFormulaStarts.contains(written.front()) ? u'\'' + text : text;
  };
  efile::FileWriter file;
  for (const common::QuarterWageRow& r : rows) {
    file.addFor(common::employeeName(r), kDe9cCsvLine,
                {{QStringLiteral("SSN"), common::ssnDigits(r.ssn)},
                 {QStringLiteral("First name"), name(r.firstName)},
                 {QStringLiteral("Middle initial"), efile::fileInitial(r.middle)},
                 {QStringLiteral("Last name"), name(r.lastName)},
                 {QStringLiteral("Total subject wages"), r.grossWages},
                 {QStringLiteral("PIT wages"), r.adjustedGrossWages},
                 {QStringLiteral("PIT withheld"), r.taxWithheld},
                 {QStringLiteral("Wage plan code"), r.date}});
  }
  return file;
}

QString respelledNamesNote(const QStringList& respelled) {
  if (respelled.isEmpty()) return {};
  const qsizetype n = respelled.size();
  return QStringLiteral("%1 employee %2 written in plain letters, as the state's files take them: %3")
      .arg(n)
      .arg(n == 1 ? QStringLiteral("name was") : QStringLiteral("names were"))
      .arg(base::listedNotes(respelled));
}

std::optional<QString> nameLengthRefusal(const QList<common::QuarterWageRow>& rows) {
  struct Part {
    const char* what;
    QString common::QuarterWageRow::*name;
    qsizetype most;
  };
  static constexpr Part kParts[] = {{"first name", &common::QuarterWageRow::firstName, kDe9cFirstNameLength},
                                    {"last name", &common::QuarterWageRow::lastName, kDe9cLastNameLength}};
  for (const common::QuarterWageRow& r : rows) {
    for (const Part& part : kParts) {
      const qsizetype length = base::plainWords(base::blankedControls(r.*part.name)).trimmed().size();
      if (length <= part.most) continue;
      // The name as the user knows it, shortened for the message when it is very long.
      QString shown = base::blankedControls(r.firstName + u' ' + r.lastName).simplified();
      if (shown.size() > 60) shown = shown.left(57) + QStringLiteral("...");
      return QStringLiteral(
                 "The %1 of %2 has %3 characters; the DE 9C takes at most %4. Please shorten it "
                 "in QuickBooks and gather the data again.")
          .arg(QString::fromLatin1(part.what), shown)
          .arg(length)
          .arg(part.most);
    }
  }
  return std::nullopt;
}

QString zipPathFor(const QString& chosenPath) {
  const QFileInfo info(chosenPath);
  QString name = info.fileName();
  if (name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive)) name.chop(4);
  return QDir(info.path()).filePath(name + QStringLiteral(".zip"));
}

QStringList outputPathsFor(const QString& chosenPath, bool xml) {
  if (!xml) return {chosenPath};
  return {zipPathFor(chosenPath),
          QDir(QFileInfo(chosenPath).path()).filePath(QStringLiteral("TaxReturn-DE9.zip"))};
}

std::optional<QString> protectedNameRefusal(const QString& chosenPath, bool xml) {
  const QStringList workNames = {QStringLiteral("TempDE-9C.xml"), QStringLiteral("TempDE-9.xml"),
                                 QStringLiteral("TaxReturn-DE9.xml")};
  if (auto refusal = shell::ownFileRefusal(chosenPath, workNames)) return refusal;
  for (const QString& path : outputPathsFor(chosenPath, xml)) {
    if (shell::ownFileRefusal(path, workNames)) {
      return QStringLiteral(
                 "\"%1\" would replace one of the program's own files. Please choose another name.")
          .arg(QFileInfo(path).fileName());
    }
  }
  return std::nullopt;
}

bool CreateXMLFile(const QString& path, const QString& title, const De9cEmployer& employer,
                   QStringList* respelled) {
  const De9cHeader header = headerOf(employer);
  QByteArray document;
  try {
    Database db = openWorkDatabase();
    const WageTotals totals = wageTotals(db);
    // A quarter without employees has no wage detail to file.
    if (totals.employees == 0) {
      base::msgBox(
          QStringLiteral("No wages were gathered for the period, so there is no wage detail to file. "
                         "Check the quarter chosen and press Get Payroll Data again."),
          base::Buttons::Ok, QStringLiteral("Error"), base::Icon::Exclamation);
      shell::ContinueFlag = QStringLiteral("N");
      return false;
    }
    const QList<common::QuarterWageRow> rows = wageRows(db);
    common::refuseUnfileableNumbers(db, common::ssnHolders(rows), common::kFirstAndLastNames);
    if (const std::optional<QString> refusal = nameLengthRefusal(rows)) throw base::Refusal(*refusal);
    document = de9cDocument(header, totals, rows, respelled);
  } catch (const base::Refusal& refusal) {
    common::tellFileRefused(refusal.text());
    return false;
  } catch (const std::exception&) {
    return failed("CreateXMLFile");
  }

  // The zip's entry carries the chosen name; the work folder keeps the document under its own name
  // only, so no file there is replaced because of the name the user chose.
  QString error;
  const QString workCopy = QDir(shell::WorkDir).filePath(QStringLiteral("TempDE-9C.xml"));
  if (!writeWhole(workCopy, document, &error)) return fileFailed(error, workCopy, shell::FilePlace::Program);
  if (!platform::zip::writeZip(title, document, zipPathFor(path), &error))
    return fileFailed(error, zipPathFor(path), shell::FilePlace::Chosen);
  return CreateDE9XMLFile(QDir(QFileInfo(path).path()).filePath(QStringLiteral("TaxReturn-DE9.xml")),
                          employer);
}

bool CreateDE9XMLFile(const QString& path, const De9cEmployer& employer) {
  QByteArray document;
  try {
    Database db = openWorkDatabase();
    document = de9Document(headerOf(employer), de9Figures(db));
  } catch (const std::exception&) {
    return failed("CreateDE9XMLFile");
  }
  QString error;
  if (!saveWorkCopies(QStringLiteral("TempDE-9.xml"), QStringLiteral("TaxReturn-DE9.xml"), document, &error))
    return fileFailed(error, shell::WorkDir, shell::FilePlace::Program);
  if (!platform::zip::writeZip(QStringLiteral("TaxReturn-DE9.xml"), document, zipPathFor(path), &error))
    return fileFailed(error, zipPathFor(path), shell::FilePlace::Chosen);
  return true;
}

bool CreateDE6MagFile(const QString& path, QStringList* respelled, QStringList* shortened) {
  WageRecordCount = 0;
  QList<common::QuarterWageRow> rows;
  try {
    Database db = openWorkDatabase();
    rows = wageRows(db);
    common::refuseUnfileableNumbers(db, common::ssnHolders(rows), common::kFirstAndLastNames);
  } catch (const base::Refusal& refusal) {
    common::tellFileRefused(refusal.text());
    return false;
  } catch (const std::exception&) {
    return failed("CreateDE6MagFile");
  }
  QString error;
  try {
    const efile::FileWriter file = de9cCsv(rows);
    if (!file.write(path, base::FileMode::OwnerOnly, &error)) {
      shell::ContinueFlag = QStringLiteral("N");
      return fileFailed(error, path, shell::FilePlace::Chosen);
    }
    if (respelled) *respelled = file.respelled();
    if (shortened) *shortened = file.shortened();
  } catch (const efile::RecordError& e) {
    base::msgBox(e.text, base::Buttons::Ok, QStringLiteral("Error"), base::Icon::Exclamation);
    shell::ContinueFlag = QStringLiteral("N");
    return false;
  }
  WageRecordCount = static_cast<std::int32_t>(rows.size());
  return true;
}

}  // namespace states::ca
