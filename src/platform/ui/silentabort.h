// The silent abort: the exception a handler throws to stop its action without any
// message (a refusal the user has already been told about, or a dropped click). The
// application object's guard drops it; every other exception reaches the handler.
#pragma once

#include <exception>

namespace norda::ui {

class SilentAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void abortSilently() { throw SilentAbort(); }

}  // namespace norda::ui
