/*
 * Exercises the file helpers in a fresh temporary directory: failing writes, names already taken,
 * copies and the time used as a name. Contents are read back from disk, so what a call leaves
 * behind is checked along with what it returns.
 */
#include "records/FileHelper.h"
#include "engine/Clock.h"
#include "support/FileSizeLimit.h"
#include "support/LogSpy.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace vorn {
namespace {

using namespace FileHelper;
using testing::ElementsAre;

class Files : public testing::Test {
protected:
    QTemporaryDir directory;
    const QString folder = directory.path() + '/';
    const QString path = folder + "a.txt";
    LogSpy log;
};

TEST_F(Files, FailedWriteIsReportedAndKeepsTheOldContent)
{
    ASSERT_TRUE(SaveFile(path, "old"));
    // A small content fails only when it is flushed, a large one in the write itself.
    for (const int size : {100, 1 << 20}) {
        const QByteArray content(size, 'x');
        ASSERT_TRUE(SaveFile(folder + "source", content));
        bool anySucceeded = false;
        {
            // Both sizes exceed 50 bytes. The limit ends with this block, before the content is
            // read back.
            const FileSizeLimit limit(50);
            // CopyFile runs only because SaveFile has failed, so each size makes two failed
            // attempts.
            anySucceeded = SaveFile(path, content) || CopyFile(folder + "source", path);
        }
        EXPECT_FALSE(anySucceeded);
        EXPECT_EQ(GetFileData(path), "old");
    }
    // Two sizes with two attempts each, every one logged with the path.
    EXPECT_EQ(log.Count(path), 4);
    // No partial or temporary file may stay beside the two expected ones.
    EXPECT_THAT(GetDirectoryFiles(directory.path(), "*"), ElementsAre(path, folder + "source"));
    EXPECT_FALSE(SaveFile(folder + "missing/a.txt", "new"));
}

TEST_F(Files, NumberedNamesNeverReplaceAFile)
{
    EXPECT_EQ(SaveFile(folder, "a", ".txt", "first"), "a");
    EXPECT_EQ(SaveFile(folder, "a", ".txt", "second"), "a1");
    ASSERT_TRUE(SaveFile(folder + "b", "third"));
    // "a" and "a1" are taken, so the next free number is 2. The file is moved, which is why the
    // same call fails next.
    EXPECT_EQ(ReplaceFileName(folder + "b", folder, "a", ".txt"), "a2");
    EXPECT_FALSE(ReplaceFileName(folder + "b", folder, "a", ".txt"));
    EXPECT_EQ(GetFileData(path), "first");
    EXPECT_EQ(GetFileData(folder + "a2.txt"), "third");
}

TEST_F(Files, CopyReplacesItsTargetOnlyFromASourceThatExists)
{
    const QByteArray content = QByteArray("0123456").repeated(500);
    ASSERT_TRUE(SaveFile(path, content) && SaveFile(folder + "copy", "old"));
    EXPECT_TRUE(CopyFileUsingFileStream(path, folder + "copy"));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(DelFile(path) && DelFile(path));
    EXPECT_FALSE(CopyFileUsingFileStream(path, folder + "copy") || CopyFile(path, folder + "copy"));
    EXPECT_EQ(GetFileBytes(folder + "copy"), content);
    EXPECT_FALSE(GetFileBytes(path));
}

TEST_F(Files, NameIsTheLocalTime)
{
    Clock clock;
    clock.SetWallTime(QDateTime({2024, 3, 9}, {14, 5, 31}));
    EXPECT_EQ(GetFileName(), "2024_03_09_14_05_31");
}

} // namespace
} // namespace vorn
