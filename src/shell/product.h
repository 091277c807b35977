#pragma once
// Facts about this release that the windows show: the version numbers after the product year, and
// the maker's web page.

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace shell {

inline constexpr int kVersionMinor = 11;
inline constexpr int kVersionRevision = 0;

// "Version " and the product year, a point, the minor version, a point and the revision.
inline QString versionText(const QString& productYear) {
  return QStringLiteral("Version ") + productYear + u'.' + QString::number(kVersionMinor) + u'.' +
         QString::number(kVersionRevision);
}

// The maker's web page, as shown and as opened.
inline QString makerSiteText() { return QStringLiteral("www.nvksoftware.com"); }
inline QUrl makerSiteUrl() { return QUrl(QStringLiteral("https://www.nvksoftware.com/")); }

}  // namespace shell
