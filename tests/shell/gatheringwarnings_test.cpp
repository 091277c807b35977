// The gathering's notes stay readable whatever a company's size: each kind counted, a screenful of its
// items named and the rest summed up, each item once.

#include "shell/gatheringwarnings.h"

#include <gtest/gtest.h>

namespace {

const shell::NoteKind kRespelt{QStringLiteral("employee name was written in another spelling"),
                               QStringLiteral("employee names were written in another spelling")};

TEST(GatheringWarnings, ANoteOfThousandsOfNamesListsAScreenfulAndSumsUpTheRest) {
  shell::resetGatheringWarnings();
  for (int i = 0; i < 19255; ++i) {
    const QString item = QStringLiteral("\"Жукова %1\" as \"Zhukova %1\"").arg(i);
    shell::noteChanged(kRespelt, item);
    shell::noteChanged(kRespelt, item);  // the same name met again is named once
  }
  const QString text = shell::gatheringWarningsText(shell::NoteSort::Changed);
  EXPECT_TRUE(
      text.startsWith(u"19,255 employee names were written in another spelling: \"Жукова 0\" as "
                      u"\"Zhukova 0\", \"Жукова 1\""))
      << text.left(200).toStdString();
  EXPECT_TRUE(text.contains(u"\"Жукова 19\" as \"Zhukova 19\" and 19,235 more"))
      << text.right(200).toStdString();
  EXPECT_FALSE(text.contains(u"Жукова 20\"")) << "only the first twenty are named";
  EXPECT_LT(text.size(), 1000);
  EXPECT_EQ(shell::gatheringWarningsText(shell::NoteSort::LeftOut), QString());
  shell::resetGatheringWarnings();
}

}  // namespace
