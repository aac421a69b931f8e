#pragma once

#include <QString>
#include <QStringList>

// Adding whole lines to the end of a file that is someone's only copy: after
// a failure or a crash the file holds either its old content or the old
// content and every new line whole.
namespace platform {

struct AppendResult {
    bool ok = false;
    QString errorText; // why nothing was added; empty on success
};

// Appends the lines, each ended by CR LF, in one write, and has them on the
// disk before it reports success. When any step fails the file is cut back to
// its old length (a file this call created is removed again). A read-only
// file is refused, as the whole-file replace refuses it.
AppendResult appendLines(const QString& path, const QStringList& lines);

} // namespace platform
