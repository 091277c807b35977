#pragma once
// A group no user of the computer is in, neither named among its members nor having it as their own
// group, for a user the tests run as (root gives its files to it): a group of that user alone, as
// the private group each user has where the umask is 002. The tests never add a group to the
// machine, so it is a number the group file does not name.

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>

#include <optional>

namespace test {

inline std::optional<gid_t> groupOfNoOtherUser() {
  for (gid_t gid = 4343; gid < 4443; ++gid) {
    if (::getgrgid(gid) != nullptr) continue;
    bool someonesOwn = false;
    ::setpwent();
    while (const passwd* user = ::getpwent()) someonesOwn = someonesOwn || user->pw_gid == gid;
    ::endpwent();
    if (!someonesOwn) return gid;
  }
  return std::nullopt;
}

}  // namespace test
