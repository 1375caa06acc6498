// The files of a folder, the newest first, for a folder other games write into as it is read (two
// games kept on one machine, a seat's token saved): each file's time is read once, and a file gone
// by then is left out. Sorting on times read again and again, as QDir's own sort by time does, can
// see a file both there and gone, and a comparison that changes its mind makes the sort run wild.
#pragma once

#include <QDir>
#include <QFileInfoList>
#include <QStringList>

class NewestFiles {
public:
    // The files matching the name patterns, the most recently changed first (names break ties).
    static QFileInfoList in(const QString& folder, const QStringList& patterns,
                            QDir::Filters filters = QDir::Files);
};
