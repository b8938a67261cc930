// Temporary files that an interrupted program (SIGINT, SIGTERM) removes before it ends,
// so no half-written "X.pdf.XXXXXX.tmp" stays beside a target. The program installs the
// handlers once; a library loaded into another program leaves its signals alone.
#pragma once

namespace norda::files {

// Installs the handlers for SIGINT and SIGTERM unless the program ignores them. After
// removing the files the handler ends the program by the signal's default action.
void removeTemporaryFilesOnInterrupt();

// A temporary file to remove on interruption. `path` must stay valid until
// forgetTemporaryFile; at most a few files are written at once.
void rememberTemporaryFile(const char* path);
void forgetTemporaryFile(const char* path);

}  // namespace norda::files
