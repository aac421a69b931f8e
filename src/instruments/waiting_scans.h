#pragma once

#include <QList>
#include <QString>

// The scans waiting in the bar-code window's data box: each is parsed alone on
// its own tick, so none reads as another's tail, and keys typed while a parse
// waits stay for a later tick.
class WaitingScans {
public:
    // The reader ended a scan (its Enter or Tab) with the box `end` long.
    void scanEnded(qsizetype end);
    // A tick found `boxText`: true when it differs from the last tick's, a
    // scan still arriving or a new one after erased text.
    bool changedSinceLastTick(const QString& boxText);
    // The box is empty: nothing waits.
    void clear();

    // The first scan of `boxText`, to be parsed now; the rest waits.
    QString takeFirst(const QString& boxText);
    // What the parse made of the box's text; only that leaves the box.
    void parsedAs(const QString& text) { m_parsed = text; }
    // The box's text once the parse is over, `boxNow` being what it holds:
    // the scans that wait, then what was typed meanwhile.
    QString afterParse(const QString& boxNow);

private:
    QString m_seen;
    QList<qsizetype> m_ends;
    QString m_parsed;
    QString m_later;
    QList<qsizetype> m_laterEnds;
};
