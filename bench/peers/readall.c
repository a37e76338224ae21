// SPDX-License-Identifier: GPL-3.0-or-later
/* The floor of the site job: opens, reads and closes every page of a folder
 * and of the folders below it, one after another. A page is what the
 * chooser's mask "*.htm*;shtml;*.asp" takes with "Include subfolders"
 * ticked: a regular file (or a link to one) whose name matches *.htm* or
 * *.asp, or is shtml, without regard to case; hidden files and folders are
 * left out, and links to folders are not followed. Prints the pages and
 * bytes read. */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <stdio.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

static char buffer[1 << 16];
static long files = 0;
static long long bytes = 0;

static int isPage(const char *name)
{
    return fnmatch("*.htm*", name, FNM_CASEFOLD) == 0 ||
           fnmatch("*.asp", name, FNM_CASEFOLD) == 0 || strcasecmp(name, "shtml") == 0;
}

static void readPage(int folder, const char *name)
{
    const int fd = openat(folder, name, O_RDONLY);
    if (fd < 0)
        return;
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        bytes += got;
    close(fd);
    ++files;
}

/* Reads the pages of the folder `fd` (which it closes), then those of its
 * subfolders. */
static void readFolder(int fd)
{
    DIR *dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return;
    }
    struct dirent *entry;
    while ((entry = readdir(dir))) {
        if (entry->d_name[0] == '.')
            continue;
        unsigned char type = entry->d_type;
        struct stat status;
        if (type == DT_UNKNOWN || type == DT_LNK) {
            if (fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISLNK(status.st_mode)) /* a link counts as a file it leads to */
                type = fstatat(fd, entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode)
                           ? DT_REG
                           : DT_UNKNOWN;
            else
                type = S_ISDIR(status.st_mode) ? DT_DIR
                       : S_ISREG(status.st_mode) ? DT_REG
                                                 : DT_UNKNOWN;
        }
        if (type == DT_REG && isPage(entry->d_name)) {
            readPage(fd, entry->d_name);
        } else if (type == DT_DIR) {
            const int sub = openat(fd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
            if (sub >= 0)
                readFolder(sub);
        }
    }
    closedir(dir);
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: readall FOLDER\n");
        return 2;
    }
    const int fd = open(argv[1], O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return 1;
    readFolder(fd);
    printf("%ld files, %lld bytes\n", files, bytes);
    return 0;
}
