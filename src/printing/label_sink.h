#pragma once

#include "platform/print_line.h"

// Where the label code sends its lines: the print job of the current printer
// in the program, a recorder in tests.
class LabelSink {
public:
    virtual ~LabelSink() = default;
    // Adds the line to the job in progress, starting a job when none is.
    virtual void printLine(const platform::PrintLine& line) = 0;
    // Ends the job in progress: false when the printer did not take it. A job
    // without a line sends nothing and succeeds.
    virtual bool endJob() = 0;
    // The printer's name, for the operator when it refuses a job.
    virtual QString printerName() const = 0;
    // The last job refused was one whose bar code ran past its paper.
    virtual bool barCodeOffPage() const { return false; }
};
