#include "platform/qbsdk/session.h"

#include "platform/qbsdk/simulator.h"

#include <QtCore/QCoreApplication>

namespace platform::qbsdk {
namespace {

std::shared_ptr<QuickBooksHost>& hostSlot() {
  static std::shared_ptr<QuickBooksHost> host;
  return host;
}

}  // namespace

void AuthPreferences::setPersonalDataPref(int value) {
  enumName(Setting::PersonalDataPref, value);
  personalDataPref = value;
}

std::shared_ptr<QuickBooksHost> runningQuickBooks() {
  auto& slot = hostSlot();
  if (!slot) {
    auto sim = std::make_shared<SimulatedQuickBooks>(defaultCompanyFile());
    sim->applyEnvironment();
    slot = std::move(sim);
  }
  return slot;
}

void setRunningQuickBooks(std::shared_ptr<QuickBooksHost> host) { hostSlot() = std::move(host); }
void resetRunningQuickBooks() { hostSlot().reset(); }

QString defaultCompanyFile() {
  const QString env = qEnvironmentVariable("QUILLMATE_QB_COMPANY");
  if (!env.isEmpty()) return env;
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("SampleCompany.xml"));
}

SessionManager::~SessionManager() {
  try {
    endSession();
    closeConnection();
  } catch (const Error&) {
    // Releasing the manager never fails.
  }
}

void SessionManager::openConnection(const QString& appId, const QString& appName) {
  auto host = runningQuickBooks();
  host->openConnection(appId, appName, prefs_);
  host_ = std::move(host);
}

void SessionManager::beginSession(const QString& companyFile, int openMode) {
  enumName(Setting::OpenMode, openMode);
  if (!host_)
    throw Error(kErrConnectionNotOpen, QStringLiteral("The connection to QuickBooks has not been opened."));
  host_->beginSession(companyFile, openMode);
  session_ = true;
}

std::unique_ptr<MsgSetRequest> SessionManager::createMsgSetRequest(const QString& country, int majorVersion,
                                                                   int minorVersion) {
  return std::make_unique<MsgSetRequest>(country, majorVersion, minorVersion);
}

std::shared_ptr<const MsgSetResponse> SessionManager::doRequests(const MsgSetRequest& set) {
  if (!host_)
    throw Error(kErrConnectionNotOpen, QStringLiteral("The connection to QuickBooks has not been opened."));
  if (!session_)
    throw Error(kErrSessionNotBegun, QStringLiteral("A session with QuickBooks has not been begun."));
  return MsgSetResponse::fromXml(host_->processRequest(set.toXml()));
}

void SessionManager::waitUntilQuickBooksWindowsClosed() {
  if (host_) host_->waitUntilWindowsClosed();
}

void SessionManager::endSession() {
  if (!session_) return;
  session_ = false;
  host_->endSession();
}

void SessionManager::closeConnection() {
  if (!host_) return;
  endSession();
  auto host = std::move(host_);
  host_.reset();
  host->closeConnection();
}

}  // namespace platform::qbsdk
