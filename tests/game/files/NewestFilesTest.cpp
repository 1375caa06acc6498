// A folder listed newest first while another game writes into it: every file there is listed in
// the order of its times, and the files written and replaced meanwhile (a seat's token is saved
// through a file of its own that comes and goes) never upset the listing.
#include "game/files/NewestFiles.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

TEST(NewestFiles, ListsNewestFirstWhileAnotherGameWritesIntoTheFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    for (int i = 0; i < 40; ++i) {
        QFile f(dir.filePath(QString("host%1_%2").arg(i).arg(1000 + i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("token\n");
        // Every fourth pair of files has the same time: the names order those.
        ASSERT_TRUE(
            f.setFileTime(start.addSecs((i * 7 % 40) / 2 * 60), QFileDevice::FileModificationTime));
    }
    QFile other(dir.filePath("notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int n = 0; !done && n < 200000; ++n) {
            QSaveFile f(dir.filePath(QString("busy_%1").arg(n % 3)));
            if (f.open(QIODevice::WriteOnly)) {
                f.write("token\n");
                f.commit();
            }
            if (n % 5 == 0)
                QFile::remove(dir.filePath(QString("busy_%1").arg(n % 3)));
        }
    });
    for (int round = 0; round < 300; ++round) {
        const QFileInfoList files = NewestFiles::in(dir.path(), {"*_*"});
        int kept = 0;
        for (int i = 0; i < files.size(); ++i) {
            ASSERT_TRUE(files[i].fileName().contains('_')) << files[i].fileName().toStdString();
            if (files[i].fileName().startsWith("host"))
                ++kept;
            if (i == 0 || !files[i].fileName().startsWith("host") ||
                !files[i - 1].fileName().startsWith("host"))
                continue;
            const QDateTime a = files[i - 1].lastModified(), b = files[i].lastModified();
            ASSERT_TRUE(a > b || (a == b && files[i - 1].fileName() < files[i].fileName()))
                << files[i - 1].fileName().toStdString() << " before "
                << files[i].fileName().toStdString();
        }
        ASSERT_EQ(kept, 40);
    }
    done = true;
    writer.join();
}
