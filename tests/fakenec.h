#pragma once
// A stand-in for nec2c as a shell script, which the tests of the working band and of the command
// line share so that it can hang in a child of its own, answer for another frequency or write too
// much; and a look, through Linux's /proc, at the process group a process runs in and whether a
// group is gone. The compiled stand-in in fakenec2c.cpp serves the tests that run where no shell
// does.

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// Called as nec2c is (-i DECK -o OUTPUT): it answers the deck's frequency with 25 + f/10 Ω, so
// the SWR rises from 1.2 to 9.2 over the 433 MHz sweep, a gain at the horizon of 2 - f/1000 dBi
// with the peak there, and an average gain of 0.99 unless $average says another.
inline constexpr char kFakeNec[] = R"(#!/bin/sh
%1
f=$(awk '$1 == "FR" { print $6 }' "$2" 2>/dev/null)
awk -v f="$f" -v a="${average:-9.9000E-01}" 'BEGIN {
    printf "  FREQUENCY : %.4E MHz\n  ANTENNA INPUT PARAMETERS\n  TAG\n  No:\n", f
    printf "  1 1 1.0E+00 0.0E+00 0.0E+00 0.0E+00 %.4E 0.0000E+00 0 0 0\n\n", 25 + f / 10
    printf "  RADIATION PATTERNS\n\n  ANGLES\n  THETA\n  DEGREES\n"
    printf "  0.00 0.00 -99 -99 -99\n  90.00 0.00 0 0 %.2f\n  180.00 0.00 -99 -99 -99\n\n", 2 - f / 1000
    printf "  AVERAGE POWER GAIN:  %s - SOLID ANGLE\n", a
    printf "  TOTAL RUN TIME: 1 msec\n" }' > "$4" 2>/dev/null
)";

// The fake's commands for an antenna whose SWR dips: 50 + |f - 700 MHz| / 4 Ω, within SWR 2 from
// 500 to 900 MHz; the tests hold the measured dip of tests/data/measured-dip.s1p beside
// it, 40 MHz higher.
inline constexpr char kDip[] = R"(f=$(awk '$1 == "FR" { print $6 }' "$2")
awk -v f="$f" 'BEGIN {
    printf "  FREQUENCY : %.4E MHz\n  ANTENNA INPUT PARAMETERS\n  TAG\n  No:\n", f
    printf "  1 1 1.0E+00 0.0E+00 0.0E+00 0.0E+00 %.4E 0.0000E+00 0 0 0\n\n", 50 + (f > 700 ? f - 700 : 700 - f) / 4
    printf "  RADIATION PATTERNS\n\n  ANGLES\n  THETA\n  DEGREES\n"
    printf "  0.00 0.00 -99 -99 -99\n  90.00 0.00 0 0 1\n  180.00 0.00 -99 -99 -99\n\n"
    printf "  AVERAGE POWER GAIN:  9.9000E-01 - SOLID ANGLE\n  TOTAL RUN TIME: 1 msec\n" }' > "$4"
exit 0)";

class FakeNec final
{
public:
    // A script named nec2c that runs the commands given first; the fake answer follows unless
    // they end it.
    explicit FakeNec(const QString &before = QString())
    {
        QFile file(path());
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(QString::fromLatin1(kFakeNec).arg(before).toUtf8()) < 0)
            qFatal("cannot write the fake nec2c");
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    QString path() const { return m_directory.filePath(QStringLiteral("nec2c")); }
    QString directory() const { return m_directory.path(); }

private:
    QTemporaryDir m_directory;
};

// Commands for the stand-in that leave a child of the script hanging, and note on a line of the
// file pids beside the script the script's id and then its child's.
inline constexpr char kHangingChild[] = R"(sleep 60 & echo $$ $! >> "${0%/*}/pids"; wait)";

// The ids noted in the file pids beside the stand-in, a line per script run, the script's first.
inline QList<QList<qint64>> notedIds(const FakeNec &fake)
{
    QList<QList<qint64>> lines;
    QFile pids(fake.directory() + QStringLiteral("/pids"));
    if (!pids.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : pids.readAll().split('\n')) {
        QList<qint64> ids;
        for (const QByteArray &id : line.split(' '))
            if (!id.isEmpty())
                ids.append(id.toLongLong());
        if (!ids.isEmpty())
            lines.append(ids);
    }
    return lines;
}

// The process group of a process that runs, or 0 for one that does not: gone, or a zombie, which
// runs nothing.
inline qint64 runningGroup(qint64 id)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // pid (comm) state ppid pgrp …; the name may hold blanks and parentheses.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 2 && fields[0] != "Z" ? fields[2].toLongLong() : 0;
}

// Whether no process that runs is left in a process group.
inline bool groupGone(qint64 group)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool isProcess = false;
        const qint64 id = entry.toLongLong(&isProcess);
        if (isProcess && runningGroup(id) == group)
            return false;
    }
    return true;
}
