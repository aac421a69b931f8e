#pragma once

#include "platform/print_line.h"

#include <QList>
#include <QString>

#include <memory>

namespace platform {

// One job on the current printer (platform/printers.h): landscape, on the
// driver's own page size of the current paper. Lines flow from the top of the
// printable area, a text line wider than that area drawn narrower to fit; a
// line in a bar-code font is drawn as the Code 39 symbol of its text between
// the "*" characters, as high as a line of its size. The page starts at the
// first line, so a job that printed nothing sends nothing.
class PrintJob {
public:
    PrintJob();
    ~PrintJob(); // a job not ended is abandoned
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    void print(const PrintLine& line);
    // Sends the page: true when the printer took it (or there was nothing to
    // send). A job whose printer is missing, cannot start, refuses or whose
    // bar code cannot be drawn is not sent and gives false.
    bool end();
    // A bar code of the job runs past the printable area of the paper in
    // both its copies: no scanner reads it back, so the job is not sent.
    bool barCodeOffPage() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Tests keep the jobs ended while recording is on, taken or not.
struct RecordedJob {
    QString printerName;
    QList<PrintLine> lines;
    bool taken = false;
};
void startRecordingJobs();
void stopRecordingJobs();
const QList<RecordedJob>& recordedJobs();

} // namespace platform
