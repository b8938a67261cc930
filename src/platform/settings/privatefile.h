// Settings files that hold passwords are read only when they are private to the user
// who runs the program: a regular file (a symbolic link is judged by its target),
// owned by that user, that nobody else may read or write. Nothing here ever changes
// a file's permissions.
#pragma once

#include <QString>

namespace norda::settings {

// Throws std::runtime_error with a message that names the file and what is wrong with
// it. A missing file is not checked; the caller decides what that means.
void requirePrivateFile(const QString& path);

}  // namespace norda::settings
