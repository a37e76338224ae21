// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filewriting.h"

#include "platform/errors.h"
#include "platform/writeprotection.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace {

// A file descriptor, closed however the save ends.
class Descriptor
{
public:
    explicit Descriptor(int handle = -1)
        : handle_(handle)
    {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor(Descriptor &&other) noexcept
        : handle_(std::exchange(other.handle_, -1))
    {}
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        if (this != &other) {
            close();
            handle_ = std::exchange(other.handle_, -1);
        }
        return *this;
    }

    int get() const { return handle_; }
    bool valid() const { return handle_ >= 0; }
    // Whether the close succeeded: a network file system reports a failed
    // write as late as that.
    bool close()
    {
        const int handle = std::exchange(handle_, -1);
        return handle < 0 || ::close(handle) == 0;
    }

private:
    int handle_;
};

// How the new bytes reach the name.
enum class Way {
    Replace, // a new file written beside the target takes its name
    InPlace, // the target itself is written: it stays what it is
};

struct Plan
{
    const FileToWrite *file = nullptr;
    QByteArray target; // the name that is written, links followed as asked
    Way way = Way::Replace;
    bool existed = false;      // something has the name now
    bool keepsOldFile = false; // the new file takes the old one's owner and mode
    struct stat old = {};
    // The new file, written without a name where the file system allows it,
    // until it is given one beside the target just before it takes the
    // target's name.
    Descriptor unnamed;
    QByteArray written; // the new file beside the target, until it takes its name
    QByteArray oldKept; // a second name of what had the name, to put it back
};

PlatformError refused(const Plan &plan, const QString &reason)
{
    return cannotCreateFile(plan.file->nameInErrors, reason);
}

PlatformError refused(const Plan &plan, int errorNumber)
{
    return refused(plan, systemReason(errorNumber));
}

// Why a write-protected file or folder cannot be written: a read-only file
// system (a stick mounted so) says so rather than "Permission denied".
int whyProtected(const QByteArray &path)
{
    return ::access(path.constData(), W_OK) != 0 && errno == EROFS ? EROFS : EACCES;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// A name beside `path` that nothing has yet ("page.htm.Xk3v9Q"), given to
// `make`, which answers 0 once it has made it, or the errno that stopped it.
// Empty when no such name could be made.
template <typename Make> QByteArray unusedNameBeside(const QByteArray &path, Make make)
{
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // A name near the longest a folder allows has no room for the suffix.
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    const QByteArray stem = path.left(slash + 1) + name.left(NAME_MAX - 16);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = stem + '.';
        for (int i = 0; i < 6; ++i)
            candidate += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        const int error = make(candidate);
        if (error == 0)
            return candidate;
        if (error != EEXIST)
            break;
    }
    return {};
}

// Where a chain of symbolic links at `path` leads: the file to write. A
// name that leads nowhere yet is made there. Nothing for a loop.
std::optional<QByteArray> whereLinksLead(QByteArray path)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat status;
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length <= 0 || length >= target.size())
            return std::nullopt;
        target.truncate(length);
        path = target.startsWith('/') ? target : path.left(path.lastIndexOf('/') + 1) + target;
    }
    return std::nullopt;
}

