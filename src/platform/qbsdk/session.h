#pragma once
// The SDK's session manager and the QuickBooks it talks to.
//
// A gathering runs:
//   SessionManager sm;
//   sm.authPreferences().setPersonalDataPref(value::PersonalDataNeeded);
//   sm.openConnection(appId, appName);            // Error when QuickBooks cannot be reached
//   sm.beginSession(QString(), value::OpenDoNotCare);  // Error when no company file is open
//   auto set = sm.createMsgSetRequest("US", 2, 0);
//   set->appendCompanyQuery(); ...
//   auto answer = sm.doRequests(*set);            // Error when QuickBooks refuses the exchange
//   sm.waitUntilQuickBooksWindowsClosed();        // before the program's window comes forward
//   answer->responseList().getAt(0) ...
//   sm.endSession(); sm.closeConnection();
// Every failure is an Error with the description the user is shown.
//
// The running QuickBooks is process-wide (runningQuickBooks()): unless another has been set, the
// simulated QuickBooks (simulator.h) with the company file named by defaultCompanyFile().

#include "platform/qbsdk/request.h"
#include "platform/qbsdk/response.h"

#include <memory>

namespace platform::qbsdk {

struct AuthPreferences {
  int personalDataPref = value::PersonalDataNotNeeded;
  void setPersonalDataPref(int value);  // throws Error for an unknown value
};

// What the SDK reaches on the other side: a running QuickBooks. Each call throws Error on failure.
class QuickBooksHost {
 public:
  virtual ~QuickBooksHost() = default;
  virtual void openConnection(const QString& appId, const QString& appName, const AuthPreferences& prefs) = 0;
  virtual void beginSession(const QString& companyFile, int openMode) = 0;
  // One request set as qbXML text in, its answer as qbXML text out.
  virtual QByteArray processRequest(const QByteArray& requestXml) = 0;
  // Returns once QuickBooks' own windows (the dialog letting the application into the company
  // file) have closed, so that the program's window is not left behind one of them.
  virtual void waitUntilWindowsClosed() = 0;
  virtual void endSession() = 0;
  virtual void closeConnection() = 0;
};

std::shared_ptr<QuickBooksHost> runningQuickBooks();
// Replaces the running QuickBooks for the rest of the run (tests, benchmarks); nullptr goes back to
// the default.
void setRunningQuickBooks(std::shared_ptr<QuickBooksHost> host);
// The default again: the simulated QuickBooks on defaultCompanyFile(), made afresh on next use.
void resetRunningQuickBooks();

// Installs a QuickBooks for as long as it lives (tests, benchmarks), then goes back to the default.
class UseQuickBooks {
 public:
  explicit UseQuickBooks(std::shared_ptr<QuickBooksHost> host) { setRunningQuickBooks(std::move(host)); }
  ~UseQuickBooks() { resetRunningQuickBooks(); }
  UseQuickBooks(const UseQuickBooks&) = delete;
  UseQuickBooks& operator=(const UseQuickBooks&) = delete;
};

// The company file the default simulated QuickBooks has open: the file named by the environment
// variable QUILLMATE_QB_COMPANY when it is set, else "SampleCompany.xml" in the program's folder.
QString defaultCompanyFile();

class SessionManager {
 public:
  SessionManager() = default;
  // Releasing the manager ends an open session and closes an open connection, ignoring errors.
  ~SessionManager();
  SessionManager(const SessionManager&) = delete;
  SessionManager& operator=(const SessionManager&) = delete;

  AuthPreferences& authPreferences() { return prefs_; }

  void openConnection(const QString& appId, const QString& appName);
  void beginSession(const QString& companyFile, int openMode);
  std::unique_ptr<MsgSetRequest> createMsgSetRequest(const QString& country, int majorVersion,
                                                     int minorVersion);
  // Sends the set and reads the answer. Needs an open session.
  std::shared_ptr<const MsgSetResponse> doRequests(const MsgSetRequest& set);
  // Waits until QuickBooks' own windows have closed; nothing to wait for without a connection.
  void waitUntilQuickBooksWindowsClosed();
  void endSession();
  void closeConnection();

  bool isConnected() const { return host_ != nullptr; }
  bool hasSession() const { return session_; }

 private:
  AuthPreferences prefs_;
  std::shared_ptr<QuickBooksHost> host_;
  bool session_ = false;
};

}  // namespace platform::qbsdk
