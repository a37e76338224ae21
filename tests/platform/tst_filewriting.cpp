// SPDX-License-Identifier: GPL-3.0-or-later
#include "filesizelimit.h"
#include "platform/errors.h"
#include "platform/filewriting.h"
#include "platform/textfile.h"
#include "testsite.h"
#include "watchdog.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <atomic>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace platform;

namespace {

struct stat statusOf(const QString &path)
{
    struct stat status = {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// The message of the error `write` throws, or nothing when it throws none.
template <typename Write> QString errorOf(Write write)
{
    try {
        write();
    } catch (const PlatformError &error) {
        return error.message();
    }
    return {};
}

// The reading end of a FIFO, open before anything writes to it.
class FifoReader
{
public:
    explicit FifoReader(const QString &path)
        : handle_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK))
    {}
    ~FifoReader()
    {
        if (handle_ >= 0)
            ::close(handle_);
    }
    bool valid() const { return handle_ >= 0; }
    QByteArray readWaiting() const
    {
        QByteArray bytes;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(handle_, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, got);
        return bytes;
    }

private:
    int handle_;
};

// Whether the process holds a file in `folder` open (a new page it is
// writing, say).
bool holdsAFileIn(pid_t process, const QString &folder)
{
    const QByteArray descriptors = "/proc/" + QByteArray::number(process) + "/fd";
    const QByteArray inFolder = QFile::encodeName(folder) + '/';
    DIR *list = ::opendir(descriptors.constData());
    if (!list)
        return false;
    bool holds = false;
    while (const dirent *entry = ::readdir(list)) {
        char target[PATH_MAX];
        const ssize_t length = ::readlinkat(::dirfd(list), entry->d_name, target, sizeof target);
        if (length > 0 && QByteArray(target, length).startsWith(inFolder))
            holds = true;
    }
    ::closedir(list);
    return holds;
}

// A file system of `bytes` mounted on `folder` while this lives: a disk that
// really fills up halfway through a write. False where mounting takes rights
// the tests do not have.
class SmallDisk
{
public:
    SmallDisk(const QString &folder, int kilobytes)
        : folder_(QFile::encodeName(folder))
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount(folder_.constData());
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return mounted_; }
    bool makeReadOnly() const
    {
        return ::mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // The blocks in use: what a failed save must give back.
    unsigned long used() const
    {
        struct statvfs disk = {};
        ::statvfs(folder_.constData(), &disk);
        return disk.f_blocks - disk.f_bfree;
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// Sets a file attribute (chattr +a, +i) and takes it away again; false where
// the tool, the rights or the file system do not allow it.
class Attribute
{
public:
    Attribute(const QString &path, const char *flag)
        : path_(path)
        , flag_(QString::fromLatin1(flag))
    {
        set_ = !path.isEmpty() && run(QLatin1Char('+') + flag_);
    }
    ~Attribute()
    {
        if (set_)
            run(QLatin1Char('-') + flag_);
    }
    bool set() const { return set_; }

private:
    bool run(const QString &change) const
    {
        if (QStandardPaths::findExecutable(QStringLiteral("chattr")).isEmpty())
            return false;
        QProcess chattr;
        chattr.start(QStringLiteral("chattr"), {change, path_});
        return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit &&
               chattr.exitCode() == 0;
    }
    QString path_;
    QString flag_;
    bool set_ = false;
};

} // namespace

// The writer looks at what has the name before it writes: devices and FIFOs
// stay what they are, a page keeps its owner, mode and other names, and the
// program's own files never go through a link.
class TestFileWriting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A device is written, not renamed over: /dev/null stays the system's,
    // /dev/full says the disk is full.
    void devicesStayDevices_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("accepts");
        QTest::newRow("/dev/null") << "/dev/null" << true;
        QTest::newRow("/dev/full") << "/dev/full" << false;
        QTest::newRow("a node made here like /dev/null") << "" << true;
    }
    void devicesStayDevices()
    {
        QFETCH(QString, device);
        QFETCH(bool, accepts);
        QTemporaryDir dir;
        if (device.isEmpty()) {
            device = dir.filePath(QStringLiteral("null"));
            if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("no right to make a device node here");
        }
        const struct stat before = statusOf(device);
        QVERIFY(S_ISCHR(before.st_mode));
        const QString error = errorOf([&] { writeFileBytes(device, "<p>page</p>\r\n"); });
        QCOMPARE(error, accepts ? QString() : QStringLiteral("Cannot create file ") + device);
        const struct stat after = statusOf(device);
        QVERIFY(S_ISCHR(after.st_mode));
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_rdev, before.st_rdev);
    }

    // The bytes reach whoever reads the FIFO. With no reader the save fails
    // at once instead of waiting for one.
    void aFifoIsWrittenInPlace()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("out.htm"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        {
            const FifoReader reader(fifo);
            QVERIFY(reader.valid());
            writeFileBytes(fifo, "<p>through the pipe</p>\r\n");
            QCOMPARE(reader.readWaiting(), QByteArray("<p>through the pipe</p>\r\n"));
        }
        // Should the save wait for a reader, one comes and reads it all.
        Watchdog watchdog(5, [&] {
            QFile reader(fifo);
            if (reader.open(QIODevice::ReadOnly))
                reader.readAll();
        });
        const QString error = errorOf([&] { writeFileBytes(fifo, "nobody reads this"); });
        QVERIFY2(watchdog.stop(), "the save waited for a reader of the FIFO");
        QCOMPARE(error, QStringLiteral("Cannot create file ") + fifo);
        QVERIFY(S_ISFIFO(statusOf(fifo).st_mode));
        QCOMPARE(TestSite::entries(dir.path()), QStringList{"out.htm"});
    }

    // The FIFO's reader goes away halfway: the save fails, and the program
    // goes on (a write to a FIFO nobody reads any more would otherwise end
    // it with SIGPIPE).
    void aFifoWhoseReaderGoesAway()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("out.htm"));
        const QByteArray name = QFile::encodeName(fifo);
        QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        std::thread reader([&] {
            const int handle = ::open(name.constData(), O_RDONLY);
            char some[4096];
            if (handle >= 0 && ::read(handle, some, sizeof some) > 0)
                ::close(handle);
        });
        // Waits for the reader to open its end, as it does when the save
        // begins after the reader.
        const int wait = ::open(name.constData(), O_WRONLY);
        const QString error = errorOf([&] { writeFileBytes(fifo, QByteArray(4 << 20, 'x')); });
        reader.join();
        ::close(wait);
        QCOMPARE(error, QStringLiteral("Cannot create file ") + fifo);
        QVERIFY(S_ISFIFO(statusOf(fifo).st_mode));
    }

    // A link to a device is followed to it, and stays a link.
    void aLinkToADeviceStaysALink()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("page.htm"));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
        writeFileBytes(link, "gone");
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(S_ISCHR(statusOf(QStringLiteral("/dev/null")).st_mode));
    }

    // Every name of a page sees the new page; it is one file still.
    void everyHardLinkSeesTheNewPage()
    {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("index.htm"));
        const QString other = dir.filePath(QStringLiteral("home.htm"));
        writeFileBytes(page, "the old page, longer than the new one\r\n");
        QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(other).constData()),
                 0);
        const ino_t inode = statusOf(page).st_ino;
        writeFileBytes(other, "new\r\n");
        QCOMPARE(TestSite::read(page), QByteArray("new\r\n"));
        QCOMPARE(statusOf(page).st_ino, inode);
        QCOMPARE(statusOf(other).st_nlink, nlink_t(2));
        writeFileBytes(page, QByteArray(100000, 'x'));
        QCOMPARE(TestSite::read(other), QByteArray(100000, 'x'));
        QCOMPARE(TestEntries(dir), (QStringList{"home.htm", "index.htm"}));
    }

    // The page as it was when the new one does not fit: the size is checked
    // before a byte of the file changes.
    void aHardLinkedPageOnAFullDiskIsKept()
    {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("index.htm"));
        const QString other = dir.filePath(QStringLiteral("home.htm"));
        const QByteArray old("the page as it was\r\n");
        writeFileBytes(page, old);
        QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(other).constData()),
                 0);
        {
            const FileSizeLimit full{rlim_t(old.size() + 10)};
            QVERIFY(full.active());
            QCOMPARE(errorOf([&] { writeFileBytes(page, QByteArray(5000, 'y')); }),
                     QStringLiteral("Cannot create file ") + page);
        }
        QCOMPARE(TestSite::read(other), old);
        QCOMPARE(TestEntries(dir), (QStringList{"home.htm", "index.htm"}));
    }

    // A save cut short by the end of the program (kill -9 while a large page
    // is written) leaves the old page, and nothing beside it.
    void aSaveCutShortLeavesNothingBeside()
    {
        QTemporaryDir dir;
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        const QString page = folder + QStringLiteral("/index.htm");
        writeFileBytes(page, "the old page\r\n");
        const QByteArray large(qsizetype(128) << 20, 'x');
        const pid_t writer = ::fork();
        if (writer == 0) {
            try {
                writeFileBytes(page, large);
            } catch (...) {
            }
            ::_exit(0);
        }
        QVERIFY(writer > 0);
        // Ended as soon as it holds a new file open in the folder: the large
        // page is being written then.
        bool caught = false;
        QElapsedTimer waited;
        waited.start();
        while (!caught && waited.elapsed() < 20000 && ::waitpid(writer, nullptr, WNOHANG) == 0)
            caught = holdsAFileIn(writer, folder);
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        QVERIFY2(caught && WIFSIGNALED(status), "the save was not caught halfway");
        QCOMPARE(TestSite::read(page), QByteArray("the old page\r\n"));
        QCOMPARE(TestSite::entries(folder), QStringList{QStringLiteral("index.htm")});
    }

    // The new file is the old one's in everything but its bytes: owner,
    // group and permission bits (set-group-ID included).
    void ownerGroupAndModeAreKept()
    {
        if (::geteuid() != 0)
            QSKIP("giving a file to another owner takes the superuser");
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("index.htm"));
        writeFileBytes(page, "old");
        const QByteArray name = QFile::encodeName(page);
        QCOMPARE(::chown(name.constData(), 4242, 4343), 0);
        QCOMPARE(::chmod(name.constData(), 02640), 0);
        writeFileBytes(page, "new");
        const struct stat after = statusOf(page);
        QCOMPARE(TestSite::read(page), QByteArray("new"));
        QCOMPARE(after.st_uid, uid_t(4242));
        QCOMPARE(after.st_gid, gid_t(4343));
        QCOMPARE(after.st_mode & 07777, mode_t(02640));
    }

    // A new file gets the mode any new file gets: what the umask leaves of
    // rw-rw-rw-.
    void aNewFileFollowsTheUmask()
    {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("new.htm"));
        const mode_t mask = ::umask(027);
        writeFileBytes(page, "new");
        ::umask(mask);
        QCOMPARE(statusOf(page).st_mode & 07777, mode_t(0640));
    }

    // The program's own files are written as files of their own: a link of
    // the name is replaced and whatever it led to stays as it was; a FIFO or
    // device of the name is refused. Reading one back never goes through a
    // link either.
    void ownFilesNeverGoThroughALink_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("link to another's file") << "link";
        QTest::newRow("link to nothing yet") << "dangling";
        QTest::newRow("second hard link of another's file") << "hard";
    }
    void ownFilesNeverGoThroughALink()
    {
        QFETCH(QString, planted);
        QTemporaryDir dir;
        const QString theirs = dir.filePath(QStringLiteral("theirs.txt"));
        const QString own = dir.filePath(QStringLiteral("1.tmp"));
        const QByteArray theirBytes("not the program's\n");
        if (planted != QLatin1String("dangling"))
            writeFileBytes(theirs, theirBytes);
        if (planted == QLatin1String("hard"))
            QCOMPARE(
                ::link(QFile::encodeName(theirs).constData(), QFile::encodeName(own).constData()),
                0);
        else
            QVERIFY(QFile::link(theirs, own));
        writeListFile(own, {"a line"}, own);
        QVERIFY(!QFileInfo(own).isSymLink());
        QCOMPARE(readListFile(own, own), QStringList{"a line"});
        if (planted == QLatin1String("dangling"))
            QVERIFY(!QFileInfo::exists(theirs));
        else
            QCOMPARE(TestSite::read(theirs), theirBytes);
    }
    // Nor are they handed to whoever planted a file of that name: the new one
    // belongs to the user who saves, with the mode of a new file, so that the
    // planter can neither change it before it is read back nor read it. One
    // of the user's own keeps its mode.
    void ownFilesBelongToWhoWritesThem()
    {
        if (::geteuid() != 0)
            QSKIP("planting another user's file takes the superuser");
        QTemporaryDir dir;
        const QString planted = dir.filePath(QStringLiteral("l1"));
        const QString kept = dir.filePath(QStringLiteral("l2"));
        writeFileBytes(planted, "planted\n");
        writeFileBytes(kept, "the user's\n");
        QCOMPARE(::chown(QFile::encodeName(planted).constData(), 4242, 4343), 0);
        QCOMPARE(::chmod(QFile::encodeName(planted).constData(), 04666), 0);
        QCOMPARE(::chmod(QFile::encodeName(kept).constData(), 0600), 0);
        const mode_t mask = ::umask(022);
        writeListFile(planted, {"a page"}, QStringLiteral("l1"));
        writeListFile(kept, {"a description"}, QStringLiteral("l2"));
        ::umask(mask);
        const struct stat after = statusOf(planted);
        QCOMPARE(after.st_uid, ::geteuid());
        QCOMPARE(after.st_gid, ::getegid());
        QCOMPARE(after.st_mode & 07777, mode_t(0644));
        QCOMPARE(statusOf(kept).st_mode & 07777, mode_t(0600));
    }
    // Nor when the link is planted while the file is being written: another
    // process that puts it back again and again, between every look and
    // every write, never gets a byte into the file it leads to.
    void ownFilesNeverGoThroughALinkPlantedMeanwhile()
    {
        QTemporaryDir dir;
        const QString theirs = dir.filePath(QStringLiteral("theirs.txt"));
        const QByteArray own = QFile::encodeName(dir.filePath(QStringLiteral("1.tmp")));
        const QByteArray theirBytes("not the program's\n");
        writeFileBytes(theirs, theirBytes);
        std::atomic<bool> writing = true;
        std::thread planter([&] {
            const QByteArray planted = own + ".planted";
            while (writing) {
                ::symlink(QFile::encodeName(theirs).constData(), planted.constData());
                ::rename(planted.constData(), own.constData());
            }
        });
        int refused = 0;
        for (int round = 0; round < 200; ++round) {
            if (!errorOf([&] {
                     writeOwnFile(QFile::decodeName(own), "the program's\n", "1.tmp");
                 }).isEmpty())
                ++refused;
            errorOf([&] { readOwnFileBytes(QFile::decodeName(own), "1.tmp"); });
        }
        writing = false;
        planter.join();
        QCOMPARE(refused, 0);
        QCOMPARE(TestSite::read(theirs), theirBytes);
    }

    void ownFilesAreNeverReadThroughALink()
    {
        QTemporaryDir dir;
        const QString theirs = dir.filePath(QStringLiteral("theirs.txt"));
        const QString own = dir.filePath(QStringLiteral("l1"));
        writeFileBytes(theirs, "secret\r\n");
        QVERIFY(QFile::link(theirs, own));
        QCOMPARE(errorOf([&] { readListFile(own, QStringLiteral("l1")); }),
                 QStringLiteral("Cannot open file l1: it is a symbolic link, and the program "
                                "reads its own files only as files of their own"));
        QCOMPARE(readFileBytes(own), QByteArray("secret\r\n")); // a page may be a link
    }

    void ownFilesRefuseADeviceOrFifo()
    {
        QTemporaryDir dir;
        const QString own = dir.filePath(QStringLiteral("1111feedback.eml"));
        QCOMPARE(::mkfifo(QFile::encodeName(own).constData(), 0644), 0);
        const FifoReader reader(own);
        QCOMPARE(errorOf([&] { writeOwnFile(own, "mail", QStringLiteral("1111feedback.eml")); }),
                 QStringLiteral("Cannot create file 1111feedback.eml"));
        QVERIFY(S_ISFIFO(statusOf(own).st_mode));
        QCOMPARE(reader.readWaiting(), QByteArray());
    }

    // Two files that belong together, as the project's l1 and l2: whatever
    // stops one, both old ones stay as they were and nothing is left beside
    // them.
    void filesTogetherAllOrNone_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("the first larger than the disk's room") << "first full";
        QTest::newRow("the second larger than the disk's room") << "second full";
        QTest::newRow("the second a folder") << "second folder";
        QTest::newRow("the folder under a file") << "under a file";
        QTest::newRow("the second immutable: its rename fails") << "second immutable";
        QTest::newRow("the second append-only: its rename fails") << "second append-only";
        QTest::newRow("an append-only folder") << "append-only folder";
    }
    void filesTogetherAllOrNone()
    {
        QFETCH(QString, failure);
        QTemporaryDir dir;
        QString folder = dir.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(folder));
        const QString first = folder + QStringLiteral("/l1");
        const QString second = folder + QStringLiteral("/l2");
        writeFileBytes(first, "old pages\r\n");
        if (failure == QLatin1String("second folder"))
            QVERIFY(QDir().mkpath(second));
        else
            writeFileBytes(second, "old descriptions\r\n");
        const QStringList before = TestSite::entries(folder);

        QByteArray firstBytes("new pages\r\n");
        QByteArray secondBytes("new descriptions\r\n");
        const qsizetype room = 1000;
        if (failure == QLatin1String("first full"))
            firstBytes = QByteArray(2 * room, 'p');
        if (failure == QLatin1String("second full"))
            secondBytes = QByteArray(2 * room, 'd');
        QString expected = QStringLiteral("Cannot create file l2");
        if (failure == QLatin1String("first full") ||
            failure == QLatin1String("append-only folder"))
            expected = QStringLiteral("Cannot create file l1");
        QString attributeOn;
        const char *attribute = "a";
        if (failure == QLatin1String("second immutable")) {
            attributeOn = second;
            attribute = "i";
        } else if (failure == QLatin1String("second append-only")) {
            attributeOn = second;
        } else if (failure == QLatin1String("append-only folder")) {
            attributeOn = folder;
        }
        QString paths[2] = {first, second};
        if (failure == QLatin1String("under a file")) {
            paths[0] = first + QStringLiteral("/l1");
            paths[1] = first + QStringLiteral("/l2");
            expected = QStringLiteral("Cannot create file l1");
        }

        QString error;
        {
            const Attribute fixed(attributeOn, attribute);
            if (!attributeOn.isEmpty() && !fixed.set())
                QSKIP("chattr cannot set that attribute here (it takes root and a file system "
                      "that keeps it)");
            const FileSizeLimit full{rlim_t(room)};
            QVERIFY(full.active());
            error = errorOf([&] {
                writeFilesTogether({{paths[0], firstBytes, QStringLiteral("l1")},
                                    {paths[1], secondBytes, QStringLiteral("l2")}});
            });
        }
        QCOMPARE(error, expected);
        QCOMPARE(TestSite::read(first), QByteArray("old pages\r\n"));
        if (failure != QLatin1String("second folder"))
            QCOMPARE(TestSite::read(second), QByteArray("old descriptions\r\n"));
        QCOMPARE(TestSite::entries(folder), before);
    }

    // The same pair with nothing in the way: both new, nothing else left.
    void filesTogetherReplaceBoth()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("l1"));
        const QString second = dir.filePath(QStringLiteral("l2"));
        writeFileBytes(first, "old pages\r\n");
        writeFilesTogether({{first, "new pages\r\n", QStringLiteral("l1")},
                            {second, "new descriptions\r\n", QStringLiteral("l2")}});
        QCOMPARE(TestSite::read(first), QByteArray("new pages\r\n"));
        QCOMPARE(TestSite::read(second), QByteArray("new descriptions\r\n"));
        QCOMPARE(TestSite::entries(dir.path()), (QStringList{"l1", "l2"}));
    }

    // A disk that fills up in the middle of the new page: every kind of save
    // keeps the old page whole, leaves nothing beside it and gives back the
    // room it took.
    void aDiskFullHalfwayKeepsThePage()
    {
        QTemporaryDir dir;
        const SmallDisk disk(dir.path(), 64);
        if (!disk.mounted())
            QSKIP("mounting a small disk takes the superuser");
        const QString page = dir.filePath(QStringLiteral("index.htm"));
        const QString linked = dir.filePath(QStringLiteral("linked.htm"));
        const QString other = dir.filePath(QStringLiteral("other.htm"));
        const QString own = dir.filePath(QStringLiteral("l1"));
        const QByteArray old("the old page\r\n");
        for (const QString &file : {page, linked, own})
            writeFileBytes(file, old);
        QCOMPARE(
            ::link(QFile::encodeName(linked).constData(), QFile::encodeName(other).constData()), 0);
        const QStringList before = TestEntries(dir);
        const unsigned long used = disk.used();
        const QByteArray tooLarge(128 * 1024, 'x');

        QCOMPARE(errorOf([&] { writeFileBytes(page, tooLarge); }),
                 QStringLiteral("Cannot create file ") + page);
        QCOMPARE(errorOf([&] { writeFileBytes(linked, tooLarge); }),
                 QStringLiteral("Cannot create file ") + linked);
        QCOMPARE(errorOf([&] {
                     writeFilesTogether(
                         {{own, "new pages", QStringLiteral("l1"), AtALink::ReplaceTheLink},
                          {dir.filePath(QStringLiteral("l2")), tooLarge, QStringLiteral("l2"),
                           AtALink::ReplaceTheLink}});
                 }),
                 QStringLiteral("Cannot create file l2"));
        for (const QString &file : {page, linked, other, own})
            QCOMPARE(TestSite::read(file), old);
        QCOMPARE(TestEntries(dir), before);
        QCOMPARE(disk.used(), used);
    }

    // On a file system mounted read-only (a locked stick, say) the reason
    // says so, for a page, a new name and a page of two names alike.
    void aReadOnlyDiskSaysSo()
    {
        QTemporaryDir dir;
        const SmallDisk disk(dir.path(), 64);
        if (!disk.mounted())
            QSKIP("mounting a small disk takes the superuser");
        const QString page = dir.filePath(QStringLiteral("index.htm"));
        const QString linked = dir.filePath(QStringLiteral("linked.htm"));
        writeFileBytes(page, "old");
        writeFileBytes(linked, "old");
        QCOMPARE(::link(QFile::encodeName(linked).constData(),
                        QFile::encodeName(dir.filePath(QStringLiteral("other.htm"))).constData()),
                 0);
        QVERIFY(disk.makeReadOnly());
        for (const QString &file : {page, linked, dir.filePath(QStringLiteral("new.htm"))}) {
            QString reason;
            try {
                writeFileBytes(file, "new");
            } catch (const PlatformError &error) {
                reason = error.reason();
            }
            QCOMPARE(reason, systemReason(EROFS));
        }
        QCOMPARE(TestSite::read(page), QByteArray("old"));
    }

    // However a save or a read of the program's files ends, it leaves no
    // descriptor open behind it.
    void noDescriptorStaysOpen()
    {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("index.htm"));
        const QString other = dir.filePath(QStringLiteral("home.htm"));
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        const QString own = dir.filePath(QStringLiteral("l1"));
        writeFileBytes(page, "old");
        QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(other).constData()),
                 0);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(page, own));
        const auto openDescriptors = [] {
            return QDir(QStringLiteral("/proc/self/fd"))
                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList before = openDescriptors();
        for (int round = 0; round < 3; ++round) {
            writeFileBytes(dir.filePath(QStringLiteral("new.htm")), "new");
            writeFileBytes(page, "in place, every name sees it");
            errorOf([&] { writeFileBytes(dir.path(), "a folder"); });
            errorOf([&] { writeFileBytes(fifo, "nobody reads"); });
            errorOf([&] { writeFileBytes(QStringLiteral("/dev/full"), "full"); });
            errorOf([&] { readListFile(own, QStringLiteral("l1")); });
            errorOf([&] { readFileBytes(fifo); });
            QVERIFY(!readSettingsFile(fifo, 1000));
            {
                const FileSizeLimit full{rlim_t(10)};
                QVERIFY(full.active());
                errorOf([&] { writeFileBytes(page, QByteArray(100, 'x')); });
                errorOf([&] {
                    writeFilesTogether(
                        {{own, "pages", QStringLiteral("l1"), AtALink::ReplaceTheLink},
                         {dir.filePath(QStringLiteral("l2")), QByteArray(100, 'd'),
                          QStringLiteral("l2"), AtALink::ReplaceTheLink}});
                });
            }
        }
        QCOMPARE(openDescriptors(), before);
    }

private:
    static QStringList TestEntries(const QTemporaryDir &dir)
    {
        return TestSite::entries(dir.path());
    }
};

QTEST_GUILESS_MAIN(TestFileWriting)
#include "tst_filewriting.moc"