// A folder whose names cannot be replaced (append-only or immutable): a new
// file written there could neither take its name nor be taken away again.
bool namesCannotBeReplacedIn(const QByteArray &folder)
{
    const Descriptor handle(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    int flags = 0;
    if (!handle.valid() || ::ioctl(handle.get(), FS_IOC_GETFLAGS, &flags) != 0)
        return false;
    return (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

Plan planFor(const FileToWrite &file)
{
    Plan plan;
    plan.file = &file;
    if (file.path.isEmpty())
        throw refused(plan, ENOENT);
    const bool ownFile = file.atALink == AtALink::ReplaceTheLink;
    const QByteArray name = QFile::encodeName(file.path);
    // A link to a device or FIFO is opened as it is: the links of /proc
    // (/dev/stdout, say) name a pipe by no path that could be followed.
    struct stat reached;
    if (!ownFile && ::stat(name.constData(), &reached) == 0 && !S_ISREG(reached.st_mode) &&
        !S_ISDIR(reached.st_mode)) {
        plan.target = name;
        plan.way = Way::InPlace;
        plan.existed = true;
        plan.old = reached;
        if (isWriteProtected(file.path))
            throw refused(plan, whyProtected(name));
        return plan;
    }
    const std::optional<QByteArray> target = ownFile ? name : whereLinksLead(name);
    if (!target)
        throw refused(plan, ELOOP);
    plan.target = *target;

    struct stat status;
    if (::lstat(plan.target.constData(), &status) != 0) {
        // Anything but a name not taken yet (a parent that is a file, a
        // folder that cannot be searched) cannot be written.
        if (errno != ENOENT)
            throw refused(plan, errno);
    } else {
        plan.existed = true;
        plan.old = status;
        if (S_ISDIR(status.st_mode)) {
            throw refused(plan, EISDIR);
        } else if (S_ISREG(status.st_mode)) {
            // The program's own file is not handed to whoever else made one
            // of that name (in a shared folder, say), who could then change
            // it before it is read back.
            plan.keepsOldFile = !ownFile || status.st_uid == ::geteuid();
            // Every name of a page sees the new bytes, as the user expects
            // of a page they keep under several names. The program's own
            // files are files of their own.
            if (!ownFile && status.st_nlink > 1)
                plan.way = Way::InPlace;
        } else if (!S_ISLNK(status.st_mode)) {
            // A device or FIFO stays one; the program's own file is no
            // place for one.
            if (ownFile)
                throw refused(plan, QStringLiteral("Not a regular file"));
            plan.way = Way::InPlace;
        }
    }

    // A write-protected file, or one in a write-protected folder, is not
    // replaced behind the user's back. A link that is replaced is not the
    // file it names.
    const bool isLink = plan.existed && S_ISLNK(plan.old.st_mode);
    if (plan.existed && !isLink && isWriteProtected(QFile::decodeName(plan.target)))
        throw refused(plan, whyProtected(plan.target));
    if (plan.way == Way::Replace) {
        const QByteArray folder = folderOf(plan.target);
        if (isWriteProtected(QFile::decodeName(folder)))
            throw refused(plan, whyProtected(folder));
        if (namesCannotBeReplacedIn(folder))
            throw refused(plan, EPERM);
    }
    return plan;
}

bool writeAll(int handle, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const size_t chunk = size_t(std::min<qint64>(bytes.size() - done, qint64(1) << 30));
        const ssize_t wrote = ::write(handle, bytes.constData() + done, chunk);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote == 0)
            errno = ENOSPC;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

// Whether the bytes written are on the disk: some file systems (NFS, quotas)
// report a full disk only here. A file that cannot be synced (some special
// files) has been written all the same.
bool synced(int handle)
{
    return ::fsync(handle) == 0 || errno == EINVAL || errno == EROFS;
}

// The new file takes the old one's owner and group, as far as this user may
// give them (a user may give a file to a group of their own), and then its
// permission bits (a change of owner clears the set-user-ID bit). A file
// system that keeps neither (a FAT stick) still takes the page.
void takeOwnerAndMode(int handle, const struct stat &old)
{
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        if (::fchown(handle, old.st_uid, old.st_gid) != 0 &&
            ::fchown(handle, uid_t(-1), old.st_gid) != 0) {
            // The user may set neither: the file is theirs.
        }
    }
    if (::fchmod(handle, old.st_mode & 07777) != 0) {
        // As above: the bytes matter more than the bits.
    }
}

// Whether the process may make a file of that size at all: past its limit a
// write stops halfway (or ends the program, unless SIGXFSZ is ignored).
bool withinFileSizeLimit(qint64 size)
{
    rlimit limit;
    return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
           rlim_t(size) <= limit.rlim_cur;
}

// The new file's bytes, its owner and mode, on the disk.
bool fill(const Plan &plan, int handle)
{
    if (plan.keepsOldFile)
        takeOwnerAndMode(handle, plan.old);
    return writeAll(handle, plan.file->bytes) && synced(handle);
}

// The new file under a name of its own beside the target.
bool writeNamedBeside(Plan &plan)
{
    Descriptor handle;
    plan.written = unusedNameBeside(plan.target, [&](const QByteArray &candidate) {
        // 0666 as for any new file: the user's umask takes its part.
        handle = Descriptor(::open(candidate.constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        return handle.valid() ? 0 : errno;
    });
    if (plan.written.isEmpty())
        return false;
    return fill(plan, handle.get()) && handle.close();
}

// The system's view of the program's own descriptors, from which a file
// without a name is linked to one.
constexpr char descriptorsFolder[] = "/proc/self/fd";

QByteArray nameOfDescriptor(int handle)
{
    return QByteArray(descriptorsFolder) + '/' + QByteArray::number(handle);
}

bool writeBeside(Plan &plan)
{
    // Past the limit the first write would end the program (SIGXFSZ), with
    // half a file beside the old one and the user's unsaved work gone.
    if (!withinFileSizeLimit(plan.file->bytes.size())) {
        errno = EFBIG;
        return false;
    }
    // Without a name until it is whole: a save cut short (the program
    // killed, the power gone) leaves nothing beside the page. A file system
    // that cannot (or a system without its descriptors to link from) gets a
    // named file, which only a save that is cut short leaves behind.
    if (::access(descriptorsFolder, X_OK) == 0) {
        Descriptor handle(
            ::open(folderOf(plan.target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (handle.valid()) {
            if (!fill(plan, handle.get()))
                return false;
            plan.unnamed = std::move(handle);
            return true;
        }
    }
    return writeNamedBeside(plan);
}

// Gives an unnamed new file its name beside the target, or writes it anew
// under one should linking fail.
bool nameBeside(Plan &plan)
{
    if (!plan.unnamed.valid())
        return true;
    const QByteArray from = nameOfDescriptor(plan.unnamed.get());
    plan.written = unusedNameBeside(plan.target, [&](const QByteArray &candidate) {
        return ::linkat(AT_FDCWD, from.constData(), AT_FDCWD, candidate.constData(),
                        AT_SYMLINK_FOLLOW) == 0
                   ? 0
                   : errno;
    });
    plan.unnamed.close();
    return !plan.written.isEmpty() || writeNamedBeside(plan);
}

void removeName(QByteArray &name)
{
    if (!name.isEmpty())
        ::unlink(name.constData());
    name.clear();
}

void dropAll(std::vector<Plan> &plans)
{
    for (Plan &plan : plans) {
        removeName(plan.written);
        removeName(plan.oldKept);
    }
}

// The folder's new names on the disk too, so that a power cut after the save
// finds the new files and not the old ones, or none.
void syncFolders(const std::vector<Plan> &plans)
{
    std::vector<QByteArray> folders;
    for (const Plan &plan : plans)
        if (plan.way == Way::Replace &&
            std::find(folders.begin(), folders.end(), folderOf(plan.target)) == folders.end())
            folders.push_back(folderOf(plan.target));
    for (const QByteArray &folder : folders) {
        const Descriptor handle(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (handle.valid() && ::fsync(handle.get()) != 0) {
            // The files are written and named; only their names may wait.
        }
    }
}

// Gives each new file its name. With several files, a second name of each
// old one is made first, so that a rename failing halfway can put back the
// ones that went before.
void takeTheirNames(std::vector<Plan> &plans)
{
    std::vector<Plan *> replacing;
    for (Plan &plan : plans)
        if (plan.way == Way::Replace)
            replacing.push_back(&plan);
    if (replacing.size() > 1)
        for (Plan *plan : replacing)
            if (plan->existed)
                plan->oldKept = unusedNameBeside(plan->target, [&](const QByteArray &candidate) {
                    return ::linkat(AT_FDCWD, plan->target.constData(), AT_FDCWD,
                                    candidate.constData(), 0) == 0
                               ? 0
                               : errno;
                });
    for (std::size_t i = 0; i < replacing.size(); ++i) {
        Plan &plan = *replacing[i];
        if (::rename(plan.written.constData(), plan.target.constData()) == 0) {
            plan.written.clear();
            continue;
        }
        const int error = errno;
        for (std::size_t j = 0; j < i; ++j) {
            Plan &before = *replacing[j];
            if (!before.oldKept.isEmpty()) {
                // Moved back, the second name is gone; should even that fail,
                // it stays, as the old file's last name.
                if (::rename(before.oldKept.constData(), before.target.constData()) != 0) {
                }
                before.oldKept.clear();
            } else if (!before.existed) {
                ::unlink(before.target.constData());
            }
        }
        dropAll(plans);
        throw refused(plan, error);
    }
    for (Plan *plan : replacing)
        removeName(plan->oldKept);
    syncFolders(plans);
}

// Room for the whole new page before a byte of the old one changes: the size
// limit of the process, and the disk's blocks, reserved where the file system
// can (ext4, XFS, tmpfs). Where it cannot, a full disk shows only halfway.
bool roomReserved(int handle, qint64 size)
{
    if (!withinFileSizeLimit(size)) {
        errno = EFBIG;
        return false;
    }
    if (size == 0 || ::fallocate(handle, FALLOC_FL_KEEP_SIZE, 0, off_t(size)) == 0)
        return true;
    return errno == EOPNOTSUPP || errno == ENOSYS;
}

// While it lives, a write into a FIFO whose reader has gone fails with EPIPE
// instead of ending the program with SIGPIPE: the signal is held back for
// this thread, and one raised meanwhile is taken away again.
class PipeSignalHeld
{
public:
    PipeSignalHeld()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        alreadyPending_ = ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        ::pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~PipeSignalHeld()
    {
        if (!alreadyPending_) {
            const timespec noWait = {};
            while (::sigtimedwait(&pipe_, nullptr, &noWait) == SIGPIPE) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld &) = delete;
    PipeSignalHeld &operator=(const PipeSignalHeld &) = delete;

private:
    sigset_t pipe_;
    sigset_t previous_;
    bool alreadyPending_ = false;
};

void writeInPlace(const Plan &plan)
{
    // Not waiting for a FIFO's reader: with none, the save fails at once
    // instead of freezing the window.
    const Descriptor handle(
        ::open(plan.target.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
    struct stat status;
    if (!handle.valid() || ::fstat(handle.get(), &status) != 0)
        throw refused(plan, errno);
    const int flags = ::fcntl(handle.get(), F_GETFL);
    if (flags < 0 || ::fcntl(handle.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        throw refused(plan, errno);
    const QByteArray &bytes = plan.file->bytes;
    if (!S_ISREG(status.st_mode)) {
        const PipeSignalHeld pipeSignal;
        if (!writeAll(handle.get(), bytes))
            throw refused(plan, errno);
        return;
    }
    if (!roomReserved(handle.get(), bytes.size()) || !writeAll(handle.get(), bytes) ||
        ::ftruncate(handle.get(), off_t(bytes.size())) != 0 || !synced(handle.get()))
        throw refused(plan, errno);
}

void writeFiles(const QList<FileToWrite> &files)
{
    // Everything that can be known beforehand is checked before a byte is
    // written.
    std::vector<Plan> plans;
    plans.reserve(std::size_t(files.size()));
    for (const FileToWrite &file : files)
        plans.push_back(planFor(file));
    // Each new file is written beside its old one; the old ones are replaced
    // only once every byte of every new one is on the disk. Otherwise the new
    // ones are dropped and the old ones stay as they were.
    for (Plan &plan : plans) {
        if (plan.way == Way::Replace && !writeBeside(plan)) {
            const int error = errno;
            dropAll(plans);
            throw refused(plan, error);
        }
    }
    for (Plan &plan : plans) {
        if (plan.way == Way::Replace && !nameBeside(plan)) {
            const int error = errno;
            dropAll(plans);
            throw refused(plan, error);
        }
    }
    takeTheirNames(plans);
    for (const Plan &plan : plans)
        if (plan.way == Way::InPlace)
            writeInPlace(plan);
}

} // namespace

void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    writeFiles({{path, bytes, path, AtALink::WriteWhereItLeads}});
}

void writeOwnFile(const QString &path, const QByteArray &bytes, const QString &nameInErrors)
{
    writeFiles({{path, bytes, nameInErrors, AtALink::ReplaceTheLink}});
}

void writeFilesTogether(const QList<FileToWrite> &files)
{
    writeFiles(files);
}

} // namespace platform
