#pragma once
// The assembly of a state return from one-page templates.
//
// A one-page form is its template filled and saved as the result. A return of several pages is
// built one page at a time into the one result: each page is its template filled with its values
// and with its number in the return ("Page 3 of 12" in the worksheet's heading, whatever template it
// is made from), every field retitled with "-<n>" (n, the page's number in the finished return), and
// written into the result, which the build's merge() completes. The retitling keeps the pages'
// fields apart. A template is read once for the whole return, however many of its pages the return
// has.

#include "base/buildresult.h"
#include "dispatch/formfill.h"

#include <QtCore/QString>
#include <functional>

namespace states::common {

// A one-page form built in the work folder: the earlier `resultName` removed first, the template
// loaded from the program folder, the fields set, the result saved. A failing step leaves no result
// and is either shown, leaving ContinueFlag "N" and a false result, or raised as a platform::RunError
// (the data-time builders, whose failure GetCompanyInfo reports and undoes the record for).
[[nodiscard]] bool buildOnePageForm(const QString& resultName, const QString& templateName,
                                    const dispatch::FormFields& fields, dispatch::BuildFailure onFailure);

// A one-page return built while View Form writes the company row (dispatch::BuildFailure::Raised,
// through runRecordBuild): a failing step raises, that step reports it, and no result is left.
void buildRecordPage(const QString& resultName, const QString& templateName,
                     const dispatch::FormFields& fields);

// Page n of a return being assembled: the template it is filled from and its values.
struct NumberedPage {
  QString templateName;
  dispatch::FormFields fields;
};

// How a return that comes to a single page is written: saved as the result, or added and merged as
// the pages of a longer return are. Either way its fields are retitled "-1".
enum class SinglePage { Saved, Merged };

// Writes the `pages` pages of a return into the build's result and merges them: page n is its
// template loaded, its values and its number of the `pages` written (dispatch::pageNumber, on the
// template's first page: each page of such a return is a template of one page), every field retitled
// "-<n>". Page n is made by pageAt(n) only when its turn comes, so a long return holds no
// more than the page at hand. A return of one page is that page, saved or merged as `single` says.
// False when a step failed (and the build told of it as it does).
[[nodiscard]] bool writeNumberedPages(dispatch::FormBuild& build, int pages,
                                      const std::function<NumberedPage(int)>& pageAt, SinglePage single);

// A return built while View Form writes the company row: the hourglass shows, the result an earlier
// run left goes before anything is read (so an older return is never taken for this one), then the
// steps read the return and write its pages into the build. What they come to is the result, as
// recordBuild gives it: a failing step, or a value that cannot be read, leaves no result.
[[nodiscard]] base::BuildResult buildRecordReturn(const QString& resultName,
                                                  const std::function<bool(dispatch::FormBuild&)>& steps);

// A build made while View Form writes the company row (dispatch::BuildFailure::Raised): its steps
// run, and when one fails, or a value cannot be read, the result that a first page was already saved
// as is removed before the failure goes on to the company step, which reports it and keeps no record,
// so no partial return is taken for this one. The steps return whether they all succeeded; a false
// result removes the partial result the same way.
void runRecordBuild(const dispatch::FormBuild& build, const std::function<bool()>& steps);

// The mouse pointer shows the hourglass while a data-time builder runs.
struct BuildCursor {
  BuildCursor();
  ~BuildCursor();
  BuildCursor(const BuildCursor&) = delete;
  BuildCursor& operator=(const BuildCursor&) = delete;
};

}  // namespace states::common
