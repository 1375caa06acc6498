// A folder's files, the newest first, each one's time read once.
#include "game/files/NewestFiles.h"

#include <QDateTime>
#include <algorithm>
#include <utility>
#include <vector>

QFileInfoList NewestFiles::in(const QString& folder, const QStringList& patterns,
                              QDir::Filters filters) {
    std::vector<std::pair<qint64, QFileInfo>> found;
    for (const QFileInfo& file : QDir(folder).entryInfoList(patterns, filters, QDir::Unsorted)) {
        const QDateTime changed = QFileInfo(file.filePath()).lastModified();
        if (changed.isValid())
            found.emplace_back(changed.toMSecsSinceEpoch(), file);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second.fileName() < b.second.fileName();
    });
    QFileInfoList files;
    for (const auto& f : found)
        files.append(f.second);
    return files;
}
