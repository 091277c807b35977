#pragma once
// What each state's module tells the shared steps of dispatch about its reports at start-up: the
// entry checks View Form runs, what Edit Employee Details shows and rebuilds, the tables a
// data-time builder reads and the printed-report files. Each state registers its own, from its
// folder (<state>/support.cpp); registerStateReportSupport (states/registration.h) calls them all.

namespace states {
namespace ak {
void registerSupport();  // Alaska
}
namespace al {
void registerSupport();  // Alabama
}
namespace az {
void registerSupport();  // Arizona
}
namespace ca {
void registerSupport();  // California
}
namespace co {
void registerSupport();  // Colorado
}
namespace fl {
void registerSupport();  // Florida
}
namespace ga {
void registerSupport();  // Georgia
}
namespace ia {
void registerSupport();  // Iowa
}
namespace il {
void registerSupport();  // Illinois
}
namespace ma {
void registerSupport();  // Massachusetts
}
namespace mi {
void registerSupport();  // Michigan
}
namespace nc {
void registerSupport();  // North Carolina
}
namespace nj {
void registerSupport();  // New Jersey
}
namespace nm {
void registerSupport();  // New Mexico
}
namespace ny {
void registerSupport();  // New York
}
namespace pa {
void registerSupport();  // Pennsylvania
}
namespace tx {
void registerSupport();  // Texas
}
namespace va {
void registerSupport();  // Virginia
}

}  // namespace states
