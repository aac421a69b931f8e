#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Dated copies the program keeps beside a file before it replaces it.

// `path` with "-" and `stamp` inserted before the extension of its file name;
// a "." in a folder name does not count.
QString stampedPath(const QString& path, const QString& stamp);

// The stamp of the inventory's own backup, from the regional forms: the first
// two "/" of the short date, the first two ":" and the first blank of the long
// time become "-". "1-17-2022-3-05-09-PM" under US English.
QString regionalBackupStamp(const QDateTime& when, const QLocale& locale = QLocale::system());

// The stamp of the stock program's backups, the same on every machine:
// "3-7-2024-3-05-09-PM".
QString fixedBackupStamp(const QDateTime& when);

struct BackupResult {
    bool ok = false;
    QString backupPath; // where the copy went
    QString errorText; // why there is no complete copy; empty on success
    QString failedPath; // the file read from when it could not be read, else the copy's name
    bool notRead = false; // the file itself could not be read
};

// Copies the file at `path` (any spelling) to stampedPath(`path`, `stamp`), or
// the first free name with "-2", "-3", ... after the stamp, so a backup never
// overwrites a file; written and flushed whole before it takes its name.
BackupResult makeDatedBackup(const QString& path, const QString& stamp);
// The same, for a file read from `path` whose backup is named after `namedAs`.
BackupResult makeDatedBackup(const QString& path, const QString& namedAs, const QString& stamp);
