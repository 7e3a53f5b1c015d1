// A device command's work in a child process of its own, so that the program can end even
// while the system holds a read that the reader never answers. Such a read keeps its thread,
// and with the thread its process, until the drive answers or goes, and no signal helps.
//
// The parent only waits for the child and passes its end on. A SIGINT or SIGTERM sent to the
// parent alone goes on to the child, where StopSignals handles it (one from the terminal
// reaches both). After the second, the parent waits half a second for the child, then ends
// as that signal ends a program; the child, which has the signal too, ends when the read
// lets it go. When the parent dies, the child is killed.
//
// Thread use: called on the main thread before any other thread exists.
#pragma once

#include <functional>

namespace pantograb::cli {

// Runs `work` in a child and returns, in the parent, its exit status (or dies of the signal
// that killed it). Where there are no child processes to be had (Windows, or when fork
// fails), runs `work` here.
int run_apart(const std::function<int()> &work);

} // namespace pantograb::cli
