#pragma once

#include "platform/file_problem.h"

#include <QString>

#include <functional>
#include <optional>

// A failing device for tests, in the spirit of the clock and dialog seams: a
// test arms a fault, and the next file operation that reaches that step fails
// there as a full disk or a refused rename would. Every writer of a file asks
// before each step; with nothing armed each question costs one branch.
namespace platform {

enum class FileStep {
    Open, // creating or opening the file for writing
    Write, // the write fails once `afterBytes` bytes of this operation went out
    Flush, // handing the buffered bytes to the system
    Sync, // asking the system to put them on the device
    Rename, // putting a new file in the place of the old one
    Truncate, // cutting a file back to a length (an append undoing a torn line)
    Remove, // deleting a file the program made (the sort marker)
    Read, // opening a file to read it whole
};

struct FileFault {
    FileStep step = FileStep::Open;
    qint64 afterBytes = 0; // Write only: bytes that do reach the file first
    QString fileName {}; // only files of this name (case-insensitive); empty: any file
    int times = 1; // how many operations it fails; -1 for every one
    // When set the step does not fail: this runs where it would have, and
    // the step then goes on. A test kills the program there, or holds it,
    // to see what the next start finds (a Write runs it with `afterBytes`
    // bytes written).
    std::function<void()> stop {};
    // Set: the step fails with the system's own words for it, as when another
    // program holds the file or the disk is full; else with the step's own.
    std::optional<FileProblem> problem {};
};

// Arms a fault; several may be armed at once (a write and then the truncate
// that would undo it). Each fires `times` times, then disarms itself.
void armFileFaultForTest(const FileFault& fault);
void clearFileFaultsForTest();

// Disarms everything it armed when the test leaves the scope.
class ScopedFileFault {
public:
    explicit ScopedFileFault(const FileFault& fault) { armFileFaultForTest(fault); }
    ~ScopedFileFault() { clearFileFaultsForTest(); }
    ScopedFileFault(const ScopedFileFault&) = delete;
    ScopedFileFault& operator=(const ScopedFileFault&) = delete;
};

// For writers. The reason the step must fail on `path`, as the operator
// would read it, or nullopt to go ahead. A matching fault is used up.
std::optional<QString> injectedFileFault(FileStep step, const QString& path);

struct WriteFault {
    qint64 allowed = 0; // bytes the writer still writes for real before failing
    QString reason;
    std::function<void()> stop {}; // set: run it after those bytes, then write the rest
};
// For a write of `size` bytes after `alreadyWritten` bytes of the same
// operation: nullopt to write it all, else how much to write and then fail,
// so a torn tail is real and the writer's repair is tested for real.
std::optional<WriteFault> injectedWriteFault(const QString& path, qint64 alreadyWritten, qint64 size);

} // namespace platform
