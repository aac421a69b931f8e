// Appends numbered lines to the file named by its argument until it is
// killed, saying on its output after each append that it is done.
#include "platform/line_append.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString payload = QString(180, u'x');
    for (int n = 1;; ++n) {
        if (!platform::appendLines(path, { QStringLiteral("%1,%2,end").arg(n).arg(payload) }).ok)
            return 1;
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
