#include "shell/commands.h"

#include "base/msgport.h"

namespace shell {

MainWindowCommands& mainWindowCommands() {
  static MainWindowCommands commands;
  return commands;
}

void resetMainWindowCommands() { mainWindowCommands() = MainWindowCommands{}; }

bool runCommand(const std::function<void()>& command, const QString& what) {
  if (command) {
    command();
    return true;
  }
  base::msgBox(what + QStringLiteral(" is not available in this version."));
  return false;
}

}  // namespace shell
