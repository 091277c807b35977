#pragma once
// The simulated QuickBooks: a running QuickBooks with one company file open, answering the qbXML
// request sets of the SDK (session.h) from a Company (company.h).
//
// It answers the host, preferences, company, employee and vendor queries, the payroll detail report
// (report type 0, rows grouped under a text row per payroll item, then a subtotal row per item and
// one total row) and the 1099 detail report (general detail report type 0, grouped per vendor).
// Report filters: the period (transaction dates, both ends included), account type 22 (lines of
// items that post to a liability account) and 2 (checks to 1099 accounts), entity type 1 or 3
// (transactions of an employee or of a vendor), transaction types.
//
// It can be told to fail the way QuickBooks fails:
//   - not running: OpenConnection fails ("Could not start QuickBooks.");
//   - no company file open: BeginSession fails; also when the company file cannot be read;
//   - personal data refused: the preferences answer says this application may not read personal
//     data, and the answers leave out social security numbers, birth dates and tax IDs (so does an
//     application that did not ask for personal data);
//   - an SDK error: a chosen operation fails with a given description;
//   - a request answered with an error status: the n-th request of a kind gets that status.
// Tests may install one with setRunningQuickBooks(); the default one reads the environment
// variable QUILLMATE_QB_FAILURE ("not-running", "no-company", "personal-data-refused").

#include "platform/qbsdk/company.h"
#include "platform/qbsdk/session.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>
#include <optional>
#include <vector>

namespace platform::qbsdk {

// The time the simulated QuickBooks of this process has spent opening company files and building
// answers, in milliseconds (the whole-road benchmark counts them apart from the program's work).
struct SimulatorTimes {
  long long openingMs = 0;
  long long answeringMs = 0;
};
SimulatorTimes simulatorTimes();

class SimulatedQuickBooks : public QuickBooksHost {
 public:
  enum class State { Running, NotRunning, NoCompanyOpen };
  enum class Operation { OpenConnection, BeginSession, DoRequests };

  // A QuickBooks with this company open.
  explicit SimulatedQuickBooks(std::shared_ptr<const Company> company);
  // A QuickBooks that opens this company file when a session begins (read once, then kept).
  explicit SimulatedQuickBooks(QString companyFile);

  void setState(State state) { state_ = state; }
  State state() const { return state_; }
  void setPersonalDataAllowed(bool allowed) { personalDataAllowed_ = allowed; }
  // Every later call of the operation fails with this error.
  void failOperation(Operation op, Error error);
  void clearFailures();
  // The occurrence-th request of this kind (counted from 0 over the whole run; -1: every one) is
  // answered with the status instead of its data.
  void failRequests(QueryKind kind, int occurrence, int statusCode, QString message);
  // Every later answer to a request set holding a request of this kind stops half-way through its
  // text, as an answer cut off in transit would.
  void cutAnswers(QueryKind kind) { cutKinds_.push_back(kind); }
  // Reads QUILLMATE_QB_FAILURE.
  void applyEnvironment();

  // Everything received, oldest first: the request sets as qbXML text.
  const std::vector<QByteArray>& receivedRequests() const { return received_; }
  void clearReceived() { received_.clear(); }
  bool connected() const { return connected_; }
  bool sessionOpen() const { return session_; }
  const QString& applicationName() const { return appName_; }

  // The open company; loads the company file when needed (throws CompanyFileError).
  std::shared_ptr<const Company> company();

  void openConnection(const QString& appId, const QString& appName, const AuthPreferences& prefs) override;
  void beginSession(const QString& companyFile, int openMode) override;
  QByteArray processRequest(const QByteArray& requestXml) override;
  // It runs inside the program and shows no window: nothing to wait for.
  void waitUntilWindowsClosed() override {}
  void endSession() override;
  void closeConnection() override;

 private:
  struct RequestFailure {
    QueryKind kind;
    int occurrence;
    int statusCode;
    QString message;
  };
  void throwIfFailing(Operation op) const;

  std::shared_ptr<const Company> company_;
  QString companyFile_;
  State state_ = State::Running;
  bool personalDataAllowed_ = true;
  std::vector<std::pair<Operation, Error>> failures_;
  std::vector<RequestFailure> requestFailures_;
  std::vector<QueryKind> cutKinds_;
  std::vector<int> seen_;  // requests answered per kind
  std::vector<QByteArray> received_;
  bool connected_ = false;
  bool session_ = false;
  QString appName_;
  AuthPreferences prefs_;
};

}  // namespace platform::qbsdk
