#pragma once
// The Alaska quarterly contribution report: its figures at the end of the payroll import (and after
// every edit of its employees' codes), its detail dialog, and its PDF, built while View Form writes
// the company row and shown by View Form afterwards.

namespace states::ak {

void registerAlaskaReports();

}  // namespace states::ak
