// A process killed between two writes of the preference store, without timing: the work runs
// in a forked child that ends itself with SIGKILL right after its n-th statement that changes
// a store (an insert, a delete or a commit) has run, as a kill would land there.
#pragma once

#include <functional>

namespace qeltest {

// True when the kill landed; false when the work ended before its n-th write statement (or
// the child could not be made). The child opens stores of its own: a store the caller holds
// open must be closed before, as a connection never crosses a fork.
bool RunKilledAfterWrite(int n, const std::function<void()>& work);

}  // namespace qeltest
